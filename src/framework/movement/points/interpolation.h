#pragma once
// A sample between two consecutive points of a linked chain: the two ends and a ratio, from which
// position, smoothed position, direction, up and distance are blended.

#include <functional>
#include <type_traits>

#include "engine/base/mathf.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "framework/movement/points/linked_point.h"
#include "framework/util/math_utils.h"

namespace Lumora::Points {

class AInterpolationBase {
 public:
  virtual ~AInterpolationBase() = default;

  virtual ALinked3DPointBase* AA() const { return aa_; }
  virtual void SetAA(ALinked3DPointBase* v) { aa_ = v; }
  virtual ALinked3DPointBase* AB() const { return ab_; }
  virtual void SetAB(ALinked3DPointBase* v) { ab_ = v; }
  // 0 at AA, 1 at AB.
  virtual float Ratio() const { return ratio_; }
  virtual void SetRatio(float v) { ratio_ = v; }
  virtual Engine::Vector3 SmoothPosition() const { return CalculateSmoothPosition(); }
  // Linear blends; Direction and Up are not normalised.
  virtual Engine::Vector3 Position() const;
  virtual Engine::Vector3 Direction() const;
  virtual Engine::Vector3 Up() const;
  virtual float TotalDist() const;
  // The Catmull-Rom point through the neighbours of both ends at the ratio, unclamped; at an
  // end of the chain, Position.
  virtual Engine::Vector3 CalculateSmoothPosition() const;

 private:
  ALinked3DPointBase* aa_ = nullptr;
  ALinked3DPointBase* ab_ = nullptr;
  float ratio_ = 0;
};

template <class T>
class AInterpolation : public AInterpolationBase {
 public:
  virtual T* A() const { return a_; }
  virtual void SetA(T* v) { a_ = v; }
  virtual T* B() const { return b_; }
  virtual void SetB(T* v) { b_ = v; }

  ALinked3DPointBase* AA() const override { return A(); }
  void SetAA(ALinked3DPointBase* v) override {
    AInterpolationBase::SetAA(v);
    SetA(dynamic_cast<T*>(v));
  }
  ALinked3DPointBase* AB() const override { return B(); }
  void SetAB(ALinked3DPointBase* v) override {
    AInterpolationBase::SetAB(v);
    SetB(dynamic_cast<T*>(v));
  }

 private:
  T* a_ = nullptr;
  T* b_ = nullptr;
};

class Interpolation : public AInterpolation<LinkedPoint> {};

// Blends of any point value by an interpolation's ratio, clamped to 0..1.
// A missing end is the caller's error and throws std::logic_error.
namespace InterpolationExt {

float GetFloat(const AInterpolationBase& i,
               const std::function<float(const ALinked3DPointBase&)>& get);
double GetDouble(const AInterpolationBase& i,
                 const std::function<double(const ALinked3DPointBase&)>& get);
Engine::Vector2 GetVector2(const AInterpolationBase& i,
                           const std::function<Engine::Vector2(const ALinked3DPointBase&)>& get);
Engine::Vector3 GetVector3(const AInterpolationBase& i,
                           const std::function<Engine::Vector3(const ALinked3DPointBase&)>& get);
Engine::Vector3 GetVector3Slerp(
    const AInterpolationBase& i,
    const std::function<Engine::Vector3(const ALinked3DPointBase&)>& get);
Engine::Quaternion GetQuaternion(
    const AInterpolationBase& i,
    const std::function<Engine::Quaternion(const ALinked3DPointBase&)>& get);
Engine::Quaternion GetQuaternionSlerp(
    const AInterpolationBase& i,
    const std::function<Engine::Quaternion(const ALinked3DPointBase&)>& get);

const ALinked3DPointBase& End(const ALinked3DPointBase* p);

// The typed forms read A and B with a getter of the concrete point kind.
template <class T, class V>
using TypedGetter = std::type_identity_t<std::function<V(const T&)>>;

template <class T, class V>
V BlendEnds(const AInterpolation<T>& i, const TypedGetter<T, V>& get, V (*blend)(V, V, float)) {
  return blend(get(static_cast<const T&>(End(i.A()))), get(static_cast<const T&>(End(i.B()))),
               i.Ratio());
}
inline double LerpDouble(double a, double b, float t) { return MathUtils::Lerp(a, b, t); }

template <class T>
float GetFloat(const AInterpolation<T>& i, const TypedGetter<T, float>& get) {
  return BlendEnds<T, float>(i, get, &Engine::Mathf::Lerp);
}
template <class T>
double GetDouble(const AInterpolation<T>& i, const TypedGetter<T, double>& get) {
  return BlendEnds<T, double>(i, get, &LerpDouble);
}
template <class T>
Engine::Vector2 GetVector2(const AInterpolation<T>& i, const TypedGetter<T, Engine::Vector2>& get) {
  return BlendEnds<T, Engine::Vector2>(i, get, &Engine::Vector2::Lerp);
}
template <class T>
Engine::Vector3 GetVector3(const AInterpolation<T>& i, const TypedGetter<T, Engine::Vector3>& get) {
  return BlendEnds<T, Engine::Vector3>(i, get, &Engine::Vector3::Lerp);
}
template <class T>
Engine::Vector3 GetVector3Slerp(const AInterpolation<T>& i,
                                const TypedGetter<T, Engine::Vector3>& get) {
  return BlendEnds<T, Engine::Vector3>(i, get, &Engine::Vector3::Slerp);
}
template <class T>
Engine::Quaternion GetQuaternion(const AInterpolation<T>& i,
                                 const TypedGetter<T, Engine::Quaternion>& get) {
  return BlendEnds<T, Engine::Quaternion>(i, get, &Engine::Quaternion::Lerp);
}
template <class T>
Engine::Quaternion GetQuaternionSlerp(const AInterpolation<T>& i,
                                      const TypedGetter<T, Engine::Quaternion>& get) {
  return BlendEnds<T, Engine::Quaternion>(i, get, &Engine::Quaternion::Slerp);
}

}  // namespace InterpolationExt

}  // namespace Lumora::Points
