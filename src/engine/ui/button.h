#pragma once
// A push button: a click (press and release over it) raises onClick while it is interactable.
// Hold, cooldown and toggle buttons of the game derive from it and override the pointer calls.

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerData& eventData) override;
  // Clicks as a pointer would, when active and interactable.
  virtual void Press();

  static void Describe(TypeBuilder<Button>& type);
};

}  // namespace Engine
