#pragma once
// Tasks: coroutines that run over frames and can return a value, resumed by the task scheduler.
// A task starts when another task awaits it or when Forget() hands it to the scheduler. A
// forgotten task ends with its owner, when it has one, and a wait on a cancelled token throws
// OperationCanceled into it, which ends it quietly unless it catches it. Any other exception
// that escapes a forgotten task is logged. Tasks take their arguments by value: a capturing
// lambda must never be a task.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/scene/task_scheduler.h"

namespace Engine {

template <class T = void>
class Task;

namespace Detail {

class TaskPromiseBase {
 public:
  TaskPromiseBase();
  ~TaskPromiseBase();
  TaskPromiseBase(const TaskPromiseBase&) = delete;

  std::suspend_always initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  // Tasks run in the update pass only, so the waits for the other passes are not offered.
  template <class W>
  requires requires(const W& w) {
    WaitState::From(w);
  } &&(!std::same_as<W, WaitFixedStep> && !std::same_as<W, WaitEndOfFrame>)TaskWait
      await_transform(const W& w) {
    return TaskWait(WaitState::From(w));
  }
  template <class W>
  TaskWait await_transform(const TryWait<W>& w) {
    return TaskWait(WaitState::From(w.wait), false);
  }
  template <class U>
  auto await_transform(Task<U>&& task);
  template <class U>
  auto await_transform(Task<U>& task);
  // Awaiters made for tasks elsewhere, such as the joins of WhenAll and WhenAny.
  template <class A>
  requires requires(A& a) { a.TaskAwaitable(); }
  auto await_transform(A&& awaiter) {
    // Passed on by pointer: the awaiter stays where it is while the task is suspended.
    struct Forward {
      std::remove_reference_t<A>* a;
      bool await_ready() { return a->await_ready(); }
      auto await_suspend(std::coroutine_handle<> h) { return a->await_suspend(h); }
      auto await_resume() { return a->await_resume(); }
    };
    return Forward{&awaiter};
  }

  // Called at the end of a forgotten task: logs what escaped it.
  void ReportEnd() noexcept;

  std::coroutine_handle<> continuation;  // the task awaiting this one
  std::coroutine_handle<> frame;         // its own frame, once forgotten
  std::exception_ptr error;
  bool forgotten = false;
  Ref<const Object> context;  // names the task in the log
  bool hasContext = false;
};

struct TaskFinal {
  bool await_ready() noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    TaskPromiseBase& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.forgotten) {
      p.ReportEnd();
      h.destroy();  // nobody holds a forgotten task, so its frame ends with it
    }
    return std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

template <class T>
struct TaskResult {
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() {
    if (!value) throw std::logic_error("the task's result was taken already");
    return std::move(*std::exchange(value, std::nullopt));
  }
};
template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

template <class T>
struct TaskPromise : TaskPromiseBase, TaskResult<T> {
  Task<T> get_return_object();
  TaskFinal final_suspend() noexcept { return {}; }
};

}  // namespace Detail

template <class T>
class Task {
 public:
  using promise_type = Detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() {
    if (handle_) handle_.destroy();
  }

  // Runs the task at once up to its first wait and hands its frame to the scheduler, which
  // releases it when the task ends. With an owner, the task also ends once the owner is
  // destroyed: its frame is released at the next step, in the middle of its wait, so only its
  // locals' destructors run. The owner names the task when an exception is logged.
  void Forget(const Object* owner = nullptr) {
    if (!handle_ || handle_.done()) return;
    Handle h = std::exchange(handle_, {});
    h.promise().forgotten = true;
    h.promise().frame = h;
    h.promise().hasContext = owner != nullptr;
    h.promise().context = Ref<const Object>(owner);
    TaskScheduler::Current().Adopt(h, owner);
    h.resume();
  }

  bool Done() const { return !handle_ || handle_.done(); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Task frames alive in the process, forgotten, awaited or merely held.
  static std::size_t LiveCount();

 private:
  friend struct Detail::TaskPromise<T>;
  friend class Detail::TaskPromiseBase;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

std::size_t LiveTaskCount();
template <class T>
std::size_t Task<T>::LiveCount() {
  return LiveTaskCount();
}

namespace Detail {

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

// Awaiting a task starts it, or takes its result when it has ended already.
template <class U>
struct TaskAwaiter {
  std::coroutine_handle<TaskPromise<U>> child;
  bool await_ready() const { return !child || child.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> waiter) {
    child.promise().continuation = waiter;
    return child;
  }
  U await_resume() {
    if (!child) throw std::logic_error("awaited an empty task");
    if (child.promise().error) std::rethrow_exception(std::exchange(child.promise().error, {}));
    return child.promise().Take();
  }
};

template <class U>
auto TaskPromiseBase::await_transform(Task<U>&& task) {
  return TaskAwaiter<U>{task.handle_};
}
template <class U>
auto TaskPromiseBase::await_transform(Task<U>& task) {
  return TaskAwaiter<U>{task.handle_};
}

}  // namespace Detail

}  // namespace Engine
