/*
 * Maps play time into a clip and keeps its curves, at most one for each combination of path, type
 * and property name. SetCurve keeps that rule, stretches the length that WrapTime works with and
 * raises the version that bindings compare.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

float AnimationClip::WrapTime(float time, bool loop) const {
  // Written this way round so that a NaN length ends here too, along with zero and negative ones.
  if (!(length > 0)) return 0;
  if (!loop) return Mathf::Clamp(time, 0.0f, length);
  // Only a looping play gets here, so a state that turns looping off holds the end of a ping-pong
  // clip. With length 2, time 3 gives 1.
  if (wrapMode == WrapMode::PingPong) return Mathf::PingPong(time, length);
  // A looping clip shows its last frame at the end of each loop and its first right after, so
  // a time of exactly one length keeps the end pose rather than jumping back.
  const float wrapped = Mathf::Repeat(time, length);
  // With length 2, time 4 wraps to 0 and gives 2, while time 0 stays 0.
  return wrapped == 0 && time > 0 ? length : wrapped;
}

void AnimationClip::SetCurve(std::string_view path, std::string_view type,
                             std::string_view propertyName, AnimationCurve curve) {
  ++version_;
  auto same = [&](const ClipCurve& c) {
    return c.path == path && c.type == type && c.propertyName == propertyName;
  };
  auto it = std::find_if(curves_.begin(), curves_.end(), same);
  if (curve.length() == 0) {
    if (it != curves_.end()) curves_.erase(it);
    return;
  }
  // The length only grows here: replacing or removing a curve does not shorten the clip. A last
  // key exists because an empty curve returned above.
  length = std::max(length, curve.keys().back().time);
  if (it != curves_.end()) {
    it->curve = std::move(curve);
    return;
  }
  curves_.push_back(
      ClipCurve{std::string(path), std::string(type), std::string(propertyName), std::move(curve)});
}

const ClipCurve* AnimationClip::FindCurve(std::string_view path, std::string_view type,
                                          std::string_view propertyName) const {
  // The result points into the vector, so do not keep it across SetCurve or ClearCurves.
  for (const ClipCurve& c : curves_)
    if (c.path == path && c.type == type && c.propertyName == propertyName) return &c;
  return nullptr;
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
  type.Name("Engine.AnimationEvent")
      .Field("time", &AnimationEvent::time)
      .Field("functionName", &AnimationEvent::functionName)
      .Field("stringParameter", &AnimationEvent::stringParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter)
      .Field("intParameter", &AnimationEvent::intParameter)
      .Field("objectReferenceParameter", &AnimationEvent::objectReferenceParameter);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Name("Engine.AnimationClip")
      .Base<DataAsset>()
      .Field("length", &AnimationClip::length)
      .Field("wrapMode", &AnimationClip::wrapMode)
      .Field("frameRate", &AnimationClip::frameRate)
      .Field("events", &AnimationClip::events)
      .Property("isLooping", &AnimationClip::IsLooping);
}

}  // namespace Engine
