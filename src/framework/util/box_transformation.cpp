/*
 * Carries an oriented box into or out of a transform's space by converting centre, size and
 * rotation separately, and walks its corners lazily. Going to local space applies the inverse of
 * each step.
 */
#include "framework/util/box_transformation.h"

#include "engine/scene/transform.h"

namespace Lumora {

BoxTransformation::BoxTransformation(const BoxTransformation& proj, const Engine::Transform& t,
                                     bool toWorld) {
  const Engine::Vector3 s = t.lossyScale();
  Engine::Quaternion r;
  if (toWorld) {
    center = t.TransformPoint(proj.center);
    size = Engine::Vector3::Scale(proj.size, s);
    r = t.rotation();
  } else {
    center = t.InverseTransformPoint(proj.center);
    size = {proj.size.x * (1.0f / s.x), proj.size.y * (1.0f / s.y), proj.size.z * (1.0f / s.z)};
    r = Engine::Quaternion::Inverse(t.rotation());
  }
  // Quaternion products apply the right factor first: the box's own rotation, then the
  // transform's.
  orient = r * proj.orient;
}

namespace {
// The box is taken by value, so the coroutine keeps its own copy while it is suspended between
// corners.
Engine::Generator<Engine::Vector3> Corners(BoxTransformation box) {
  const Engine::Vector3 e = box.size * 0.5f;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        const Engine::Vector3 offset(e.x * sx, e.y * sy, e.z * sz);
        co_yield box.center + box.orient* offset;
      }
    }
  }
}
}  // namespace

Engine::LazySequence<Engine::Vector3> BoxTransformation::GetCorners() const {
  return Engine::LazySequence<Engine::Vector3>::Of(&Corners, *this);
}

}  // namespace Lumora
