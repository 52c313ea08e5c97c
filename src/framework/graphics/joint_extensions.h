#pragma once
// Helpers for driving joints towards rotations given in the body's parent space.

#include "engine/base/quaternion.h"

namespace Engine {
class ConfigurableJoint;
}

namespace Lumora::JointExtensions {

// Drives the joint's body towards the local rotation `targetRotation`, given the local rotation
// `startRotation` it had when the joint was made (the joint's rest pose).
void SetTargetRotation(Engine::ConfigurableJoint& joint, Engine::Quaternion targetRotation,
                       Engine::Quaternion startRotation);

}  // namespace Lumora::JointExtensions
