// Descriptions of the base module's value types, which content writes by their member names
// ({"x": 1, "y": 2}). The base module cannot know the registry, so they are described here, as
// built-in types that every registry has.

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/date_time.h"
#include "engine/base/gradient.h"
#include "engine/base/log.h"
#include "engine/base/quaternion.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder.h"

namespace Engine::Detail {

// Describes each type with a temporary TypeBuilder, whose chained calls add one member or
// enumerator at a time. Parts come before the types built from them: WeightedMode before Keyframe,
// and Keyframe before AnimationCurve.
void DescribeBaseTypes() {
  // As a named local, the scope lasts until the function returns and so covers every description
  // below; an unnamed temporary would end at its own semicolon.
  TypeRegistry::ModuleScope module("Engine.Base");
  // The string is the name that content uses, and the member pointer says where the value lives.
  // Nothing ties the two together, so a member renamed in C++ keeps its content name as long as
  // the string stays.
  TypeBuilder<Vector2>().Field("x", &Vector2::x).Field("y", &Vector2::y);
  TypeBuilder<Vector3>().Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
  TypeBuilder<Vector4>()
      .Field("x", &Vector4::x)
      .Field("y", &Vector4::y)
      .Field("z", &Vector4::z)
      .Field("w", &Vector4::w);
  TypeBuilder<Vector2Int>().Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
  TypeBuilder<Vector3Int>()
      .Field("x", &Vector3Int::x)
      .Field("y", &Vector3Int::y)
      .Field("z", &Vector3Int::z);
  // The raw components are described, so content gives a rotation as x, y, z and w, not as angles.
  TypeBuilder<Quaternion>()
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w);
  // Each ConvertTo declares one direction, so Color and Color32 both need theirs. Color32 is named
  // here before its own description follows.
  TypeBuilder<Color>()
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .ConvertTo<Color32>();
  TypeBuilder<Color32>()
      .Field("r", &Color32::r)
      .Field("g", &Color32::g)
      .Field("b", &Color32::b)
      .Field("a", &Color32::a)
      .ConvertTo<Color>();
  TypeBuilder<Rect>()
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height);
  TypeBuilder<RectInt>()
      .Field("x", &RectInt::x)
      .Field("y", &RectInt::y)
      .Field("width", &RectInt::width)
      .Field("height", &RectInt::height);
  // The two boxes differ in form: Bounds is written by center and extents, BoundsInt by position
  // and size, so the content of one does not fit the other.
  TypeBuilder<Bounds>().Field("center", &Bounds::center).Field("extents", &Bounds::extents);
  TypeBuilder<BoundsInt>().Field("position", &BoundsInt::position).Field("size", &BoundsInt::size);

  // Each Entry pairs a name with its enumerator, so the order of the lines does not set the
  // values. A new enumerator needs a line here to have a name.
  TypeBuilder<WeightedMode>()
      .Entry("None", WeightedMode::None)
      .Entry("In", WeightedMode::In)
      .Entry("Out", WeightedMode::Out)
      .Entry("Both", WeightedMode::Both);
  TypeBuilder<WrapMode>()
      .Entry("Default", WrapMode::Default)
      .Entry("Once", WrapMode::Once)
      .Entry("Clamp", WrapMode::Clamp)
      .Entry("Loop", WrapMode::Loop)
      .Entry("PingPong", WrapMode::PingPong)
      .Entry("ClampForever", WrapMode::ClampForever);
  TypeBuilder<Keyframe>()
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent)
      .Field("inWeight", &Keyframe::inWeight)
      .Field("outWeight", &Keyframe::outWeight)
      .Field("weightedMode", &Keyframe::weightedMode);
  // The wrap modes are written straight into the members, while the keys go through a getter and a
  // setter, so a new list reaches the curve by way of SetKeys.
  TypeBuilder<AnimationCurve>()
      .Field("preWrapMode", &AnimationCurve::preWrapMode)
      .Field("postWrapMode", &AnimationCurve::postWrapMode)
      .Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys);

  TypeBuilder<GradientMode>()
      .Entry("Blend", GradientMode::Blend)
      .Entry("Fixed", GradientMode::Fixed);
  TypeBuilder<GradientColorKey>()
      .Field("color", &GradientColorKey::color)
      .Field("time", &GradientColorKey::time);
  // Alpha keys carry times of their own, apart from those of the color keys.
  TypeBuilder<GradientAlphaKey>()
      .Field("alpha", &GradientAlphaKey::alpha)
      .Field("time", &GradientAlphaKey::time);
  // As with the curve, both key lists pass through their setters and only the mode is a plain
  // field.
  TypeBuilder<Gradient>()
      .Field("mode", &Gradient::mode)
      .Property("colorKeys", &Gradient::colorKeys, &Gradient::SetColorKeys)
      .Property("alphaKeys", &Gradient::alphaKeys, &Gradient::SetAlphaKeys);

  TypeBuilder<DateTimeKind>()
      .Entry("Unspecified", DateTimeKind::Unspecified)
      .Entry("Utc", DateTimeKind::Utc)
      .Entry("Local", DateTimeKind::Local);
  TypeBuilder<DayOfWeek>()
      .Entry("Sunday", DayOfWeek::Sunday)
      .Entry("Monday", DayOfWeek::Monday)
      .Entry("Tuesday", DayOfWeek::Tuesday)
      .Entry("Wednesday", DayOfWeek::Wednesday)
      .Entry("Thursday", DayOfWeek::Thursday)
      .Entry("Friday", DayOfWeek::Friday)
      .Entry("Saturday", DayOfWeek::Saturday);
  TypeBuilder<LogLevel>()
      .Entry("Debug", LogLevel::Debug)
      .Entry("Info", LogLevel::Info)
      .Entry("Warning", LogLevel::Warning)
      .Entry("Error", LogLevel::Error)
      .Entry("Exception", LogLevel::Exception);
}

}  // namespace Engine::Detail
