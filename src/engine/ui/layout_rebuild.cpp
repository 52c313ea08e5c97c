#include "engine/ui/layout_rebuild.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_group.h"

namespace Engine::LayoutRebuild {
namespace {

void Pass(SceneObject& object, int axis) {
  if (!object.ActiveInHierarchy()) return;
  for (ContentSizeFitter* f : object.GetComponents<ContentSizeFitter>()) {
    if (f->Enabled()) f->SetLayout(axis);
  }
  for (LayoutGroup* g : object.GetComponents<LayoutGroup>()) {
    if (g->Enabled()) g->SetLayout(axis);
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
