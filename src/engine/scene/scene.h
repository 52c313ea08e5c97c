#pragma once
// A scene: a set of root objects in order, loaded by name through the scene manager. Several
// scenes can be loaded at once; one of them is active and receives new objects.

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace Engine {

class SceneObject;
class Transform;
struct SceneInternals;

class Scene : public Object {
 public:
  // -1 for scenes made at run time and for the scene of objects that survive loads.
  int BuildIndex() const { return buildIndex_; }
  // False once the scene is unloaded (the handle lives until the frame's end).
  bool IsLoaded() const { return loaded_ && Alive(); }
  // The scene that holds objects kept across single loads.
  bool IsPersistent() const { return persistent_; }

  // Root objects in hierarchy order, destroyed ones left out.
  std::vector<SceneObject*> RootObjects() const;
  std::size_t RootCount() const { return RootObjects().size(); }

  std::string LogName() const override { return "scene " + Name(); }

 private:
  friend class Transform;
  friend struct SceneInternals;

  Scene() = default;

  int buildIndex_ = -1;
  bool loaded_ = true;
  bool persistent_ = false;
  std::vector<Transform*> roots_;
};

}  // namespace Engine
