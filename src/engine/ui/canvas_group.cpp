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

namespace {

const CanvasGroup* LiveGroup(const std::unique_ptr<Component>& c) {
  auto* g = dynamic_cast<const CanvasGroup*>(c.get());
  return g && g->Alive() && g->Enabled() ? g : nullptr;
}

// The state that the groups from this object up give: the outermost applied first, and nothing
// above a group that ignores its parents. Every selectable asks this each frame, so it walks
// the components in place and collects nothing.
CanvasGroup::State From(const Transform* t) {
  if (!t) return {};
  const auto& components = t->Owner().Components();
  std::size_t end = components.size();  // this object's groups before `end` count
  bool stops = false;
  for (std::size_t i = 0; i < components.size() && !stops; ++i) {
    const CanvasGroup* g = LiveGroup(components[i]);
    if (g && g->ignoreParentGroups) stops = true, end = i + 1;
  }
  CanvasGroup::State s = stops ? CanvasGroup::State{} : From(t->parent());
  for (std::size_t i = end; i-- > 0;)
    if (const CanvasGroup* g = LiveGroup(components[i])) s = g->Apply(s);
  return s;
}

}  // namespace

CanvasGroup::State CanvasGroup::Effective(const SceneObject& object) {
  return From(&object.GetTransform());
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace Engine
