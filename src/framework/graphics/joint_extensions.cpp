#include "framework/graphics/joint_extensions.h"

#include "engine/physics/configurable_joint.h"

namespace Lumora::JointExtensions {

void SetTargetRotation(Engine::ConfigurableJoint& joint, Engine::Quaternion targetRotation,
                       Engine::Quaternion startRotation) {
  // The joint's target is relative to its rest pose, which is where the body started.
  joint.SetTargetRotation(Engine::Quaternion::Inverse(startRotation) * targetRotation);
}

}  // namespace Lumora::JointExtensions
