// What the animator tells others as it plays: the state behaviours of its states, and the
// receivers of the clip events whose time it passed.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

enum Notice { kEnter, kUpdate, kExit, kMove, kIK };

// A long frame on a short looping clip passes its events once a loop, up to this many loops.
constexpr long kMaxLoopsPerStep = 64;

}  // namespace

// Collects the events lying between the play's time before and after a step. They are only queued
// here; SendEvents calls the receivers once all layers have moved, so a receiver can't disturb the
// stepping.
void Animator::QueueEvents(int layer, Playback& p, float before) {
  const bool first = !p.stepped;
  p.stepped = true;
  const AnimationClip* clip = StateAt(layer, p.state).motion.Get();
  if (!clip || clip->events.empty() || !(clip->length > 0)) return;
  const float length = clip->length;
  float lo = std::min(before, p.time), hi = std::max(before, p.time);
  const bool loop = Loops(layer, p.state);
  // A state that doesn't loop may run on past its clip. With length 2, a step from 2.5 to 3 clamps
  // to 2 and 2, so the line below ends it and the final event isn't queued again.
  if (!loop) lo = std::clamp(lo, 0.0f, length), hi = std::clamp(hi, 0.0f, length);
  // Without movement nothing is passed, except that the first step must still catch an event at
  // its starting time.
  if (lo == hi && !first) return;
  std::vector<const AnimationEvent*> byTime;
  for (const AnimationEvent& e : clip->events) byTime.push_back(&e);
  // Stable, so events with equal times keep the clip's order.
  std::stable_sort(byTime.begin(), byTime.end(),
                   [](const auto* a, const auto* b) { return a->time < b->time; });
  const bool backwards = p.time < before;
  const std::size_t start = pendingEvents_.size();
  // Looping time isn't wrapped, so each loop covers its own stretch of it. With length 1, a step
  // from 0.9 to 1.2 gives loops 0 and 1, and an event at 0.1 is met at 1.1. Floor also suits time
  // below 0: -0.2 lies in loop -1.
  const long k0 = loop ? static_cast<long>(std::floor(lo / length)) : 0;
  const long k1 =
      loop ? std::min(static_cast<long>(std::floor(hi / length)), k0 + kMaxLoopsPerStep) : 0;
  for (long k = k0; k <= k1; ++k) {
    for (const AnimationEvent* e : byTime) {
      const float at = static_cast<float>(k) * length + e->time;
      // The time a step starts from was covered by the step before; an event at the very start
      // of a play is called by the play's first step.
      const bool passed = backwards ? (at >= lo && at < hi) : (at > lo && at <= hi);
      if (passed || (first && at == lo)) pendingEvents_.push_back(*e);
    }
  }
  // Played backwards, the later events come first.
  if (backwards) std::reverse(pendingEvents_.begin() + start, pendingEvents_.end());
}

void Animator::SendEvents() {
  std::vector<AnimationEvent> events;
  // Swapped out first, so events queued while a receiver runs go to the emptied list and don't
  // disturb this loop.
  events.swap(pendingEvents_);
  for (const AnimationEvent& e : events) {
    // A receiver may destroy the animator; the remaining events are then dropped.
    if (!Alive()) return;
    SendEvent(e);
  }
}

// Calls, on each live component of the owner, the first method that has the event's name and takes
// no argument or one of a type the event can fill. Private methods count too.
void Animator::SendEvent(const AnimationEvent& e) {
  bool received = false;
  for (Component* component : Owner().GetComponents<Component>()) {
    // An earlier receiver of the same event may have destroyed this one.
    if (!component->Alive()) continue;
    const Value self = Value::From(static_cast<Object*>(component));
    for (const Member* m :
         self.GetType()->GetMembers(MemberKind::Method, Instance | Public | NonPublic)) {
      if (m->Name() != e.functionName || m->Parameters().size() > 1) continue;
      Value argument;
      if (!m->Parameters().empty()) {
        // The parameter's type picks which of the event's values is passed. Integers are tested
        // before numbers in general, so that a whole-number parameter takes intParameter and not
        // floatParameter.
        const Type* type = m->Parameters()[0].type;
        if (type == &TypeOf<std::string>())
          argument = Value::From(e.stringParameter);
        else if (type == &TypeOf<AnimationEvent>())
          argument = Value::From(e);
        else if (type->IsInteger())
          argument = Value::From(e.intParameter);
        else if (type->IsNumber())
          argument = Value::From(e.floatParameter);
        else if (type->Kind() == TypeKind::Object)
          argument = Value::From(e.objectReferenceParameter.Get());
        else
          continue;
      }
      // Set before the call, so a receiver that throws still counts as one.
      received = true;
      try {
        if (argument.IsNull())
          m->Invoke(self, std::span<const Value>());
        else
          m->Invoke(self, std::span<const Value>(&argument, 1));
      } catch (const std::exception& error) {
        Log::Exception(error, component);
      }
      // One method per component: further overloads of the name aren't called.
      break;
    }
  }
  // The set lets each function name be logged once, not at every pass of the event.
  if (!received && unreceived_.insert(e.functionName).second)
    Log::Error("the clip event \"" + e.functionName + "\" has no receiver", *this);
}

// Asked after outside code has run. When it is false, layer indices and plays held by the caller
// may no longer fit, so the caller must stop.
bool Animator::Unchanged(const AnimatorController* controller) const {
  return Alive() && controller_.Get() == controller && !layers_.empty();
}

// Gives one notice to every behaviour of the play's state. False means that a behaviour ended the
// animator or changed its controller, and the caller must return without touching the layers
// again.
bool Animator::Tell(int layer, const Playback& playback, int notice) {
  if (StateAt(layer, playback.state).behaviours.empty()) return true;
  // A copy, so that a behaviour may change the state's list.
  const std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours =
      StateAt(layer, playback.state).behaviours;
  const AnimatorController* controller = controller_.Get();
  // Taken once, so all behaviours are told of the same moment even if one of them changes the
  // animator.
  const AnimatorStateInfo info = Info(layer, playback);
  for (const auto& behaviour : behaviours) {
    if (!behaviour) continue;
    try {
      switch (notice) {
        case kEnter:
          behaviour->OnStateEnter(*this, info, layer);
          break;
        case kUpdate:
          behaviour->OnStateUpdate(*this, info, layer);
          break;
        case kExit:
          behaviour->OnStateExit(*this, info, layer);
          break;
        case kMove:
          behaviour->OnStateMove(*this, info, layer);
          break;
        default:
          behaviour->OnStateIK(*this, info, layer);
          break;
      }
    } catch (const std::exception& error) {
      // A throwing behaviour is logged and the next one still gets its turn.
      Log::Exception(error, this);
    }
    if (!Unchanged(controller)) return false;
  }
  return true;
}

namespace {
// Goes by serial and not by state, so two plays of one state with different serials are told
// apart.
template <class Plays>
bool Has(const Plays& plays, unsigned serial) {
  return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.serial == serial; });
}
}  // namespace

// Copies of the layer's plays, the current one before the one fading in. Callers loop over the
// copy while behaviours may change the layer.
Animator::PlayPair Animator::Plays(int layer) const {
  PlayPair plays;
  const Layer& l = layers_[layer];
  if (l.current.state >= 0) plays.items[plays.count++] = l.current;
  if (l.fading && l.next.state >= 0) plays.items[plays.count++] = l.next;
  return plays;
}

// Compares the plays of each layer with those already told of their entry: the ones gone get exit,
// new ones get enter, then all entered ones get update. A new play thus gets enter and update in
// one pass.
bool Animator::TellEnterUpdateExit() {
  for (int layer = 0; layer < layerCount(); ++layer) {
    // Plays that ended since the last update are told first, with where they stood then.
    const PlayPair now = Plays(layer);
    std::vector<Playback> gone;
    std::vector<Playback>& entered = layers_[layer].entered;
    for (Playback& p : entered) {
      if (!Has(now, p.serial)) {
        gone.push_back(p);
        continue;
      }
      for (const Playback& live : now)
        if (live.serial == p.serial) p = live;
    }
    // Removed before any exit is told, so a play isn't told of its exit twice.
    std::erase_if(entered, [&](const Playback& p) { return !Has(now, p.serial); });
    for (const Playback& p : gone)
      if (!Tell(layer, p, kExit)) return false;
    for (const Playback& p : Plays(layer)) {
      // The layer is looked up afresh each time, since a behaviour told just before may have
      // changed it.
      if (Has(layers_[layer].entered, p.serial)) continue;
      // Recorded before the call, so the entry counts as told whatever the behaviour does.
      layers_[layer].entered.push_back(p);
      if (!Tell(layer, p, kEnter)) return false;
    }
    for (const Playback& p : Plays(layer))
      if (Has(layers_[layer].entered, p.serial) && !Tell(layer, p, kUpdate)) return false;
  }
  return true;
}

// Sends the IK or the move notice to the plays. One that a behaviour started during this update
// has not been entered yet and waits for the next one.
bool Animator::TellPass(bool ik) {
  for (int layer = 0; layer < layerCount(); ++layer) {
    if (ik && !controller_->layers[layer].iKPass) continue;
    for (const Playback& p : Plays(layer))
      if (Has(layers_[layer].entered, p.serial) && !Tell(layer, p, ik ? kIK : kMove)) return false;
  }
  return true;
}

}  // namespace Engine
