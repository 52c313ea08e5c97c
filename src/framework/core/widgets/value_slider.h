#pragma once
// A slider with a value label written through a composite format, and an event raised when the
// pointer that moved it lets go; the recipe sliders are of this type.

#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/ui/slider.h"

namespace Engine {
class Label;
}

namespace Lumora {

class ValueSlider : public Engine::Slider {
 public:
  Engine::Ref<Engine::Label> _valueTxt;
  std::string format = "{0}";
  Engine::Event<> OnReleaseSlider;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // Ends the press, then raises OnReleaseSlider.
  void OnPointerUp(Engine::PointerData& eventData) override;
  void UpdateLabel(float value);

  static void Describe(Engine::TypeBuilder<ValueSlider>& type);
};

}  // namespace Lumora
