/*
 * Stores position, rotation and scale relative to the parent and derives the world values on
 * demand. World-space setters convert into the parent's space and end in the local setters, which
 * stamp the change and mark the cached world matrices below them dirty. The next read of
 * localToWorldMatrix rebuilds the cache, parents first. World rotation and lossy scale are not
 * cached and walk up the parents on each call.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_internals.h"

namespace Engine {

Transform::Transform() {
  // A transform has no frame calls; keep it out of the per-frame lists from the start.
  skips_ = kSkipUpdate | kSkipLateUpdate | kSkipFixedUpdate;
}

namespace {
// Shared by all transforms, so stamps from different objects can be compared and a later change
// has the higher one.
std::uint64_t changeClock = 0;
}  // namespace

// Every local setter must end here; a write that skipped it would leave stale world matrices and
// an unchanged ChangeCount.
void Transform::Changed() {
  changedAt_ = ++changeClock;
  MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
  // Everything under a dirty transform is dirty already: a world matrix is only computed after
  // its parent's, so a clean transform never has a dirty parent.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Transform* child : children_) child->MarkWorldDirty();
}

// Takes the newest stamp on the way to the root, so moving an ancestor counts as a change here
// without touching this transform. With stamps 5 here, 9 on the parent and 3 above it the answer
// is 9; a caller can remember it and compare later.
std::uint64_t Transform::ChangeCount() const {
  std::uint64_t count = changedAt_;
  for (const Transform* t = parent_; t; t = t->parent_) count = std::max(count, t->changedAt_);
  return count;
}

void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  Changed();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // Normalizing at each write keeps rounding errors from building up over repeated Rotate calls.
  localRotation_ = rotation.normalized();
  Changed();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  Changed();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
  localPosition_ = position;
  localRotation_ = rotation.normalized();
  Changed();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  // With an unrotated parent at (10, 0, 0) scaled by 2, the world position (14, 0, 0) is stored as
  // (2, 0, 0).
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  if (!parent_) return SetLocalPositionAndRotation(position, rotation);
  // Both values are converted first and written together, so the subtree is marked once.
  SetLocalPositionAndRotation(parent_->InverseTransformPoint(position),
                              Quaternion::Inverse(parent_->rotation()) * rotation);
}

Vector3 Transform::lossyScale() const {
  // Multiplies scales axis by axis and leaves rotations out, so under a rotated, unevenly scaled
  // parent it only approximates what the matrix does.
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent's matrix is brought up to date before this flag clears, which keeps the rule that
    // MarkWorldDirty's early return relies on.
    localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  // This refers to the cache itself, so a caller that needs the old value after a change must copy
  // it.
  return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(Vector3 point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}
// Uses the rotation alone, so scale does not alter the length; TransformVector goes through the
// matrix instead.
Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(Vector3 vector) const {
  return localToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward; }
Vector3 Transform::right() const { return rotation() * Vector3::right; }
Vector3 Transform::up() const { return rotation() * Vector3::up; }

void Transform::SetForward(Vector3 direction) {
  // A zero vector has no direction to face, so the rotation stays as it is.
  if (direction.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction));
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 direction = worldPosition - position();
  if (direction.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
  LookAt(target.position(), worldUp);
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulers);
  // The order of the product picks the axes: a turn on the right is about the transform's own
  // axes, a turn on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
  Quaternion turn = Quaternion::AngleAxis(angle, axis);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  Quaternion turn = Quaternion::AngleAxis(angle, axis);
  // Turns the offset from the point and then the transform itself: half a turn about the up axis
  // through (1, 0, 0) takes (2, 0, 0) to (0, 0, 0).
  SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // The sum is made in world space; in Self the translation is rotated but not scaled, so the
  // distance moved is in world units.
  SetPosition(position() +
              (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

}  // namespace Engine
