#pragma once
// Animation-state relays: a teller is a state behaviour that passes its state's enter, exit,
// update, root-motion or IK notice to the listener of the same kind on the animator's object,
// and the listener raises it as an event that content wires. A teller finds the listener once
// per animator and keeps it while it lives.

#include <cstdint>
#include <map>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/scene_object.h"
#include "framework/core/scene/object_lookups.h"
#include "framework/util/ranges.h"

namespace Lumora {

// Carries the animator, its state information and the layer's index.
class AnimationStateEvent : public Engine::PersistentCallList {
 public:
  void Invoke(Engine::Animator* animator, const Engine::AnimatorStateInfo& stateInfo,
              int layerIndex) const {
    InvokeWith(animator, stateInfo, layerIndex);
  }
  static void Describe(Engine::TypeBuilder<AnimationStateEvent>& type);
};

class AbstractAnimationStateListener : public Engine::Component {
 public:
  AnimationStateEvent onEvent;

  void Listen(Engine::Animator* animator, const Engine::AnimatorStateInfo& stateInfo,
              int layerIndex) {
    onEvent.Invoke(animator, stateInfo, layerIndex);
  }

  // Listed as abstract: content adds one of the concrete listeners below.
  static void Describe(Engine::TypeBuilder<AbstractAnimationStateListener>& type);
};

#define LUMORA_STATE_LISTENER(NAME)                        \
  class NAME : public AbstractAnimationStateListener {     \
   public:                                                 \
    static void Describe(Engine::TypeBuilder<NAME>& type); \
  };
LUMORA_STATE_LISTENER(AnimationStateEnterListener)
LUMORA_STATE_LISTENER(AnimationStateExitListener)
LUMORA_STATE_LISTENER(AnimationStateIKListener)
LUMORA_STATE_LISTENER(AnimationStateMoveListener)
LUMORA_STATE_LISTENER(AnimationStateUpdateListener)
#undef LUMORA_STATE_LISTENER

template <class T>
class AbstractAnimationStateTeller : public Engine::StateMachineBehaviour {
 public:
  // The listener on the animator's own object, none when there is none; a found one is kept
  // while it lives, a missing one is looked for again at the next notice.
  T* GetReceiver(Engine::Animator& animator) {
    const Engine::ObjectId id = animator.Id();
    ObjectExtensions::Slot<T>& slot = Cache()[(std::uint64_t{id.index} << 32) | id.generation];
    if (slot.HoldsAlive()) return slot.Raw();
    slot.Set(animator.Owner().template GetComponent<T>());
    return slot.Raw();
  }
  void Tell(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
            int layerIndex) {
    if (T* receiver = GetReceiver(animator)) receiver->Listen(&animator, stateInfo, layerIndex);
  }

  // For a fresh start; entries of destroyed animators are otherwise kept and never used again.
  static void ClearCache() { Cache().clear(); }

 protected:
  // Keyed by the animator's id: index and generation.
  static std::map<std::uint64_t, ObjectExtensions::Slot<T>>& Cache() {
    static std::map<std::uint64_t, ObjectExtensions::Slot<T>> cache;
    return cache;
  }
};

// Each teller answers the one notice that its name gives.
#define LUMORA_STATE_TELLER(NAME, LISTENER, NOTICE)                                     \
  class NAME : public AbstractAnimationStateTeller<LISTENER> {                          \
   public:                                                                              \
    void NOTICE(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, \
                int layerIndex) override {                                              \
      Tell(animator, stateInfo, layerIndex);                                            \
    }                                                                                   \
    static void Describe(Engine::TypeBuilder<NAME>& type);                              \
  };
LUMORA_STATE_TELLER(AnimationStateEnterTeller, AnimationStateEnterListener, OnStateEnter)
LUMORA_STATE_TELLER(AnimationStateExitTeller, AnimationStateExitListener, OnStateExit)
LUMORA_STATE_TELLER(AnimationStateIKTeller, AnimationStateIKListener, OnStateIK)
LUMORA_STATE_TELLER(AnimationStateMoveTeller, AnimationStateMoveListener, OnStateMove)
LUMORA_STATE_TELLER(AnimationStateUpdateTeller, AnimationStateUpdateListener, OnStateUpdate)
#undef LUMORA_STATE_TELLER

// Forgets every teller's listeners.
void ClearAnimationStateTellers();

}  // namespace Lumora

// A state behaviour that draws a whole number into an integer parameter each time its state is
// entered, so that the state's transitions can pick among variants.
class AnimationStateRandomizer : public Engine::StateMachineBehaviour {
 public:
  std::string paramName = "rnd";
  Lumora::RangeInteger valueRange;

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;

  static void Describe(Engine::TypeBuilder<AnimationStateRandomizer>& type);
};
