#pragma once
// Fades and locks a whole branch of the interface at once: its alpha multiplies every graphic
// below, and it can make the branch ignore presses or let them through to what lies beneath.

#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder;
class SceneObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  // Widgets below take presses only while every group above allows it.
  bool interactable = true;
  // False lets pointer hits pass through the branch.
  bool blocksRaycasts = true;
  // Groups above this one have no say below it.
  bool ignoreParentGroups = false;

  // Sets interactable and has the widgets below show their new state at once (a widget shows
  // the disabled look from the moment it is enabled under a locked group until told otherwise).
  void SetInteractable(bool value);

  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of the enabled groups on the object and above it.
  static State Effective(const SceneObject& object);
  // One more group's effect on the state from above.
  State Apply(State above) const;

  static void Describe(TypeBuilder<CanvasGroup>& type);
};

}  // namespace Engine
