/*
 * Resumes coroutines in three kinds of pass, each serving the waits of its own phase. Start and
 * Pass both go through Resume, which steps the routine and notes when its next wait began, and Due
 * uses that note to hold the wait back until a later pass. Ending a routine only sets its stopped
 * flag; Collect removes flagged entries once depth_ is back at zero, so a routine can stop itself
 * or others while it runs.
 */
#include "engine/scene/routine_scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/frame_demand.h"

namespace Engine {
namespace {

void LogFailure(const Object* owner) {
  try {
    // Rethrows the exception being handled to find its type, so this may be called only from
    // inside a catch block; elsewhere the bare throw ends the process.
    throw;
  } catch (const std::exception& error) {
    Log::Exception(error, owner);
  } catch (...) {
    Log::Exception("a routine ended with an exception of unknown type", owner);
  }
}

}  // namespace

bool RoutineHandle::Running() const {
  if (!scheduler_) return false;
  const auto* e = scheduler_->Find(id_);
  return e && !e->stopped && !e->routine.Done() && scheduler_->OwnerAlive(*e);
}

void RoutineHandle::Stop() const {
  if (!scheduler_) return;
  if (auto* e = scheduler_->Find(id_)) e->stopped = true;
  scheduler_->Collect();
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler& RoutineScheduler::Current() {
  static RoutineScheduler scheduler;
  return scheduler;
}

RoutineHandle RoutineScheduler::Start(RoutineOwner owner, Routine routine) {
  if (!routine || routine.Done()) return {};
  if (!owner.object || !owner.object->Alive() || (owner.active && !owner.active(*owner.object))) {
    Log::Error("cannot start a routine: its owner is destroyed or inactive", owner.object);
    return {};
  }
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = nextId_++;
  e.owner = Ref<const Object>(owner.object);
  e.active = owner.active;
  e.routine = std::move(routine);
  entries_.push_back(std::move(entry));
  // The entry is in the list before its first step, so a StopAll made inside that step finds it. e
  // stays valid if the step starts more routines, as the list holds pointers to entries.
  Resume(e);
  RoutineHandle handle(this, e.id);
  Collect();
  return handle;
}

void RoutineScheduler::StopAll(const Object& owner) {
  for (auto& e : entries_)
    if (e->owner.Raw() == &owner) e->stopped = true;
  Collect();
}

std::size_t RoutineScheduler::Count() const {
  return std::count_if(entries_.begin(), entries_.end(),
                       [](const auto& e) { return !e->stopped && !e->routine.Done(); });
}

void RoutineScheduler::Step(float deltaTime, float unscaledDeltaTime) {
  Pass(FramePhase::Update, deltaTime, unscaledDeltaTime);
}

void RoutineScheduler::StepFixed(float fixedDeltaTime) {
  Pass(FramePhase::FixedStep, fixedDeltaTime, fixedDeltaTime);
}

void RoutineScheduler::StepEndOfFrame() { Pass(FramePhase::EndOfFrame, 0, 0); }

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e->stopped = true;
  Collect();
}

void RoutineScheduler::ReportDemand() const {
  for (const auto& e : entries_) {
    if (e->stopped || e->routine.Done()) continue;
    // A routine inside a wait of another kind (a tween's end, say) is resumed by that.
    if (const WaitState* wait = e->routine.CurrentWait()) FrameDemand::ForWait(*wait);
  }
}

bool RoutineScheduler::OwnerAlive(const Entry& e) const {
  const Object* owner = e.owner.Get();
  return owner && (!e.active || e.active(*owner));
}

void RoutineScheduler::Pass(FramePhase phase, float deltaTime, float unscaledDeltaTime) {
  if (phase == FramePhase::FixedStep) fixed_.BeginPass();
  if (phase == FramePhase::EndOfFrame) endOfFrame_.BeginPass();
  ++depth_;
  // Routines started during the pass wait for the next one: their first step has run.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    if (!OwnerAlive(e)) {
      e.stopped = true;
      continue;
    }
    WaitState* wait = e.routine.CurrentWait();
    // A routine with no described wait is treated as waiting for Update, so the other two passes
    // skip it.
    if ((wait ? wait->phase : FramePhase::Update) != phase) continue;
    if (wait && wait->token.IsCancellationRequested()) {
      e.stopped = true;
      continue;
    }
    // Checked before Advance, so a pass that comes too early takes no time off the wait.
    if (!Due(e, phase)) continue;
    try {
      if (wait && !wait->Advance(deltaTime, unscaledDeltaTime)) continue;
    } catch (...) {
      LogFailure(e.owner.Get());
      e.stopped = true;
      continue;
    }
    Resume(e);
  }
  --depth_;
  Collect();
}

bool RoutineScheduler::Due(const Entry& e, FramePhase phase) const {
  switch (phase) {
    case FramePhase::Update:
      return frames_.Due(e.since[0]);
    case FramePhase::FixedStep:
      return fixed_.Due(e.since[1]);
    case FramePhase::EndOfFrame:
      return endOfFrame_.Due(e.since[2]);
  }
  return false;
}

void RoutineScheduler::Resume(Entry& e) {
  // Start can resume outside a pass, so the depth is counted here too. If the routine stops itself
  // then, Collect returns at depth 1 and the frame is freed by the Collect that Start makes at
  // depth 0.
  ++depth_;
  try {
    if (!e.routine.Step()) e.stopped = true;
  } catch (...) {
    LogFailure(e.owner.Get());
    e.stopped = true;
  }
  --depth_;
  NoteStart(e);
}

void RoutineScheduler::NoteStart(Entry& e) const {
  // The next wait may belong to any phase, so all three clocks are noted and Due reads the one it
  // needs.
  e.since[0] = frames_.Now();
  e.since[1] = fixed_.Now();
  e.since[2] = endOfFrame_.Now();
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
  for (const auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

void RoutineScheduler::Collect() {
  if (depth_ > 0) return;
  // Frames are released after they leave the list, as a routine's locals may start or stop
  // routines while they are destroyed.
  std::vector<std::unique_ptr<Entry>> ended;
  std::erase_if(entries_, [&](std::unique_ptr<Entry>& e) {
    if (!e->stopped) return false;
    ended.push_back(std::move(e));
    return true;
  });
  // Destructors that run here may call Collect again; they find entries_ whole, and the frames
  // being freed are in this call's own list.
  ended.clear();
}

}  // namespace Engine
