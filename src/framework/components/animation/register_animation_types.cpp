/*
 * Registers the types of three component groups with the reflection system in one flat list.
 * Nested and base types stand ahead of the types that use them, an order to keep when adding to
 * it.
 */
#include "framework/components/animation/register_animation_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/components/animation/animation_state_relays.h"
#include "framework/components/animation/animator_components.h"
#include "framework/components/animation/animator_wrapper.h"
#include "framework/components/camera/camera_blender.h"
#include "framework/components/camera/camera_maintainer.h"
#include "framework/components/particles/multiple_particles_listener.h"
#include "framework/components/particles/particles_wrapper.h"

namespace Lumora::Components {

void RegisterAnimationCameraParticleTypes() {
  Engine::Register<AnimatorLayerState>();
  Engine::Register<AnimatorLayerWeight>();
  Engine::Register<AnimatorParamSetter>();
  Engine::Register<AnimatorRandomOffset>();
  // The element type goes ahead of the matcher whose list holds it.
  Engine::Register<AnimatorTimeMatcher::TargetAnimator>();
  Engine::Register<AnimatorTimeMatcher>();
  Engine::Register<AnimatorMaintainState>();
  using Loop = AnimatorWrapper::DirectPlayParams::PlayLoopType;
  // An enum cannot carry a static Describe, so its name and entries are built in place.
  Engine::TypeBuilder<Loop>()
      .Name("Lumora.AnimatorWrapper.DirectPlayParams.PlayLoopType")
      .Entry("Restart", Loop::Restart)
      .Entry("Yoyo", Loop::Yoyo);
  Engine::Register<AnimatorWrapper::DirectPlayParams>();
  Engine::Register<AnimatorWrapper>();
  // The event type comes first, then the listener base that holds it, then the concrete listeners.
  // The tellers' base is a template and has no entry; only the concrete tellers do.
  Engine::Register<AnimationStateEvent>();
  Engine::Register<AbstractAnimationStateListener>();
  Engine::Register<AnimationStateEnterListener>();
  Engine::Register<AnimationStateExitListener>();
  Engine::Register<AnimationStateIKListener>();
  Engine::Register<AnimationStateMoveListener>();
  Engine::Register<AnimationStateUpdateListener>();
  Engine::Register<AnimationStateEnterTeller>();
  Engine::Register<AnimationStateExitTeller>();
  Engine::Register<AnimationStateIKTeller>();
  Engine::Register<AnimationStateMoveTeller>();
  Engine::Register<AnimationStateUpdateTeller>();
  // Declared outside the Lumora namespace, as is CameraBlender; ordinary name lookup finds both
  // from here.
  Engine::Register<AnimationStateRandomizer>();
  Engine::Register<CameraBlender>();
  Engine::Register<CameraMaintainer>();
  Engine::Register<ParticlesWrapper::PSEvent>();
  Engine::Register<ParticlesWrapper>();
  Engine::Register<MultipleParticlesListener::PSEvent>();
  Engine::Register<MultipleParticlesListener>();
}

}  // namespace Lumora::Components
