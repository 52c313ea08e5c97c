#pragma once
// An on/off switch: a click flips it, and its graphic (a check mark) shows while on.

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  // Shown while on.
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  void OnPointerClick(PointerData& eventData) override;
  void OnEnable() override;

  static void Describe(TypeBuilder<Toggle>& type);

 protected:
  virtual void Set(bool value, bool sendCallback);
  void ShowGraphic();

 private:
  bool isOn_ = true;
};

}  // namespace Engine
