#pragma once
// Points, vectors and directions carried between world space and the space of a transform's
// parent, the space its own local position is in. A root's parent space is world space.

#include "engine/base/vector.h"

namespace Engine {
class Transform;
}

namespace Lumora::TransformExtensions {

Engine::Vector3 ParentTransformPoint(const Engine::Transform& t, Engine::Vector3 p);
Engine::Vector3 ParentInverseTransformPoint(const Engine::Transform& t, Engine::Vector3 p);
// Rotation and scale, no position.
Engine::Vector3 ParentTransformVector(const Engine::Transform& t, Engine::Vector3 p);
Engine::Vector3 ParentInverseTransformVector(const Engine::Transform& t, Engine::Vector3 p);
// Rotation only.
Engine::Vector3 ParentTransformDirection(const Engine::Transform& t, Engine::Vector3 p);
Engine::Vector3 ParentInverseTransformDirection(const Engine::Transform& t, Engine::Vector3 p);

}  // namespace Lumora::TransformExtensions
