#pragma once
// Small tools for preparing content by hand: a model generator that wraps models under fresh
// parents, a holder of path points that an editing tool moves, and a data asset maker. The
// running game never calls them; tools and tests do.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"

namespace Engine {
class AnimatorController;
class SceneObject;
}  // namespace Engine

namespace Lumora {

class ObjectGenerator : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::SceneObject>> sceneObjects;
  Engine::Ref<Engine::AnimatorController> runtimeAnimator;

  // Each listed object, in order, moves to the world origin, takes runtimeAnimator on its
  // animator (when it has one) and goes under a new empty object of its name at the origin.
  void SetObject();
  void ResetPosition() {}

  static void Describe(Engine::TypeBuilder<ObjectGenerator>& type);
};

class PathTool : public Engine::Component {
 public:
  std::vector<Engine::Vector3> points;
  Engine::Vector3 root;
  bool isLoop = false;
  bool editView = true;
  float anchorHandleSize = 0.15f;
  // Told of a point before it moves.
  std::function<void(int, Engine::Vector3)> updatePosition;

  void SetPoints(const std::vector<Engine::Vector3>& newPoints, Engine::Vector3 newRoot);
  // An index outside the points is the caller's error and throws std::out_of_range, before
  // updatePosition hears of it.
  void UpdatePoint(int index, Engine::Vector3 position, bool invokeAction);

  static void Describe(Engine::TypeBuilder<PathTool>& type);
};

// Where the content tools would keep assets by name and folder; the running game has no such
// store, so Create makes a fresh asset in memory and Get finds nothing.
namespace DataAssetCreator {

template <class T>
T* Create(const std::string& name, const std::string& mapFolder, const std::string& desFolder) {
  (void)name, (void)mapFolder, (void)desFolder;
  return &Engine::Resources::Create<T>();
}

template <class T>
T* Get(const std::string& name, const std::string& mapFolder, const std::string& desFolder) {
  (void)name, (void)mapFolder, (void)desFolder;
  return nullptr;
}

}  // namespace DataAssetCreator

}  // namespace Lumora
