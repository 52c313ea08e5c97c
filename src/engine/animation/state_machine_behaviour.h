#pragma once
// A script attached to a state of a controller: the animator tells it when its state is entered,
// at every update while it plays, in the root-motion and inverse-kinematics passes, and when it
// is left. One behaviour serves every animator that plays its state, and each notice names the
// animator, so a behaviour keeps no playback of its own.

#include "engine/reflect/type_builder_fwd.h"

namespace Engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  // After the pose of the update is written.
  virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
  // After the move pass, for the states of layers whose controller asks for an IK pass.
  virtual void OnStateIK(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}

  static void Describe(TypeBuilder<StateMachineBehaviour>& type);
};

}  // namespace Engine
