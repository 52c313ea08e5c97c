/*
 * Turns the stored sizes of box, sphere and capsule colliders into Bullet shapes. Each setter
 * stores its value and calls ShapeChanged; BuildShape combines the stored values with a scale and
 * fills in the shape and its offset. Negative sizes and scales count by their absolute value in
 * the shape, while the offset keeps its sign, so a mirrored object has its centre mirrored too.
 * Reflection uses the same setters, so values set by name also report the change.
 */
#include "engine/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/world_3d.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

using PhysicsDetail::ShapeBuild;
using PhysicsDetail::ToBt;

namespace {

Vector3 Abs(Vector3 v) { return Vector3(std::abs(v.x), std::abs(v.y), std::abs(v.z)); }

// The physics library cannot use a shape of size zero; this keeps a flat box a thin one.
constexpr float kThinnest = 1e-4f;

}  // namespace

void BoxCollider::SetCenter(Vector3 value) {
  center_ = value;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 value) {
  size_ = value;
  ShapeChanged();
}

void BoxCollider::BuildShape(ShapeBuild& build, Vector3 scale) const {
  // Bullet takes half extents: size 2 at scale -3 gives 3.
  Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
  half = Vector3::Max(half, Vector3(kThinnest, kThinnest, kThinnest));
  // btBoxShape keeps its outer size when the margin changes, so the margin can be set afterwards.
  // Half extents of 0.5 get 0.04; a side of 0.0001 brings it down to 0.00005.
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin rounds the corners a little; keep it smaller than the thinnest side.
  box->setMargin((std::min)({0.04f, half.x * 0.5f, half.y * 0.5f, half.z * 0.5f}));
  build.shape = std::move(box);
  build.offset = Vector3::Scale(center_, scale);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>()
      .Constructor<>()
      .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
      .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void SphereCollider::SetCenter(Vector3 value) {
  center_ = value;
  ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
  radius_ = value;
  ShapeChanged();
}

void SphereCollider::BuildShape(ShapeBuild& build, Vector3 scale) const {
  const Vector3 s = Abs(scale);
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const float r = std::abs(radius_) * (std::max)({s.x, s.y, s.z});
  build.shape = std::make_unique<btSphereShape>((std::max)(r, kThinnest));
  build.offset = Vector3::Scale(center_, scale);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<Collider>()
      .Constructor<>()
      .Property("center", &SphereCollider::center, &SphereCollider::SetCenter)
      .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void CapsuleCollider::SetCenter(Vector3 value) {
  center_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
  radius_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  height_ = value;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
  // Checked before storing, because BuildShape uses direction_ as an index into the scale.
  if (value < 0 || value > 2)
    throw std::out_of_range("a capsule's direction is 0 (x), 1 (y) or 2 (z)");
  direction_ = value;
  ShapeChanged();
}

void CapsuleCollider::BuildShape(ShapeBuild& build, Vector3 scale) const {
  const Vector3 s = Abs(scale);
  const float along = s[direction_];
  // The remainder wraps round to the other two axes: for direction 2 they are 0 and 1.
  const float across = (std::max)(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  const float r = (std::max)(std::abs(radius_) * across, kThinnest);
  // Keeps the middle part from going negative. Radius 0.5 and height 2 leave a middle of 1; height
  // 0.6 is raised to 1, leaving a middle of 0, which is a sphere.
  const float h = (std::max)(std::abs(height_) * along, 2 * r);
  // The library's capsule height leaves the caps out.
  const float middle = h - 2 * r;
  // Bullet has a class for each axis; the one without a letter lies along y.
  if (direction_ == 0)
    build.shape = std::make_unique<btCapsuleShapeX>(r, middle);
  else if (direction_ == 1)
    build.shape = std::make_unique<btCapsuleShape>(r, middle);
  else
    build.shape = std::make_unique<btCapsuleShapeZ>(r, middle);
  build.offset = Vector3::Scale(center_, scale);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Constructor<>()
      .Property("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
      .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
      .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

}  // namespace Engine
