#pragma once
// Lets a coroutine wait for a tween: `bool completed = co_await tween.AwaitCompletion();`. The
// tween's scheduler resumes the coroutine when the tween completes (true) or is killed first
// (false); a tween killed by its cancellation token throws OperationCanceled into the coroutine
// instead. Destroying a waiting coroutine withdraws its wait, so a cancelled task is never
// resumed.

#include <coroutine>
#include <memory>

namespace Engine {

namespace detail {
class TweenCore;
}

class TweenAwaiter {
 public:
  explicit TweenAwaiter(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  TweenAwaiter(const TweenAwaiter&) = delete;
  TweenAwaiter& operator=(const TweenAwaiter&) = delete;
  ~TweenAwaiter();

  // No wait for a tween that is gone or already complete.
  bool await_ready() noexcept;
  void await_suspend(std::coroutine_handle<> handle);
  bool await_resume() const;
  // Lets the engine's tasks take this awaiter as it is.
  void TaskAwaitable() {}

 private:
  friend class detail::TweenCore;
  // Called by the tween once; the wait is then no longer registered.
  void Resume(bool completed, bool canceled);
  // Called by a tween that is destroyed while waited on: the coroutine is left to its owner.
  void Detach() { registered_ = false; }

  std::weak_ptr<detail::TweenCore> core_;
  std::coroutine_handle<> handle_;
  bool registered_ = false;
  bool completed_ = false;
  bool canceled_ = false;
};

}  // namespace Engine
