#pragma once
// Making instances: from a template (built from its content, references inside it pointing into
// the new instance) or from a live object (cloned through reflection: references into the cloned
// subtree are remapped to the copies, references outside it are kept). The instance's life
// moments start once it is whole.

#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Template;
class Transform;

// Under `parent` (keeping the template's local placement), else as a root of the active scene.
SceneObject& Instantiate(const Template& source, Transform* parent = nullptr);
// At a world position and rotation.
SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

// A clone of the component's object; gives the clone's counterpart of the component.
template <class T>
T& Instantiate(const T& source, Transform* parent = nullptr) {
  static_assert(std::is_base_of_v<Component, T>);
  std::size_t n = 0;  // live components of its own type before it
  for (const auto& c : source.Owner().Components()) {
    if (c.get() == &source) break;
    if (c->Alive() && typeid(*c) == typeid(source)) ++n;
  }
  SceneObject& copy = Instantiate(source.Owner(), parent);
  for (const auto& c : copy.Components())
    if (c->Alive() && typeid(*c) == typeid(source) && n-- == 0) return static_cast<T&>(*c);
  throw std::logic_error("the clone lacks a copy of the component");
}

// An instance of content/templates/NAME.json, for pools and other factories. Throws
// std::invalid_argument when there is no such template.
SceneObject& InstantiateTemplate(std::string_view name, Transform* parent = nullptr);

}  // namespace Engine
