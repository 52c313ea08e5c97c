#pragma once
// The description that an animator plays: named parameters and layers of named states, each
// state a clip with a speed, and transitions between states that fire on parameters or on the
// state's time. One controller can serve many animators; each keeps its own playback.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  // Not "type", which content keeps for naming a record's class.
  AnimatorControllerParameterType parameterType = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // also a trigger's starting state
};

struct AnimatorState {
  std::string name;
  Ref<AnimationClip> motion;  // a state without one animates nothing and lasts one second
  float speed = 1;            // multiplies the animator's speed
  // Unset: the state loops when its clip does.
  std::optional<bool> loop;
  std::string tag;
  // Told of the state's enter, update, move, IK and exit, in this order of the list.
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

  // Adds a behaviour of type B and hands it back for its settings.
  template <class B, class... A>
  B& AddStateMachineBehaviour(A&&... arguments) {
    auto behaviour = std::make_shared<B>(std::forward<A>(arguments)...);
    B& added = *behaviour;
    behaviours.push_back(std::move(behaviour));
    return added;
  }
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test of a parameter: If and IfNot read a bool or trigger; Greater and Less a float or int;
// Equals and NotEqual an int.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorStateTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers that they read are used up
  // With an exit time the transition waits until the state's normalised time reaches it.
  bool hasExitTime = false;
  float exitTime = 1;
  // The cross-fade's length: seconds with a fixed duration, else a share of the source's length.
  float duration = 0.1f;
  bool hasFixedDuration = false;
  float offset = 0;                  // normalised time at which the destination starts
  bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorControllerLayer {
  std::string name = "Base";
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;
  // How much the layer's pose covers the layers below it; the first layer always counts fully.
  float defaultWeight = 1;
  bool iKPass = false;  // whether the layer's state behaviours get the IK pass
};

class AnimatorController : public DataAsset {
 public:
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;

  // Building in code. AddState makes the first layer when there is none yet.
  AnimatorState& AddState(std::string name, AnimationClip* motion, int layer = 0);
  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
  AnimatorStateTransition& AddTransition(std::string from, std::string to, int layer = 0);

  // Index of the state with that name hash in the layer, -1 when there is none or no such layer.
  int FindState(int layer, int nameHash) const;
  // Every clip its states play, each once, in state order.
  std::vector<AnimationClip*> animationClips() const;

  static void Describe(TypeBuilder<AnimatorController>& type);

 private:
  AnimatorControllerLayer& Layer(int layer);
};

}  // namespace Engine
