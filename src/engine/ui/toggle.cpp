/*
 * Flips a stored flag on a click and shows it through the graphic's alpha; changes go through the
 * virtual Set.
 */
#include "engine/ui/toggle.h"

#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Set redraws only on a change, so the initial state has to be shown here.
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->FadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::Set(bool value, bool sendCallback) {
  // Setting the same value again notifies nobody.
  if (value == isOn_) return;
  isOn_ = value;
  ShowGraphic();
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

// isOn is a property, so writing it by name redraws and notifies.
void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>()
      .Field("graphic", &Toggle::graphic)
      .Event("onValueChanged", &Toggle::onValueChanged)
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace Engine
