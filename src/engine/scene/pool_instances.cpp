// The calls for owners that keep their own pool per template object: making an instance on
// demand, and listing or testing the instances so that they can be cleared.
#include <stdexcept>

#include "engine/scene/pool.h"
#include "engine/scene/transform.h"

namespace Engine {

bool Pool::IsDespawned(const SceneObject& object) const {
  const Instance* entry = Find(object);
  return entry && entry->despawned;
}

SceneObject& Pool::Create(const SceneObject& templateObject, Transform* parent) {
  if (!cloner_) throw std::logic_error("pool " + Owner().Name() + " cannot clone objects");
  SceneObject& made = cloner_(templateObject);
  instances_.push_back(Instance{Ref<SceneObject>(&made), ObjectKey(templateObject), false});
  made.GetTransform().SetParent(parent, false);
  return made;
}

SceneObject& Pool::Create(const std::string& templateName, Transform* parent) {
  SceneObject& made = factory_(templateName);
  instances_.push_back(Instance{Ref<SceneObject>(&made), templateName, false});
  made.GetTransform().SetParent(parent, false);
  return made;
}

std::vector<SceneObject*> Pool::Instances() const {
  Prune();
  std::vector<SceneObject*> live;
  for (const Instance& i : instances_) live.push_back(i.object.Get());
  return live;
}

}  // namespace Engine
