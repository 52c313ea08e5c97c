#include "engine/ui/layout_rebuild.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_group.h"

namespace Engine::LayoutRebuild {
namespace {

constexpr unsigned kFitter = 1, kGroup = 2;

// Whether a component's class is a size fitter or a layout group. The passes ask this of every
// component of the interface each frame, so the answer is kept for each class: a class's place
// in the hierarchy never changes.
unsigned RoleOf(Component& component) {
  // An interface has a few kinds of component: a short list, searched in order, beats a hash.
  static std::vector<std::pair<const std::type_info*, unsigned>> roles;
  const std::type_info* type = &typeid(component);
  for (const auto& [known, role] : roles)
    if (known == type) return role;
  unsigned role = 0;
  if (dynamic_cast<ContentSizeFitter*>(&component)) role |= kFitter;
  if (dynamic_cast<LayoutGroup*>(&component)) role |= kGroup;
  roles.emplace_back(type, role);
  return role;
}

void Pass(SceneObject& object, int axis) {
  if (!object.ActiveInHierarchy()) return;
  // Fitters first, then groups, each in the order of the object's components.
  const auto& components = object.Components();
  unsigned present = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    const unsigned role = RoleOf(c);
    present |= role;
    if ((role & kFitter) && c.Alive() && c.Enabled())
      static_cast<ContentSizeFitter&>(c).SetLayout(axis);
  }
  if (present & kGroup) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component& c = *components[i];
      if ((RoleOf(c) & kGroup) && c.Alive() && c.Enabled())
        dynamic_cast<LayoutGroup&>(c).SetLayout(axis);
    }
  }
  Transform& t = object.GetTransform();
  for (int i = 0; i < t.childCount(); ++i) Pass(t.GetChild(i).Owner(), axis);
}

}  // namespace

void Run(SceneObject& root) {
  Pass(root, 0);
  Pass(root, 1);
}

}  // namespace Engine::LayoutRebuild
