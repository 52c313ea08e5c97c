#pragma once
// An animation clip: curves over time that drive members of an object and of its descendants,
// each named by a path relative to the animated object. A transform's local position, rotation
// (Euler angles or a quaternion) and scale are the usual targets; a float member of any described
// component can be one too, through reflection.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"

namespace Engine {

class SceneObject;

// The reflected name of the transform, the default target type of a curve.
inline constexpr std::string_view kTransformTypeName = "Engine.Transform";

// One animated float: the object at `path` ("" the animated object itself, "Body/ArmL" a
// descendant), the component type that holds the member, and the member's path in it.
struct ClipCurve {
  std::string path;
  std::string type{kTransformTypeName};
  // For transforms: localPosition.x|y|z, localScale.x|y|z, localEulerAngles.x|y|z (degrees) or
  // localRotation.x|y|z|w. For other components a member path such as "color.a".
  std::string propertyName;
  AnimationCurve curve;
};

// A call that a clip makes at a keyed time while an animator plays it: the method of that name
// on each component of the animator's object that has one, given the parameter that its type
// takes (text, number, whole number, object or the event itself), or nothing.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  Ref<Object> objectReferenceParameter;

  static void Describe(TypeBuilder<AnimationEvent>& type);
};

class AnimationClip : public DataAsset {
 public:
  // Seconds; SetCurve stretches it to cover the curve's last key.
  float length = 0;
  // How the time of a state that plays the clip maps into [0, length].
  WrapMode wrapMode = WrapMode::Once;
  // Frames per second the clip was keyed at; informational, sampling is continuous.
  float frameRate = 60;
  // In any order; an animator calls each one as its state's time passes it.
  std::vector<AnimationEvent> events;

  // Loop and ping-pong clips repeat; every other mode holds the end.
  bool IsLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
  // Maps a state's time into the clip by the clip's wrap mode, or by `loop` when a state decides.
  float WrapTime(float time) const { return WrapTime(time, IsLooping()); }
  float WrapTime(float time, bool loop) const;

  // Adds the curve for that binding, or replaces the one there; a curve without keys removes it.
  void SetCurve(std::string_view path, std::string_view type, std::string_view propertyName,
                AnimationCurve curve);
  void SetCurve(std::string_view path, std::string_view propertyName, AnimationCurve curve) {
    SetCurve(path, kTransformTypeName, propertyName, std::move(curve));
  }
  const ClipCurve* FindCurve(std::string_view path, std::string_view type,
                             std::string_view propertyName) const;
  const std::vector<ClipCurve>& curves() const { return curves_; }
  void ClearCurves() { curves_.clear(); }

  // Writes the clip's pose at `time` (wrapped by the clip's mode) onto the object and its
  // descendants at once, without an animator. Paths that are not there are error lines.
  void SampleAnimation(SceneObject& root, float time) const;

  // Changes whenever a curve is set or removed, so that bindings know to look again.
  unsigned Version() const { return version_; }

  static void Describe(TypeBuilder<AnimationClip>& type);

 private:
  std::vector<ClipCurve> curves_;
  unsigned version_ = 0;
};

}  // namespace Engine
