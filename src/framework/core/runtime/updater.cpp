/*
 * Runs the update hub: registration sorts objects into six sets by step and clock, and the
 * engine's frame, late and physics callbacks walk the matching sets with the matching delta.
 * Interval entries are counted down after the normal sets. Calls may register or unregister freely
 * during a pass, because additions wait in queues and removals are marked or queued until the pass
 * ends. The hub holds bare pointers and owns none of the objects, so they must be unregistered
 * before they die.
 */
#include "framework/core/runtime/updater.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_demand.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "framework/core/runtime/dummy_mono.h"

namespace Lumora {

bool Updater::UpdateSet::Contains(IUpdatee* u) const {
  // Answers as the set will stand once the running pass has ended, not as it is being walked.
  if (queuedRemoves.contains(u)) return false;
  return members.contains(u) ||
         std::find(queuedAdds.begin(), queuedAdds.end(), u) != queuedAdds.end();
}

void Updater::UpdateSet::Add(IUpdatee* u) {
  // Cancels a removal queued earlier in the same pass; a member taken out and put back this way
  // keeps its place in the order.
  queuedRemoves.erase(u);
  if (isUpdating) {
    if (std::find(queuedAdds.begin(), queuedAdds.end(), u) == queuedAdds.end())
      queuedAdds.push_back(u);
  } else if (members.insert(u).second) {
    updatees.push_back(u);
  }
}

void Updater::UpdateSet::Remove(IUpdatee* u) {
  // Dropping the queued add here, as Add drops the queued removal, keeps an object out of both
  // queues at once, so the order in which they are applied does not matter.
  std::erase(queuedAdds, u);
  if (isUpdating)
    queuedRemoves.insert(u);
  else
    EraseMember(u);
}

void Updater::UpdateSet::EraseMember(IUpdatee* u) {
  // The linear erase from the vector is skipped for an object that was not a member.
  if (members.erase(u) != 0) std::erase(updatees, u);
}

void Updater::UpdateSet::Update(float dt) {
  isUpdating = true;
  // Members do not change during the pass (changes are queued), so indexing is stable. An
  // exception leaves the set in its pass state: later changes keep queuing until a pass ends.
  for (std::size_t i = 0; i < updatees.size(); ++i) {
    IUpdatee* u = updatees[i];
    // An object removed earlier in this pass is still in the list and may already be gone, so its
    // pointer must not be called.
    if (queuedRemoves.contains(u)) continue;
    u->DoUpdate(dt, updateType, realtime);
  }
  isUpdating = false;
  // Applied after the walk, so an object added during a pass gets its first call in the next one.
  for (IUpdatee* u : queuedAdds)
    if (members.insert(u).second) updatees.push_back(u);
  queuedAdds.clear();
  for (IUpdatee* u : queuedRemoves) EraseMember(u);
  queuedRemoves.clear();
}

void Updater::UpdateSet::Clear() {
  updatees.clear();
  members.clear();
  queuedAdds.clear();
  queuedRemoves.clear();
}

void Updater::IntervalUpdate::Continue(float dt) {
  Cooldown -= dt;
  if (Cooldown <= 0) {
    if (updatee) updatee->DoUpdateInterval(*this);
    Cooldown = interval;
  }
}

const std::vector<Updater::UpdateSet*>& Updater::AllSets() {
  // The pointers lead to this hub's own members, so the list is filled once and holds for the
  // hub's lifetime.
  if (_allSets.empty())
    _allSets = {&NormalSet,         &FixedSet,         &LateSet,
                &NormalSetRealtime, &FixedSetRealtime, &LateSetRealtime};
  return _allSets;
}

Updater& Updater::Universal() {
  // A hub that has been destroyed is replaced by a new, empty one; earlier registrations do not
  // carry over.
  if (Updater* hub = _universal.Get()) return *hub;
  Engine::SceneObject& go = Engine::SceneObject::Create("KX_Updater");
  DummyMono::Add(go, "KX_Updater");
  Engine::SceneManager::DontDestroyOnLoad(go);
  Updater& hub = go.AddComponent<Updater>();
  _universal = &hub;
  return hub;
}

void Updater::Register(IUpdatee* iu, UpdateType updateType, bool realtime) {
  Updater& hub = Universal();
  // The three tests are independent: a type holding both Normal and Late puts the object in two
  // sets, with realtime choosing the clock for both.
  if (UpdateTypeExt::Contains(updateType, UpdateType::Normal))
    (realtime ? hub.NormalSetRealtime : hub.NormalSet).Add(iu);
  if (UpdateTypeExt::Contains(updateType, UpdateType::Fixed))
    (realtime ? hub.FixedSetRealtime : hub.FixedSet).Add(iu);
  if (UpdateTypeExt::Contains(updateType, UpdateType::Late))
    (realtime ? hub.LateSetRealtime : hub.LateSet).Add(iu);
}

void Updater::Unregister(IUpdatee* iu, UpdateType updateType, bool realtime) {
  // Looks the hub up without making one, so unregistering during teardown does not create a new
  // hub object.
  Updater* hub = _universal.Get();
  if (!hub) return;
  if (UpdateTypeExt::Contains(updateType, UpdateType::Normal))
    (realtime ? hub->NormalSetRealtime : hub->NormalSet).Remove(iu);
  if (UpdateTypeExt::Contains(updateType, UpdateType::Fixed))
    (realtime ? hub->FixedSetRealtime : hub->FixedSet).Remove(iu);
  if (UpdateTypeExt::Contains(updateType, UpdateType::Late))
    (realtime ? hub->LateSetRealtime : hub->LateSet).Remove(iu);
}

void Updater::UnregisterAll(IUpdatee* iu) {
  if (Updater* hub = _universal.Get())
    for (UpdateSet* set : hub->AllSets()) set->Remove(iu);
}

bool Updater::IsRegistered(IUpdatee* iu) {
  Updater* hub = _universal.Get();
  if (!hub) return false;
  for (UpdateSet* set : hub->AllSets())
    if (set->Contains(iu)) return true;
  return false;
}

std::shared_ptr<Updater::IntervalUpdate> Updater::RegisterInterval(IIntervalUpdatee* iu,
                                                                   float interval, int count,
                                                                   bool realtime) {
  Updater& hub = Universal();
  auto entry = std::make_shared<IntervalUpdate>();
  entry->updatee = iu;
  entry->interval = interval;
  entry->count = count;
  entry->realtime = realtime;
  (hub.IsIntervalUpdating ? hub.IntervalUpdates_QueuedAdds : hub.IntervalUpdates).push_back(entry);
  return entry;
}

void Updater::UnregisterInterval(IIntervalUpdatee* iu) {
  Updater* hub = _universal.Get();
  if (!hub) return;
  // Marked rather than erased, since this may be called from inside the interval pass, which walks
  // the list by index. The next clean-up drops the entry.
  for (auto& entry : hub->IntervalUpdates)
    if (entry->updatee == iu) entry->MarkRemove();
  // An entry registered earlier in this pass waits in the queue; it is marked too, so that it
  // never gets the call that its removal came before.
  for (auto& entry : hub->IntervalUpdates_QueuedAdds)
    if (entry->updatee == iu) entry->MarkRemove();
}

void Updater::UnregisterInterval(const std::shared_ptr<IntervalUpdate>& entry) {
  if (_universal && entry) entry->MarkRemove();
}

void Updater::OnUpdate() {
  NormalSet.Update(Engine::Time::DeltaTime());
  NormalSetRealtime.Update(Engine::Time::UnscaledDeltaTime());
  // Runs after both normal sets, so an interval that an updatee registers during them gets its
  // first call in the same frame, as its cooldown starts at 0.
  UpdateIntervals();
}

void Updater::OnLateUpdate() {
  LateSet.Update(Engine::Time::DeltaTime());
  LateSetRealtime.Update(Engine::Time::UnscaledDeltaTime());
}

void Updater::OnFixedUpdate() {
  FixedSet.Update(Engine::Time::FixedDeltaTime());
  FixedSetRealtime.Update(Engine::Time::FixedUnscaledDeltaTime());
}

void Updater::UpdateIntervals() {
  // Entries registered during the last interval pass join here, before the flag sends new ones to
  // the queue again.
  IntervalUpdates.insert(IntervalUpdates.end(), IntervalUpdates_QueuedAdds.begin(),
                         IntervalUpdates_QueuedAdds.end());
  IntervalUpdates_QueuedAdds.clear();
  IsIntervalUpdating = true;
  const float dt = Engine::Time::DeltaTime();
  const float realDt = Engine::Time::UnscaledDeltaTime();
  bool anyMarked = false;
  // By index: entries registered during a call go to the queue, so the list does not grow here.
  for (std::size_t i = 0; i < IntervalUpdates.size(); ++i) {
    IntervalUpdate& entry = *IntervalUpdates[i];
    // With a count of 3, the third call brings Elapsed to 3 and the next pass drops the entry. A
    // count of 0 is dropped without a call.
    if (entry.IsMarkedRemove || (entry.count >= 0 && entry.Elapsed >= entry.count)) {
      entry.MarkRemove();
    } else {
      entry.Cooldown -= entry.realtime ? realDt : dt;
      if (entry.Cooldown <= 0) {
        if (entry.updatee) entry.updatee->DoUpdateInterval(entry);
        ++entry.Elapsed;
        // Restarts from the full interval without carrying the overshoot: with an interval of 1
        // and steps of 0.4, calls come 1.2 apart. A step longer than several intervals still gives
        // one call.
        entry.Cooldown = entry.interval;
      }
    }
    // Read after the call, so an entry that removes itself in its own callback goes at the end of
    // this pass.
    anyMarked = anyMarked || entry.IsMarkedRemove;
    // An idle loop sleeps no longer than the next interval.
    if (!entry.IsMarkedRemove) {
      // The cooldown is measured in the entry's own clock, so the wake-up has to be asked for in
      // that clock too.
      if (entry.realtime)
        Engine::FrameDemand::WakeWithin(entry.Cooldown);
      else
        Engine::FrameDemand::WakeWithinGameTime(entry.Cooldown);
    }
  }
  IsIntervalUpdating = false;
  if (anyMarked) std::erase_if(IntervalUpdates, [](const auto& e) { return e->IsMarkedRemove; });
}

void Updater::OnDestroy() {
  // Handles returned by RegisterInterval are shared and can outlive the hub; clearing the lists
  // just ends their updates.
  for (UpdateSet* set : AllSets()) set->Clear();
  IntervalUpdates.clear();
  IntervalUpdates_QueuedAdds.clear();
}

void Updater::Describe(Engine::TypeBuilder<Updater>& type) {
  type.Base<Engine::Component>().Constructor<>().Field("IsIntervalUpdating",
                                                       &Updater::IsIntervalUpdating);
}

}  // namespace Lumora
