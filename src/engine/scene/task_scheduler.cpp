/*
 * Keeps two lists: the waits of suspended tasks, by address, and the frames of forgotten tasks. A
 * wait that is not ready at once is listed by await_suspend; a later Step finds it ended or
 * cancelled, unlists it and resumes the task, whose await_resume delivers the outcome. Step begins
 * by destroying the forgotten tasks whose owner is gone.
 */
#include "engine/scene/task_scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/frame_demand.h"

namespace Engine {

// Moves only the condition, not the registration: the list holds addresses, so a wait may be moved
// only before it is suspended.
TaskWait::TaskWait(TaskWait&& other) noexcept
    : state_(std::move(other.state_)), throwOnCancel_(other.throwOnCancel_) {}

TaskWait::~TaskWait() {
  if (scheduler_) scheduler_->Remove(this);
}

bool TaskWait::await_ready() {
  // A token cancelled beforehand skips the suspension, and await_resume reports it straight away.
  canceled_ = state_.token.IsCancellationRequested();
  return canceled_ || state_.Immediate();
}

void TaskWait::await_suspend(std::coroutine_handle<> waiter) {
  waiter_ = waiter;
  TaskScheduler::Current().Add(this);
}

bool TaskWait::await_resume() {
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  if (canceled_ && throwOnCancel_) throw OperationCanceled();
  return !canceled_;
}

TaskScheduler::~TaskScheduler() { Clear(); }

TaskScheduler& TaskScheduler::Current() {
  static TaskScheduler scheduler;
  return scheduler;
}

void TaskScheduler::Add(TaskWait* wait) {
  wait->scheduler_ = this;
  wait->since_ = frames_.Now();
  waiting_.push_back(wait);
}

void TaskScheduler::Remove(TaskWait* wait) {
  auto it = std::find(waiting_.begin(), waiting_.end(), wait);
  if (it == waiting_.end()) return;
  // Step is walking the list by index, so the slot is only blanked; Step drops the blanks when it
  // is done.
  if (stepping_)
    *it = nullptr;
  else
    waiting_.erase(it);
  wait->scheduler_ = nullptr;
}

void TaskScheduler::Adopt(std::coroutine_handle<> frame, const Object* owner) {
  forgotten_.push_back(Forgotten{frame, Ref<const Object>(owner), owner != nullptr});
}

void TaskScheduler::Release(std::coroutine_handle<> frame) {
  // Finds nothing when EndOrphans or Clear destroys the frame, since both take it off the list
  // first.
  auto it = std::find_if(forgotten_.begin(), forgotten_.end(),
                         [frame](const Forgotten& f) { return f.frame == frame; });
  if (it != forgotten_.end()) forgotten_.erase(it);
}

void TaskScheduler::EndOrphans() {
  std::vector<std::coroutine_handle<>> orphans;
  std::erase_if(forgotten_, [&](const Forgotten& f) {
    // The flag tells a task that never had an owner, which stays, from one whose owner has died.
    if (!f.owned || f.owner) return false;
    orphans.push_back(f.frame);
    return true;
  });
  // Out of the list first: the frames' locals may forget new tasks as they are destroyed.
  for (std::coroutine_handle<> frame : orphans) frame.destroy();
}

std::size_t TaskScheduler::WaitingCount() const {
  return std::count_if(waiting_.begin(), waiting_.end(), [](TaskWait* w) { return w; });
}

void TaskScheduler::Step(float deltaTime, float unscaledDeltaTime) {
  if (stepping_) throw std::logic_error("TaskScheduler::Step called from inside a task");
  EndOrphans();
  stepping_ = true;
  // Waits that begin during the step are listed after `count` and wait for the next one.
  const std::size_t count = waiting_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TaskWait* wait = waiting_[i];
    if (!wait) continue;
    // Cancellation is tested before the frame gate, so it can end even a wait that is not due yet.
    bool end = wait->state_.token.IsCancellationRequested();
    if (end) {
      wait->canceled_ = true;
    } else if (frames_.Due(wait->since_)) {
      try {
        end = wait->state_.Advance(deltaTime, unscaledDeltaTime);
      } catch (...) {
        // Kept for await_resume to rethrow, so a failing wait condition surfaces inside the task
        // that waits on it and the other waits still get their turn.
        wait->error_ = std::current_exception();
        end = true;
      }
    }
    if (!end) continue;
    // Unlist first: resuming may end the task and destroy the wait with its frame.
    waiting_[i] = nullptr;
    wait->scheduler_ = nullptr;
    wait->waiter_.resume();
  }
  std::erase(waiting_, nullptr);
  stepping_ = false;
}

void TaskScheduler::ReportDemand() const {
  for (const TaskWait* wait : waiting_)
    if (wait) FrameDemand::ForWait(wait->state_);
}

void TaskScheduler::Clear() {
  while (!forgotten_.empty()) {
    // Each destroyed frame calls Release, which would change the list during the walk, so the walk
    // uses a copy. The outer loop catches tasks forgotten by the locals being destroyed.
    std::vector<Forgotten> frames = std::move(forgotten_);
    forgotten_.clear();
    for (const Forgotten& f : frames) f.frame.destroy();
  }
}

}  // namespace Engine
