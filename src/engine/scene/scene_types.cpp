/*
 * Describes the scene module's value types and classes to the reflection registry. RegisterTypes
 * is the entry point: it opens a module scope, then lists the value types by field and the scene
 * classes by property and method. Fields are bound by member pointer, while properties go through
 * a getter and a setter, so writing one has the setter's effects.
 */
#include "engine/scene/scene_types.h"

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_switch.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Engine::SceneTypes {

namespace {

// Lets text stand where a Color is wanted: "#FF0000" gives red, while text that does not parse
// throws BadValueCast with that text quoted, instead of yielding a default colour.
Color ColorFromText(const std::string& text) {
  Color color;
  if (!ColorUtility::TryParseHtmlString(text, color))
    throw BadValueCast("\"" + text + "\" is not a colour");
  return color;
}

void ValueTypes() {
  TypeBuilder<Vector2>().Name("Engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
  TypeBuilder<Vector3>()
      .Name("Engine.Vector3")
      .Field("x", &Vector3::x)
      .Field("y", &Vector3::y)
      .Field("z", &Vector3::z);
  TypeBuilder<Vector4>()
      .Name("Engine.Vector4")
      .Field("x", &Vector4::x)
      .Field("y", &Vector4::y)
      .Field("z", &Vector4::z)
      .Field("w", &Vector4::w);
  TypeBuilder<Vector2Int>()
      .Name("Engine.Vector2Int")
      .Field("x", &Vector2Int::x)
      .Field("y", &Vector2Int::y);
  TypeBuilder<Vector3Int>()
      .Name("Engine.Vector3Int")
      .Field("x", &Vector3Int::x)
      .Field("y", &Vector3Int::y)
      .Field("z", &Vector3Int::z);
  TypeBuilder<Quaternion>()
      .Name("Engine.Quaternion")
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w);
  TypeBuilder<Color>()
      .Name("Engine.Color")
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .ConvertFrom<std::string>(&ColorFromText);
  TypeBuilder<Rect>()
      .Name("Engine.Rect")
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height);
}

void SceneClasses() {
  TypeBuilder<Component>()
      .Name("Engine.Component")
      .Base<Object>()
      .Property("enabled", &Component::Enabled, &Component::SetEnabled)
      .Method("OnValidate", &Component::OnValidate)
      .Method("OnReset", &Component::OnReset)
      .Method("OnDrawGizmos", &Component::OnDrawGizmos);
  // "Transient" goes on the property declared just before it, so the order of the chain matters.
  // It marks localEulerAngles, position and eulerAngles; localPosition, localRotation and
  // localScale stay unmarked.
  TypeBuilder<Transform>()
      .Name("Engine.Transform")
      .Base<Component>()
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Attr("Transient")
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Attr("Transient")
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
      .Attr("Transient");
  // Writing activeSelf goes through SetActive, so it can run OnEnable or OnDisable at once,
  // whereas layer and tag are only stored.
  TypeBuilder<SceneObject>()
      .Name("Engine.SceneObject")
      .Base<Object>()
      .Property("activeSelf", &SceneObject::ActiveSelf, &SceneObject::SetActive)
      .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
      .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
      .Method("SetActive", &SceneObject::SetActive);
  Register<DataAsset>();
  Register<Template>();
  // SceneSwitch lists its members in its own Describe, so a new one is added there and not here.
  Register<SceneSwitch>();
  Register<PersistentCall>();
  Register<PersistentCallList>();
}

}  // namespace

// Transform stands for the whole set in the test below, so it must keep at least one declared
// member. After a registry reset its list is empty and the types are described again.
void RegisterTypes() {
  // Described from outside their classes, so a second call would add every member again; the
  // registry's reset forgets them all together.
  if (!TypeOf<Transform>().DeclaredMembers().empty()) return;
  TypeRegistry::ModuleScope module("Engine.Scene");
  ValueTypes();
  SceneClasses();
}

}  // namespace Engine::SceneTypes
