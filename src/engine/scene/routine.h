#pragma once
// Routines: coroutines that a component runs over several frames. Inside one, co_await a wait
// (NextFrame{}, WaitSeconds{s}, WaitUntil{pred}, any WaitCondition) or another Routine, which then
// runs nested until it ends. A host may advance a routine itself with Step(); the routine
// scheduler instead honours what the routine waits for, and ends the routine when the token of
// its wait is cancelled. Routines take their arguments by value: never make a capturing lambda
// a routine, as its captures die before the routine does.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/scene/wait.h"

namespace Engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Runs the innermost routine up to its next co_await, whatever it waits for. Returns false
  // once the routine has finished. An exception that ended the routine is rethrown here, once.
  bool Step();
  bool Done() const { return !handle_ || handle_.done(); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // What the innermost routine waits for; null before the first step, after the end, and
  // between steps of a wait that is not described by a WaitState.
  WaitState* CurrentWait() const;

  // Routine frames alive in the process, for statistics and leak checks.
  static std::size_t LiveCount();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Innermost() const;

  Handle handle_;
};

struct Routine::promise_type {
  promise_type();
  ~promise_type();
  promise_type(const promise_type&) = delete;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    struct Final {
      bool await_ready() noexcept { return false; }
      // A nested routine hands control back to the routine that awaited it.
      std::coroutine_handle<> await_suspend(Handle h) noexcept {
        std::coroutine_handle<> parent = h.promise().parent;
        return parent ? parent : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    return Final{};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  struct WaitAwaiter {
    WaitState state;
    promise_type* self = nullptr;
    bool await_ready() const { return state.Immediate(); }
    void await_suspend(Handle h) {
      self = &h.promise();
      self->wait = &state;
    }
    void await_resume() {
      if (self) self->wait = nullptr;
    }
  };

  struct NestedAwaiter {
    Routine& child;
    promise_type* self = nullptr;
    bool await_ready() const { return child.Done(); }
    std::coroutine_handle<> await_suspend(Handle h) {
      self = &h.promise();
      self->child = &child.handle_.promise();
      child.handle_.promise().parent = h;
      return child.handle_;  // the nested routine's first step runs at once
    }
    void await_resume() {
      if (self) self->child = nullptr;
      if (child.handle_ && child.handle_.promise().error)
        std::rethrow_exception(std::exchange(child.handle_.promise().error, nullptr));
    }
  };

  template <class W>
  requires requires(const W& w) { WaitState::From(w); }
  WaitAwaiter await_transform(const W& w) { return WaitAwaiter{WaitState::From(w)}; }
  template <class W>
  requires std::derived_from<std::remove_cvref_t<W>, WaitCondition> WaitAwaiter
  await_transform(W&& w) {
    return WaitAwaiter{WaitState::From(static_cast<WaitCondition&>(w))};
  }
  NestedAwaiter await_transform(Routine& child) { return NestedAwaiter{child}; }
  NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter{child}; }

  WaitState* wait = nullptr;       // the wait it is suspended on, if any
  promise_type* child = nullptr;   // the nested routine it waits for, if any
  std::coroutine_handle<> parent;  // the routine waiting for this one, if nested
  std::exception_ptr error;        // what ended it, until someone takes it
};

}  // namespace Engine
