/*
 * Blends the values of two linked points by a sample's ratio. The sample's properties each hand a
 * small getter to an InterpolationExt function, which reads both ends through the virtual AA and
 * AB and mixes the results. The smoothed position also reaches for the neighbours beyond the two
 * ends, and falls back to the straight blend without them.
 */
#include "framework/movement/points/interpolation.h"

#include <stdexcept>

#include "framework/util/math_3d_utils.h"

namespace Lumora::Points {

using Engine::Vector3;

Vector3 AInterpolationBase::Position() const {
  return InterpolationExt::GetVector3(*this, [](const ALinked3DPointBase& p) { return p.Pos(); });
}
// Halfway between (1, 0, 0) and (0, 1, 0) this gives (0.5, 0.5, 0), about 0.71 long, so normalise
// it before using it as a unit vector.
Vector3 AInterpolationBase::Direction() const {
  return InterpolationExt::GetVector3(*this, [](const ALinked3DPointBase& p) { return p.Dir(); });
}
Vector3 AInterpolationBase::Up() const {
  return InterpolationExt::GetVector3(*this, [](const ALinked3DPointBase& p) { return p.Up(); });
}
float AInterpolationBase::TotalDist() const {
  return InterpolationExt::GetFloat(*this,
                                    [](const ALinked3DPointBase& p) { return p.TotalDist(); });
}

Vector3 AInterpolationBase::CalculateSmoothPosition() const {
  const ALinked3DPointBase* a = AA();
  const ALinked3DPointBase* b = AB();
  // Four points are needed, so an open chain of three has no smoothed segment. A missing end also
  // falls through to Position, which throws.
  if (a && a->APrev() && b && b->ANext())
    return Math3DUtils::GetCatmullRomPosition(Ratio(), a->APrev()->Pos(), a->Pos(), b->Pos(),
                                              b->ANext()->Pos());
  return Position();
}

namespace InterpolationExt {

// Both ends are checked even when the ratio would use just one of them. The typed templates cast
// the returned reference back to their own point kind.
const ALinked3DPointBase& End(const ALinked3DPointBase* p) {
  if (!p) throw std::logic_error("an interpolation needs both of its ends");
  return *p;
}

float GetFloat(const AInterpolationBase& i,
               const std::function<float(const ALinked3DPointBase&)>& get) {
  // The getter runs on both ends whatever the ratio, in an order C++ leaves open, so it should not
  // depend on which comes first.
  return Engine::Mathf::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
// The end values keep double precision, though the ratio itself is a float.
double GetDouble(const AInterpolationBase& i,
                 const std::function<double(const ALinked3DPointBase&)>& get) {
  return MathUtils::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Engine::Vector2 GetVector2(const AInterpolationBase& i,
                           const std::function<Engine::Vector2(const ALinked3DPointBase&)>& get) {
  return Engine::Vector2::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Vector3 GetVector3(const AInterpolationBase& i,
                   const std::function<Vector3(const ALinked3DPointBase&)>& get) {
  return Vector3::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
// Turns from one direction to the other instead of cutting across: unit vectors at a right angle
// stay of unit length halfway.
Vector3 GetVector3Slerp(const AInterpolationBase& i,
                        const std::function<Vector3(const ALinked3DPointBase&)>& get) {
  return Vector3::Slerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Engine::Quaternion GetQuaternion(
    const AInterpolationBase& i,
    const std::function<Engine::Quaternion(const ALinked3DPointBase&)>& get) {
  return Engine::Quaternion::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
// Turns at an even rate as the ratio grows, which the linear form above does not.
Engine::Quaternion GetQuaternionSlerp(
    const AInterpolationBase& i,
    const std::function<Engine::Quaternion(const ALinked3DPointBase&)>& get) {
  return Engine::Quaternion::Slerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}

}  // namespace InterpolationExt

}  // namespace Lumora::Points
