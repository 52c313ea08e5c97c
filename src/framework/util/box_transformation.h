#pragma once
// An oriented box (centre, full size, rotation) that can be carried between a transform's local
// space and world space.

#include "engine/base/lazy_sequence.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace Engine {
class Transform;
}

namespace Lumora {

struct BoxTransformation {
  Engine::Vector3 center;
  Engine::Vector3 size;
  Engine::Quaternion orient;

  BoxTransformation() = default;
  BoxTransformation(Engine::Vector3 center, Engine::Vector3 size, Engine::Quaternion orient)
      : center(center), size(size), orient(orient) {}
  // proj expressed in t's world space (toWorld) or in its local space. Scale is taken as the
  // lossy scale, so a sheared transform does not round-trip exactly.
  BoxTransformation(const BoxTransformation& proj, const Engine::Transform& t, bool toWorld);

  BoxTransformation ToWorld(const Engine::Transform& t) const { return {*this, t, true}; }
  BoxTransformation ToLocal(const Engine::Transform& t) const { return {*this, t, false}; }
  // The eight corners, x outermost and z innermost from the minimum, rotated about the centre.
  Engine::LazySequence<Engine::Vector3> GetCorners() const;
};

}  // namespace Lumora
