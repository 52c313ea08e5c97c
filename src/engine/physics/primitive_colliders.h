#pragma once
// The box, sphere and capsule colliders. Their sizes are in the object's local space and scale
// with the transform: a sphere by the largest axis, a capsule's radius by the larger of the two
// axes across it.

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 value);
  Vector3 size() const { return size_; }
  void SetSize(Vector3 value);

  static void Describe(TypeBuilder<BoxCollider>& type);

 protected:
  void BuildShape(PhysicsDetail::ShapeBuild& build, Vector3 scale) const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one;
};

class SphereCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 value);
  float radius() const { return radius_; }
  void SetRadius(float value);

  static void Describe(TypeBuilder<SphereCollider>& type);

 protected:
  void BuildShape(PhysicsDetail::ShapeBuild& build, Vector3 scale) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 value);
  float radius() const { return radius_; }
  void SetRadius(float value);
  // The whole length, caps included; never less than twice the radius.
  float height() const { return height_; }
  void SetHeight(float value);
  // The axis the capsule lies along: 0 is x, 1 is y, 2 is z. Throws std::out_of_range.
  int direction() const { return direction_; }
  void SetDirection(int value);

  static void Describe(TypeBuilder<CapsuleCollider>& type);

 protected:
  void BuildShape(PhysicsDetail::ShapeBuild& build, Vector3 scale) const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace Engine
