// Coroutines that wait for tweens, resumed by the scheduler.
#include <gtest/gtest.h>

#include <coroutine>
#include <exception>

#include "engine/scene/cancellation.h"
#include "engine/scene/task.h"
#include "tween_fixture.h"

namespace tween_test {
namespace {

// The smallest owning coroutine: runs at once, and its frame dies with the object.
struct Job {
  struct promise_type {
    Job get_return_object() {
      return Job{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  explicit Job(std::coroutine_handle<promise_type> h) : handle(h) {}
  Job(Job&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Job() {
    if (handle) handle.destroy();
  }
  bool Done() const { return handle.done(); }
  std::coroutine_handle<promise_type> handle;
};

Job WaitFor(Tween tween, std::string* log) {
  const bool completed = co_await tween.AwaitCompletion();
  *log += completed ? "done;" : "killed;";
}

Job WaitTwice(Tween first, Tween second, std::string* log) {
  co_await first.AwaitCompletion();
  *log += "first;";
  co_await second.AwaitCompletion();
  *log += "second;";
}

TEST_F(TweenTest, AwaitingResumesOnCompletionOrKill) {
  auto walk = Move(1, 0.5f);
  auto fade = Move(1, 1, &value);
  std::string log;
  Job a = WaitFor(walk, &log);
  Job b = WaitFor(fade, &log);
  Step(0.5f);
  EXPECT_EQ(log, "done;");
  EXPECT_TRUE(a.Done());
  fade.Kill();
  EXPECT_EQ(log, "done;killed;");
  EXPECT_TRUE(b.Done());

  // A tween already gone or complete does not wait at all.
  Job c = WaitFor(walk, &log);
  EXPECT_TRUE(c.Done());
  EXPECT_EQ(log, "done;killed;killed;");
}

TEST_F(TweenTest, AwaitingChainsAndCancelsCleanly) {
  std::string log;
  auto first = Move(1, 0.25f);
  auto second = tweens.DelayedCall(0.5f, [] {});
  Job chain = WaitTwice(first, second, &log);
  Step(0.25f);
  EXPECT_EQ(log, "first;");
  Step(0.5f);
  EXPECT_EQ(log, "first;second;");

  // A coroutine destroyed while it waits is never resumed.
  auto third = Move(1, 1);
  { Job cancelled = WaitFor(third, &log); }
  Step(1);
  EXPECT_EQ(log, "first;second;");
  // A waiter left behind by a dropped manager is not resumed either.
  auto lost = Move(1, 1);
  Job orphan = WaitFor(lost, &log);
  tweens.Reset();
  EXPECT_FALSE(orphan.Done());
}

Task<> Phases(Tween first, Tween second, std::string* log) {
  co_await first.AwaitCompletion();
  *log += "1;";
  co_await second.AwaitCompletion();
  *log += "2;";
}

TEST_F(TweenTest, TasksAwaitTweensAndEndWhenTheirTokenIsCancelled) {
  CancellationSource day;
  float light = 0;
  auto dawn = Move(1, 0.5f).SetCancellation(day.Token());
  auto noon = Move(1, 1, &light).SetCancellation(day.Token());
  std::string log;
  Phases(dawn, noon, &log).Forget();
  Step(0.5f);
  EXPECT_EQ(log, "1;");
  day.Cancel();
  Step(0.25f);  // killed where it stands; the task ends quietly
  EXPECT_FALSE(noon);
  EXPECT_FLOAT_EQ(light, 0.5f);
  EXPECT_EQ(log, "1;");
  EXPECT_EQ(Task<>::LiveCount(), 0u);
}

}  // namespace
}  // namespace tween_test
