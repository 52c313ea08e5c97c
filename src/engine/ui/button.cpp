/*
 * Turns a left-button click into onClick; the active and interactable test sits in Press, so
 * clicks made from code have to pass it too.
 */
#include "engine/ui/button.h"

#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

void Button::OnPointerClick(PointerData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Selectable>().Event("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace Engine
