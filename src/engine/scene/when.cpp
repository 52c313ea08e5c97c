#include "engine/scene/when.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace Engine::Detail {
namespace {

// One child of a join: its frame awaits the child task, and its end tells the join.
struct JoinedTask {
  struct promise_type : TaskPromiseBase {
    JoinState* state = nullptr;
    std::size_t index = 0;

    JoinedTask get_return_object() {
      return {std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    void return_void() {}
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          promise_type& p = h.promise();
          JoinState& s = *p.state;
          s.remaining -= 1;
          if (s.done) {
            p.ReportEnd();  // a task that lost a WhenAny still has its failure logged
            return std::noop_coroutine();
          }
          if (s.any || s.remaining == 0) {
            s.done = true;
            s.first = p.index;
          }
          if (p.error && (s.any || !s.error)) s.error = std::exchange(p.error, nullptr);
          // While the join is starting its children, the waiter has not suspended yet.
          return s.done && !s.starting ? s.waiter : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Final{};
    }
  };
  std::coroutine_handle<promise_type> handle;
};

JoinedTask RunJoined(Task<> child) { co_await std::move(child); }

}  // namespace

Join::Join(std::vector<Task<>> tasks, bool any) : tasks_(std::move(tasks)) {
  state_.any = any;
  if (any && tasks_.empty()) throw std::invalid_argument("WhenAny needs at least one task");
}

Join::~Join() {
  for (std::coroutine_handle<> child : children_) child.destroy();
}

bool Join::await_suspend(std::coroutine_handle<> waiter) {
  state_.waiter = waiter;
  state_.remaining = tasks_.size();
  state_.starting = true;
  for (std::size_t i = 0; i < tasks_.size() && !(state_.any && state_.done); ++i) {
    auto handle = RunJoined(std::move(tasks_[i])).handle;
    handle.promise().state = &state_;
    handle.promise().index = i;
    children_.push_back(handle);
    handle.resume();
  }
  state_.starting = false;
  return !state_.done;  // everything ended during the start: go on without suspending
}

std::size_t Join::await_resume() {
  if (state_.error) std::rethrow_exception(std::exchange(state_.error, nullptr));
  return state_.first;
}

}  // namespace Engine::Detail

namespace Engine {

// The join is a named local: it must keep its place in the frame while the children run.
Task<> WhenAll(std::vector<Task<>> tasks) {
  Detail::Join join(std::move(tasks), false);
  co_await join;
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
  Detail::Join join(std::move(tasks), true);
  co_return co_await join;
}

}  // namespace Engine
