#pragma once
// Tool-side asset helpers: conversion between project paths and absolute paths, and lists of
// every loaded object or component of a type, objects that start inactive and loaded templates
// included.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/object_search.h"

namespace Engine {
class Type;
}

namespace Lumora::AssetUtils {

// The project's asset folder, "<project>/Assets"; the working folder's by default.
const std::string& DataPath();
void SetDataPath(std::string path);

// Back-slashes become "/"; the path is joined to the folder that holds the asset folder.
std::string ConvertPathToAbsolute(const std::string& relativePath);
// "Assets/..." for a path inside the asset folder, else the path from its last "Assets/" on.
std::string ConvertPathToRelative(const std::string& absolutePath);

// Every live object whose type is t or derives from it: assets, scene objects and components,
// inactive ones included, in the engine's table order.
std::vector<Engine::Object*> FindAllAssets(const Engine::Type& t);
// The same for T, each object once.
template <class T>
std::vector<T*> FindAllAssets() {
  std::vector<T*> found;
  for (Engine::Object* o : Engine::Object::AllLive())
    if (T* t = dynamic_cast<T*>(o); t && std::find(found.begin(), found.end(), t) == found.end())
      found.push_back(t);
  return found;
}

// Every alive component whose type is t or derives from it, on every loaded scene object, in the
// engine's order.
std::vector<Engine::Component*> FindAllAssetComponents(const Engine::Type& t);
// Every alive T on every loaded scene object, in the engine's order.
template <class T>
std::vector<T*> FindAllAssetComponents() {
  return Engine::FindObjectsOfType<T>(true);
}

// Marking an object changed belongs to editing tools; the game keeps no such mark.
inline void SetDirty(Engine::Object*) {}

}  // namespace Lumora::AssetUtils
