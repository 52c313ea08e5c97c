/*
 * Carries a value between world space and a parent's space by handing it to the parent's own
 * conversion, or returns it unchanged when there is no parent.
 */
#include "framework/util/transform_extensions.h"

#include "engine/scene/transform.h"

namespace Lumora::TransformExtensions {

using Engine::Transform;
using Engine::Vector3;

// With a parent at (10, 0, 0), neither turned nor scaled, (1, 0, 0) becomes (11, 0, 0); the
// inverse form takes it back.
Vector3 ParentTransformPoint(const Transform& t, Vector3 p) {
  return t.parent() ? t.parent()->TransformPoint(p) : p;
}
Vector3 ParentInverseTransformPoint(const Transform& t, Vector3 p) {
  return t.parent() ? t.parent()->InverseTransformPoint(p) : p;
}
Vector3 ParentTransformVector(const Transform& t, Vector3 p) {
  return t.parent() ? t.parent()->TransformVector(p) : p;
}
Vector3 ParentInverseTransformVector(const Transform& t, Vector3 p) {
  return t.parent() ? t.parent()->InverseTransformVector(p) : p;
}
Vector3 ParentTransformDirection(const Transform& t, Vector3 p) {
  return t.parent() ? t.parent()->TransformDirection(p) : p;
}
Vector3 ParentInverseTransformDirection(const Transform& t, Vector3 p) {
  return t.parent() ? t.parent()->InverseTransformDirection(p) : p;
}

}  // namespace Lumora::TransformExtensions
