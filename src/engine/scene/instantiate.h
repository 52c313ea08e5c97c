#pragma once
// Making instances: from a template (built from its content, references inside it pointing into
// the new instance) or from a live object (cloned through reflection: references into the cloned
// subtree are remapped to the copies, references outside it are kept). The instance's life
// moments start once it is whole.

#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Template;
class Transform;

// Under `parent` (keeping the template's local placement), else as a root of the active scene.
SceneObject& Instantiate(const Template& original, Transform* parent = nullptr);
// At a world position and rotation.
SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// A clone of the component's object; gives the clone's counterpart of the component.
template <class T>
requires std::is_base_of_v<Component, T> T& Instantiate(const T& original,
                                                        Transform* parent = nullptr) {
  SceneObject& copy = Instantiate(original.Owner(), parent);
  const auto& from = original.Owner().Components();
  for (std::size_t i = 0; i < from.size() && i < copy.Components().size(); ++i)
    if (from[i].get() == &original) return static_cast<T&>(*copy.Components()[i]);
  throw std::logic_error("the clone lacks a component of its original");
}

// An instance of content/templates/NAME.json, for pools and other factories. Throws
// std::invalid_argument when there is no such template.
SceneObject& InstantiateTemplate(std::string_view name, Transform* parent = nullptr);

}  // namespace Engine
