#pragma once
// Resumes tasks whose waits have ended, once per frame. A task waits on a Delay, DelayFrames,
// NextFrame, WaitUntil or WaitWhile; when the wait's token is cancelled the wait throws
// OperationCanceled into the task at the next step, so the task unwinds through its own code.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/wait.h"

namespace Engine {

class TaskScheduler;

// The awaiter behind a task's waits. It lives in the waiting task's frame and leaves the
// scheduler's list when it is destroyed, so a frame destroyed in the middle of a wait is safe.
class TaskWait {
 public:
  explicit TaskWait(WaitState state, bool throwOnCancel = true)
      : state_(std::move(state)), throwOnCancel_(throwOnCancel) {}
  TaskWait(TaskWait&& other) noexcept;
  TaskWait(const TaskWait&) = delete;
  ~TaskWait();

  bool await_ready();
  void await_suspend(std::coroutine_handle<> waiter);
  // Throws OperationCanceled on a cancelled token; the quiet form answers false instead.
  bool await_resume();

 private:
  friend class TaskScheduler;
  WaitState state_;
  bool throwOnCancel_;
  bool canceled_ = false;
  std::exception_ptr error_;  // from the wait's own test
  std::coroutine_handle<> waiter_;
  TaskScheduler* scheduler_ = nullptr;  // set while listed
  std::uint64_t since_ = 0;
};

// co_await Try(Delay(1, token)) answers true when the wait ran out and false when it was
// cancelled, instead of throwing.
template <class W>
struct TryWait {
  explicit TryWait(W w) : wait(std::move(w)) {}
  W wait;
};
template <class W>
TryWait<W> Try(W wait) {
  return TryWait<W>(std::move(wait));
}

// The frame loop runs one, Current(); every task's wait registers with it.
class TaskScheduler {
 public:
  TaskScheduler() = default;
  TaskScheduler(const TaskScheduler&) = delete;
  ~TaskScheduler();

  // Resumes every task whose wait ended in this frame or whose token was cancelled.
  void Step(float deltaTime, float unscaledDeltaTime);
  // Marks the end of a frame, after everything in it: waits begun before the mark may end in
  // the next step, those begun after it a frame later.
  void EndFrame() { frames_.EndFrame(); }
  // Destroys the frames of forgotten tasks at their current waits; for tests and shutdown.
  void Clear();

  std::size_t WaitingCount() const;
  // Tells the frame demand what the waiting tasks need next.
  void ReportDemand() const;
  // Forgotten tasks that have not finished yet.
  std::size_t ForgottenCount() const { return forgotten_.size(); }

  static TaskScheduler& Current();

  // Used by forgotten tasks only: the scheduler owns their frames until they finish, or until
  // their owner, when they have one, is destroyed.
  void Adopt(std::coroutine_handle<> frame, const Object* owner);
  void Release(std::coroutine_handle<> frame);

 private:
  friend class TaskWait;
  void Add(TaskWait* wait);
  void Remove(TaskWait* wait);

  std::vector<TaskWait*> waiting_;  // null where a wait left during a step
  struct Forgotten {
    std::coroutine_handle<> frame;
    Ref<const Object> owner;
    bool owned = false;
  };
  void EndOrphans();

  std::vector<Forgotten> forgotten_;
  FrameGate frames_;
  bool stepping_ = false;
};

}  // namespace Engine
