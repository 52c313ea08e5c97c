#pragma once
// The update hub: one persistent component that calls registered objects every frame, late
// frame step or physics step, in game or real time, and interval entries every so many seconds.
// Framework components register here instead of taking per-frame calls of their own.

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/util/update_type.h"

namespace Lumora {

class IUpdatee {
 public:
  virtual ~IUpdatee() = default;
  virtual void DoUpdate(float dt, UpdateType updateType, bool realtime) = 0;
};

class IIntervalUpdatee;

class Updater : public Engine::Component {
 public:
  // One set of updatees of a kind and a time base. Changes made during its pass are queued so
  // the pass walks a stable list; within one pass the last Add or Remove of an object wins.
  class UpdateSet {
   public:
    UpdateSet(UpdateType updateType, bool realtime) : updateType(updateType), realtime(realtime) {}

    const UpdateType updateType;
    const bool realtime;

    bool Contains(IUpdatee* u) const;
    void Add(IUpdatee* u);
    void Remove(IUpdatee* u);
    void Update(float dt);
    void Clear();
    bool IsUpdating() const { return isUpdating; }

   private:
    // Kept in registration order, so that a pass is repeatable run to run.
    std::vector<IUpdatee*> updatees;
    std::unordered_set<IUpdatee*> members;
    std::vector<IUpdatee*> queuedAdds;
    std::unordered_set<IUpdatee*> queuedRemoves;
    bool isUpdating = false;

    void EraseMember(IUpdatee* u);
  };

  // The handle of one interval registration.
  class IntervalUpdate {
   public:
    IIntervalUpdatee* updatee = nullptr;
    float interval = 0;
    int count = -1;  // below 0: without end
    bool realtime = false;

    int Elapsed = 0;
    bool IsMarkedRemove = false;
    float Cooldown = 0;

    bool CanContinue() const { return !IsMarkedRemove && (count < 0 || Elapsed < count); }
    void MarkRemove() { IsMarkedRemove = true; }
    void Continue(float dt);
  };

  static inline Engine::Ref<Updater> _universal;

  UpdateSet NormalSet{UpdateType::Normal, false};
  UpdateSet FixedSet{UpdateType::Fixed, false};
  UpdateSet LateSet{UpdateType::Late, false};
  UpdateSet NormalSetRealtime{UpdateType::Normal, true};
  UpdateSet FixedSetRealtime{UpdateType::Fixed, true};
  UpdateSet LateSetRealtime{UpdateType::Late, true};

  bool IsIntervalUpdating = false;
  std::vector<std::shared_ptr<IntervalUpdate>> IntervalUpdates_QueuedAdds;
  std::vector<std::shared_ptr<IntervalUpdate>> IntervalUpdates;

  // Normal, Fixed, Late, then the same in real time.
  const std::vector<UpdateSet*>& AllSets();

  static void Register(IUpdatee* iu, UpdateType updateType, bool realtime);
  static void Unregister(IUpdatee* iu, UpdateType updateType, bool realtime);
  static void UnregisterAll(IUpdatee* iu);
  static bool IsRegistered(IUpdatee* iu);
  static std::shared_ptr<IntervalUpdate> RegisterInterval(IIntervalUpdatee* iu, float interval,
                                                          int count, bool realtime);
  static void UnregisterInterval(IIntervalUpdatee* iu);
  static void UnregisterInterval(const std::shared_ptr<IntervalUpdate>& entry);

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnFixedUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<Updater>& type);

 private:
  static Updater& Universal();
  void UpdateIntervals();

  std::vector<UpdateSet*> _allSets;
};

class IIntervalUpdatee {
 public:
  virtual ~IIntervalUpdatee() = default;
  virtual void DoUpdateInterval(Updater::IntervalUpdate& entry) = 0;
};

}  // namespace Lumora
