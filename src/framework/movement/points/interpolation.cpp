#include "framework/movement/points/interpolation.h"

#include <stdexcept>

#include "framework/util/math_3d_utils.h"

namespace Lumora::Points {

using Engine::Vector3;

Vector3 AInterpolation::Position() const {
  return InterpolationExt::GetVector3(*this, [](const ALinked3DPoint& p) { return p.Pos(); });
}
Vector3 AInterpolation::Direction() const {
  return InterpolationExt::GetVector3(*this, [](const ALinked3DPoint& p) { return p.Dir(); });
}
Vector3 AInterpolation::Up() const {
  return InterpolationExt::GetVector3(*this, [](const ALinked3DPoint& p) { return p.Up(); });
}
float AInterpolation::TotalDist() const {
  return InterpolationExt::GetFloat(*this, [](const ALinked3DPoint& p) { return p.TotalDist(); });
}

Vector3 AInterpolation::CalculateSmoothPosition() const {
  const ALinked3DPoint* a = AA();
  const ALinked3DPoint* b = AB();
  if (a && a->APrev() && b && b->ANext())
    return Math3DUtils::GetCatmullRomPosition(Ratio(), a->APrev()->Pos(), a->Pos(), b->Pos(),
                                              b->ANext()->Pos());
  return Position();
}

namespace InterpolationExt {

const ALinked3DPoint& End(const ALinked3DPoint* p) {
  if (!p) throw std::logic_error("an interpolation needs both of its ends");
  return *p;
}

float GetFloat(const AInterpolation& i, const std::function<float(const ALinked3DPoint&)>& get) {
  return Engine::Mathf::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
double GetDouble(const AInterpolation& i, const std::function<double(const ALinked3DPoint&)>& get) {
  return MathUtils::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Engine::Vector2 GetVector2(const AInterpolation& i,
                           const std::function<Engine::Vector2(const ALinked3DPoint&)>& get) {
  return Engine::Vector2::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Vector3 GetVector3(const AInterpolation& i,
                   const std::function<Vector3(const ALinked3DPoint&)>& get) {
  return Vector3::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Vector3 GetVector3Slerp(const AInterpolation& i,
                        const std::function<Vector3(const ALinked3DPoint&)>& get) {
  return Vector3::Slerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Engine::Quaternion GetQuaternion(
    const AInterpolation& i, const std::function<Engine::Quaternion(const ALinked3DPoint&)>& get) {
  return Engine::Quaternion::Lerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}
Engine::Quaternion GetQuaternionSlerp(
    const AInterpolation& i, const std::function<Engine::Quaternion(const ALinked3DPoint&)>& get) {
  return Engine::Quaternion::Slerp(get(End(i.AA())), get(End(i.AB())), i.Ratio());
}

}  // namespace InterpolationExt

}  // namespace Lumora::Points
