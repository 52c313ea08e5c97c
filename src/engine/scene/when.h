#pragma once
// Joins of tasks: WhenAll ends when every task has ended, WhenAny when the first one has. All
// the tasks start when the join is awaited. WhenAny answers the index of the first task to end;
// the others are ended at their current waits when the join's frame goes, as if destroyed with
// their owner. An exception from a joined task is rethrown by the join: WhenAll rethrows the
// first one after every task has ended, WhenAny the winner's.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <vector>

#include "engine/scene/task.h"

namespace Engine {

Task<> WhenAll(std::vector<Task<>> tasks);
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

template <class... More>
requires(std::same_as<More, Task<>>&&...) Task<> WhenAll(Task<> first, Task<> second,
                                                         More... more) {
  std::vector<Task<>> tasks;
  tasks.push_back(std::move(first));
  tasks.push_back(std::move(second));
  (tasks.push_back(std::move(more)), ...);
  return WhenAll(std::move(tasks));
}

template <class... More>
requires(std::same_as<More, Task<>>&&...) Task<std::size_t> WhenAny(Task<> first, Task<> second,
                                                                    More... more) {
  std::vector<Task<>> tasks;
  tasks.push_back(std::move(first));
  tasks.push_back(std::move(second));
  (tasks.push_back(std::move(more)), ...);
  return WhenAny(std::move(tasks));
}

namespace Detail {

struct JoinState {
  std::size_t remaining = 0;
  std::size_t first = 0;
  bool any = false;
  bool starting = false;  // children are being started inside await_suspend
  bool done = false;      // the join's result is known
  std::exception_ptr error;
  std::coroutine_handle<> waiter;
};

// The awaiter of a join. It owns one small frame per child, which awaits the child and reports
// to the state when it ends.
class Join {
 public:
  Join(std::vector<Task<>> tasks, bool any);
  Join(const Join&) = delete;
  ~Join();

  void TaskAwaitable() {}
  bool await_ready() const { return tasks_.empty(); }
  bool await_suspend(std::coroutine_handle<> waiter);
  std::size_t await_resume();

 private:
  std::vector<Task<>> tasks_;
  std::vector<std::coroutine_handle<>> children_;
  JoinState state_;
};

}  // namespace Detail

}  // namespace Engine
