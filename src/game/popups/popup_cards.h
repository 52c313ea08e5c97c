#pragma once
// A popup's cards are made once from a card template under a container, shown, and kept; a
// card's buttons are bound to the card's own actions.

#include <functional>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"

namespace Mirou::PopupCards {

// The new card's component T; empty without a template or when the template lacks T.
template <class T>
Engine::Ref<T> Make(const Engine::Ref<Engine::Template>& prefab,
                    const Engine::Ref<Engine::Transform>& container) {
  if (!prefab) return {};
  Engine::SceneObject& card = Engine::Instantiate(*prefab, container.Get());
  card.SetActive(true);
  return card.GetComponent<T>();
}

// Makes the action the button's only listener owned by the card.
inline void ReplaceClick(const Engine::Ref<Engine::Button>& button, const Engine::Component* owner,
                         std::function<void()> action) {
  if (!button) return;
  button->onClick.Remove(owner);
  button->onClick.Add(std::move(action), owner);
}

}  // namespace Mirou::PopupCards
