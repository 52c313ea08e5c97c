#pragma once
// Runs the routines that components start, in three passes of each frame: after the update (most
// waits), in each physics step (WaitFixedStep) and at the frame's end (WaitEndOfFrame). A routine
// belongs to its owner and ends once the owner is destroyed or its object is deactivated.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class RoutineScheduler;

// What a routine belongs to: an object whose destruction ends it, and an optional test that ends
// it when it reads false (for a component: its object is active in the hierarchy).
struct RoutineOwner {
  const Object* object = nullptr;
  bool (*active)(const Object&) = nullptr;

  static RoutineOwner Of(const Component& component) {
    return {&component, [](const Object& o) {
              return static_cast<const Component&>(o).Owner().ActiveInHierarchy();
            }};
  }
};

// Names a started routine. It stays valid after the routine ends, and then reads as not running.
// It must not outlive its scheduler; the frame loop's scheduler lives as long as the process.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool Running() const;
  void Stop() const;
  explicit operator bool() const { return Running(); }

 private:
  friend class RoutineScheduler;
  RoutineHandle(RoutineScheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}

  RoutineScheduler* scheduler_ = nullptr;
  std::uint64_t id_ = 0;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine's first step at once. A routine that finishes in it is not kept. An owner
  // that is dead or inactive is an error: it is logged and the routine never runs.
  RoutineHandle Start(RoutineOwner owner, Routine routine);
  // Ends every routine of the owner. Safe inside a routine, its own included: the frame of a
  // running routine is released once the scheduler is back outside it.
  void StopAll(const Object& owner);
  std::size_t Count() const;

  // The frame loop's calls. Time comes as arguments so that tests drive their own clock.
  void Step(float deltaTime, float unscaledDeltaTime);
  void StepFixed(float fixedDeltaTime);
  void StepEndOfFrame();
  // Marks the end of a frame, after StepEndOfFrame: a routine that begins a wait before the
  // mark may go on in the next frame's update pass, one that begins it after the mark a frame
  // later. A host that steps the scheduler itself calls it too.
  void EndFrame() { frames_.EndFrame(); }
  // Ends every routine; for tests and shutdown.
  void Clear();
  // Tells the frame demand what the waiting routines need next.
  void ReportDemand() const;

  // The scheduler that the frame loop runs and StartRoutine uses.
  static RoutineScheduler& Current();

 private:
  friend class RoutineHandle;
  struct Entry {
    std::uint64_t id = 0;
    Ref<const Object> owner;
    bool (*active)(const Object&) = nullptr;
    Routine routine;
    std::uint64_t since[3] = {0, 0, 0};  // frame and passes when its current wait began
    bool stopped = false;
  };

  bool OwnerAlive(const Entry& e) const;
  void Pass(FramePhase phase, float deltaTime, float unscaledDeltaTime);
  void Resume(Entry& e);
  void NoteStart(Entry& e) const;
  bool Due(const Entry& e, FramePhase phase) const;
  Entry* Find(std::uint64_t id) const;
  void Collect();

  std::vector<std::unique_ptr<Entry>> entries_;
  FrameGate frames_;
  PassClock fixed_, endOfFrame_;
  int depth_ = 0;  // routines being resumed right now, counting nested starts
  std::uint64_t nextId_ = 1;
};

inline RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return RoutineScheduler::Current().Start(RoutineOwner::Of(owner), std::move(routine));
}
inline void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
inline void StopAllRoutines(const Component& owner) { RoutineScheduler::Current().StopAll(owner); }

}  // namespace Engine
