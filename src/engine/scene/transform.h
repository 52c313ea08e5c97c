#pragma once
// The position, rotation and scale of a scene object, and its place in the hierarchy. Every
// scene object has one, as its first component. Local values are relative to the parent; world
// values are computed through the parents and cached until something above changes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"

namespace Engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  Transform();

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }
  void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  // The world scale as parents' scales multiplied through; exact unless a rotated parent is
  // scaled unevenly.
  Vector3 lossyScale() const;

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  // Points get position, rotation and scale; directions only rotation; vectors rotation and
  // scale.
  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const;
  Vector3 InverseTransformDirection(Vector3 direction) const;
  Vector3 TransformVector(Vector3 vector) const;
  Vector3 InverseTransformVector(Vector3 vector) const;

  // The object's axes in world space: +z, +x and +y rotated.
  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  // Turns the rotation so that forward is the given direction (up as near to `up` as it goes).
  void SetForward(Vector3 direction);

  // Turns forward toward the point, keeping up as near to worldUp as it goes.
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up);
  // Euler degrees (z, then x, then y) or an axis and degrees, about local or world axes.
  void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angle);
  // Moves by a vector in local axes (Self) or in world space.
  void Translate(Vector3 translation, Space relativeTo = Space::Self);

  // Hierarchy. SetParent keeps the world position, rotation and scale when worldPositionStays;
  // otherwise it keeps the local ones. A null parent makes the object a root of its scene; a
  // parent in another scene moves the object there. Throws std::invalid_argument when the
  // parent is this transform or one of its descendants, or a dead one.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Throws std::out_of_range.
  Transform& GetChild(int index) const;
  // A child by name, or a path of names joined by '/' ("Panel/Button"); inactive ones count.
  // Null when there is none.
  Transform* Find(std::string_view path) const;
  // Unparents every child, keeping their world placement.
  void DetachChildren();
  // True for this transform itself and for any transform under `parent`.
  bool IsChildOf(const Transform& parent) const;

  // Place among the siblings (or among the scene's roots for a root object). SetSiblingIndex
  // clamps the index into range.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Grows whenever this transform's world placement changes (its own change, or one above it),
  // so a cache can tell whether what it computed from the transform is still current.
  std::uint64_t ChangeCount() const;
  // True after any change since it was last set false; whoever reads it clears it.
  bool hasChanged() const { return ChangeCount() != seenCount_; }
  void SetHasChanged(bool changed) { seenCount_ = changed ? kNeverSeen : ChangeCount(); }

 private:
  friend struct SceneInternals;

  static constexpr std::uint64_t kNeverSeen = ~std::uint64_t{0};

  void Changed();
  void MarkWorldDirty();
  std::vector<Transform*>& Siblings() const;

  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4x4 localToWorld_;
  mutable bool worldDirty_ = true;
  // When this transform itself last changed, on a clock shared by all transforms: the newest
  // stamp on the way to the root is the change count, so a change need not visit the subtree.
  std::uint64_t changedAt_ = 0;
  std::uint64_t seenCount_ = 0;
};

}  // namespace Engine
