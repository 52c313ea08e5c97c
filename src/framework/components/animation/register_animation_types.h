#pragma once
// Describes the animator, camera and particle components for the module's RegisterTypes.

namespace Lumora::Components {

void RegisterAnimationCameraParticleTypes();

}  // namespace Lumora::Components
