#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"

namespace Engine {

CanvasGroup::State CanvasGroup::Apply(State above) const {
  State s = ignoreParentGroups ? State{} : above;
  s.alpha *= alpha;
  s.interactable = s.interactable && interactable;
  s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
  return s;
}

void CanvasGroup::SetInteractable(bool value) {
  interactable = value;
  for (Selectable* selectable : Owner().GetComponentsInChildren<Selectable>(false))
    selectable->RefreshState();
}

CanvasGroup::State CanvasGroup::Effective(const SceneObject& object) {
  std::vector<const CanvasGroup*> groups;
  for (const Transform* t = &object.GetTransform(); t; t = t->parent()) {
    for (CanvasGroup* g : t->Owner().GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      groups.push_back(g);
      if (g->ignoreParentGroups) goto done;
    }
  }
done:
  State s;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) s = (*it)->Apply(s);
  return s;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace Engine
