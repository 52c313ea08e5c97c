#pragma once
// A number label that counts from the value it shows toward a new one on game time, covering the
// whole distance in 1 / _duration seconds; the coin figure and the report's totals use it.

#include <string>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Engine {
class Label;
}

namespace Lumora {

class SlidingValue : public Engine::Component {
 public:
  Engine::Ref<Engine::Label> _valueTxt;
  bool _isRoundValue = false;
  double _duration = 1;
  double _formatValue = 1000;
  std::string _stringFormat = "{0}";

  void Initialize(double value, std::string stringFormat);
  void AddValue(double value);
  void SetValue(double value);
  void ChangeColor(Engine::Color color);

  double CurrentValue() const { return _currentValue; }
  double FinalValue() const { return _finalValue; }
  const std::string& StringValue() const { return _stringValue; }

  static void Describe(Engine::TypeBuilder<SlidingValue>& type);

 private:
  bool LabelActive() const;
  void StartCount();
  void ShowCurrent();
  // Counts by the distance at the start of the count; a newer count does not end an older one.
  static Engine::Routine CountUp(SlidingValue* self);
  static Engine::Routine CountDown(SlidingValue* self);

  double _currentValue = 0;
  double _initialValue = 0;
  double _finalValue = 0;
  std::string _stringValue;
};

}  // namespace Lumora
