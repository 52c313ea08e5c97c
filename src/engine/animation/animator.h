#pragma once
// The animator: a component that plays the states of a controller on its object and the
// objects below it. It plays one state, or cross-fades between two, advances their time by the
// frame's time and its speed (0 holds, a negative speed plays backwards), follows the
// controller's transitions on its parameters, and writes the blended pose each frame after
// OnUpdate and before OnLateUpdate. Layers above the first lay their pose over the ones below by
// their weight, on the properties their own clips animate. Each update also tells the states'
// behaviours of their enter, update, move, IK and exit, and calls the events of the clips whose
// time it passed.

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_hash.h"
#include "engine/animation/animator_bindings.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_parameters.h"
#include "engine/scene/component.h"

namespace Engine {

// Where a layer's current or next state stands: the record that state information calls and
// state behaviours receive.
struct AnimatorStateInfo {
  int fullPathHash = 0;   // hash of "layer name.state name"
  int shortNameHash = 0;  // hash of the state's name
  int tagHash = 0;
  // Loops played plus the share of the current one: it grows past 1 for every state, and goes
  // below 0 for a looping state played backwards.
  float normalizedTime = 0;
  float length = 0;           // seconds of one loop at speed 1
  float speed = 1;            // the state's speed
  float speedMultiplier = 1;  // the animator's speed
  bool loop = false;

  bool IsName(std::string_view name) const;  // the short name or the full path
  bool IsTag(std::string_view tag) const { return StringToHash(tag) == tagHash; }
};

// Normal follows game time, UnscaledTime runs while the game is held, Manual waits for Update.
enum class AnimatorUpdateMode { Normal, UnscaledTime, Manual };

class Animator final : public Component {
 public:
  static int StringToHash(std::string_view name) { return Engine::StringToHash(name); }
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Setting a controller starts its layers in their default states, with fresh parameters.
  AnimatorController* Controller() const { return controller_.Get(); }
  void SetController(AnimatorController* controller);

  // States by name or hash. Layer -1 means the first layer that has the state. An unknown state
  // is an error line and changes nothing.
  bool HasState(int layer, int stateHash) const;
  // Jumps to the state at normalizedTime; kKeepTime keeps the time when the state is already
  // the current one and starts it from 0 otherwise.
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
  void PlayInFixedTime(const std::string& stateName, int layer = -1, float fixedTime = kKeepTime);
  // Fades from the current state to this one over a share of the current state's length (or
  // over seconds, InFixedTime); the new state starts at the offset. A cross-fade to the state
  // that a running fade already goes to is ignored.
  void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration,
                            int layer = -1, float fixedTimeOffset = 0);
  void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0);

  // Parameters by name or hash. A missing parameter, or one of another type, is a warning once
  // per name and reads as 0 or false.
  void SetFloat(const std::string& name, float value);
  void SetFloat(int hash, float value);
  void SetInteger(const std::string& name, int value);
  void SetInteger(int hash, int value);
  void SetBool(const std::string& name, bool value);
  void SetBool(int hash, bool value);
  void SetTrigger(const std::string& name);
  void SetTrigger(int hash);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int hash);
  float GetFloat(const std::string& name) const;
  float GetFloat(int hash) const;
  int GetInteger(const std::string& name) const;
  int GetInteger(int hash) const;
  bool GetBool(const std::string& name) const;
  bool GetBool(int hash) const;
  int parameterCount() const { return static_cast<int>(parameters_.entries().size()); }

  // State queries; a layer out of range throws std::out_of_range. Without a controller there
  // are no layers.
  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  // The state a fade goes to; an empty record when there is no fade.
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // Weights of the layers above the first, from 0 (no effect) to 1 (covers the layers below on
  // what it animates); the first layer always counts fully.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Advances by deltaTime seconds (times speed) and writes the pose; the frame loop calls it
  // unless the update mode is Manual.
  void Update(float deltaTime);
  // Finds the animated objects again, after their hierarchy was rebuilt by hand.
  void Rebind() { bindings_.Clear(); }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Animator>& type);

 private:
  struct Playback {
    int state = -1;
    float time = 0;        // seconds of state time
    unsigned serial = 0;   // which play of the state this is, so that a replay is a new entry
    bool stepped = false;  // its first step also calls the events at its starting time
  };
  struct Layer {
    Playback current, next;
    bool fading = false;
    float fadeTime = 0, fadeDuration = 0;  // seconds
    float weight = 1;
    // The plays whose behaviours were told of their enter and not yet of their exit.
    std::vector<Playback> entered;
  };

  void Start();
  Layer& LayerAt(int layer);
  const Layer& LayerAt(int layer) const;
  // The layer that holds the state (the given one, or the first with it for -1); -1 after an
  // error line.
  int Resolve(int stateHash, std::string_view name, int layer, int& state) const;
  void DoPlay(int stateHash, std::string_view name, int layer, float time, bool fixed);
  void DoCrossFade(int stateHash, std::string_view name, int layer, float duration, float offset,
                   bool fixed);
  const AnimatorState& StateAt(int layer, int state) const;
  float LengthOf(int layer, int state) const;
  bool Loops(int layer, int state) const;
  Playback NewPlayback(int state, float time) { return Playback{state, time, ++serials_}; }
  void JumpTo(int layer, int state, float time);
  void FadeTo(int layer, int state, float duration, float time);
  void FollowTransitions(int layer);
  void Advance(int layer, float deltaTime);
  void Evaluate();
  // The clip events that the play passed from `before` to its time now, queued for SendEvents.
  void QueueEvents(int layer, Playback& playback, float before);
  void SendEvents();
  void SendEvent(const AnimationEvent& event);
  // Tells the behaviours of the layers' states; false once a behaviour destroyed the animator or
  // changed its controller, which ends this update.
  bool TellEnterUpdateExit();
  // The current play, and the next in a fade: at most two, so held in place.
  struct PlayPair {
    Playback items[2];
    int count = 0;
    const Playback* begin() const { return items; }
    const Playback* end() const { return items + count; }
  };
  PlayPair Plays(int layer) const;
  bool TellPass(bool ik);
  bool Tell(int layer, const Playback& playback, int notice);
  bool Unchanged(const AnimatorController* controller) const;
  AnimatorStateInfo Info(int layer, const Playback& playback) const;
  AnimatorParameters::Entry* Parameter(int hash, AnimatorControllerParameterType type,
                                       std::string_view name = {}) const;

  Ref<AnimatorController> controller_;
  std::vector<Layer> layers_;
  mutable AnimatorParameters parameters_;
  AnimatorBindings bindings_;
  mutable std::set<int> warned_;
  std::set<std::string> unreceived_;  // clip events reported for having no receiver
  std::vector<AnimationEvent> pendingEvents_;
  unsigned serials_ = 0;
};

namespace Animation {
// The animators that the frame loop steps; for tools and tests.
std::size_t ActiveAnimatorCount();
}  // namespace Animation

}  // namespace Engine
