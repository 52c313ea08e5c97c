/*
 * Makes a new instance from a template or a live object. Each overload that does the work opens a
 * LoadingScope first, and the instance's moments wait until the outermost scope closes. The forms
 * with a position and rotation set them inside that scope, so no component is created at the wrong
 * place.
 */
#include "engine/scene/instantiate.h"

#include <string>

#include "engine/scene/content_builder.h"
#include "engine/scene/object_clone.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Engine {

SceneObject& Instantiate(const Template& source, Transform* parent) {
  LoadingScope scope;
  ContentBuilder builder;
  SceneObject& object = builder.BuildTemplate(source, nullptr, parent);
  builder.Finish();
  return object;
}

SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                         Transform* parent) {
  // The call below opens and closes a scope of its own. This outer one keeps the depth above zero,
  // so OnLoaded and OnCreate come after the placement.
  LoadingScope scope;
  SceneObject& object = Instantiate(source, parent);
  object.GetTransform().SetPositionAndRotation(position, rotation);
  return object;
}

SceneObject& Instantiate(const SceneObject& source, Transform* parent) {
  LoadingScope scope;
  return ObjectClone::Clone(source, parent);
}

SceneObject& Instantiate(const SceneObject& source, Vector3 position, Quaternion rotation,
                         Transform* parent) {
  LoadingScope scope;
  SceneObject& object = ObjectClone::Clone(source, parent);
  object.GetTransform().SetPositionAndRotation(position, rotation);
  return object;
}

SceneObject& InstantiateTemplate(std::string_view name, Transform* parent) {
  const Template* t = Template::Find(name);
  if (!t) throw std::invalid_argument("no template named '" + std::string(name) + "'");
  return Instantiate(*t, parent);
}

}  // namespace Engine
