/*
 * Runs coroutine tasks on the scheduler and checks when they resume, what they return and how they
 * end. Most tests start a task with Forget, push time forward by hand through Tasks::Frame, and
 * read strings and counters that the task writes through pointers. A wait begun between frames
 * does not count the first frame stepped after it, which explains most of the frame counts here.
 * The last test leaves the stepping to the real frame loop, to check a wait that begins after the
 * task pass.
 */
#include "engine/scene/task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/cancellation.h"
#include "engine/scene/destroy.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/when.h"
#include "scheduler_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;

// An owner outside any scene. Destroy marks it as destroyed while the C++ object stays valid, so a
// test can end the owner and still hold it. The name is what the log shows as context.
struct FakeOwner : Object {
  explicit FakeOwner(std::string name = "owner") { SetName(std::move(name)); }
  void Destroy() { MarkDestroyed(); }
};

// Counts the release of a coroutine's locals, whether the body finished, threw or was destroyed at
// a wait. The counter must outlive the task.
struct Guard {
  int* released;
  ~Guard() { ++*released; }
};

// Every test leaves no task behind, and sees the error lines it caused.
class Tasks : public testing::Test {
 protected:
  // Counts tasks against a baseline taken here, so tasks alive before the test do not disturb the
  // check in TearDown.
  void SetUp() override {
    before_ = LiveTaskCount();
    sink_ = Log::AddSink([this](const LogEntry& e) {
      if (e.level >= LogLevel::Error) errors.push_back(e.message + " @" + e.context);
    });
  }
  // Clear comes before the counts so that tasks still waiting are gone. The test's own locals have
  // ended by now, so a test must itself finish any task whose Guard points to one of them. The
  // sink captures this fixture and has to be removed before the fixture dies.
  void TearDown() override {
    TaskScheduler::Current().Clear();
    Log::RemoveSink(sink_);
    EXPECT_EQ(LiveTaskCount(), before_);
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
  }
  // One frame of the loop; a time scale of 0 is a game delta of 0.
  static void Frame(float dt = 0.25f, float unscaled = 0.25f) {
    TaskScheduler::Current().Step(dt, unscaled);
    TaskScheduler::Current().EndFrame();
  }

  std::vector<std::string> errors;

 private:
  std::size_t before_ = 0;
  Log::SinkId sink_ = 0;
};

// The wait and the tag are taken by value, so they live in the coroutine frame across the
// suspension; out is a plain pointer and must outlive the task.
Task<> Mark(Delay wait, std::string* out, std::string tag) {
  co_await wait;
  *out += tag;
}

TEST_F(Tasks, DelaysFollowGameOrRealTime) {
  std::string out;
  Mark(Delay(0.5f), &out, "g").Forget();
  // The third argument makes this delay follow unscaled time. After the starting frame it needs
  // two steps of 0.25, which the two frames with a game delta of 0 supply.
  Mark(Delay(0.5f, {}, true), &out, "r").Forget();
  Frame();  // the frame they start in
  Frame(0, 0.25f);
  Frame(0, 0.25f);
  EXPECT_EQ(out, "r");  // time scale 0 holds the game-time delay
  Frame(0, 0.25f);
  EXPECT_EQ(out, "r");
  // Game time moves again: two steps of 0.25 make up the 0.5 that the other delay has been waiting
  // for.
  Frame();
  Frame();
  EXPECT_EQ(out, "rg");
  EXPECT_EQ(TaskScheduler::Current().ForgottenCount(), 0u);
}

Task<int> Add(int a, int b) {
  co_await DelayFrames(2);
  co_return a + b;
}

Task<int> Instant(int v) { co_return v; }

Task<> Sum(int* out) {
  int first = co_await Add(1, 2);
  int second = co_await Instant(10);  // ends without a wait: no frame passes
  co_await NextFrame();
  *out = first + second;
}

Task<> SetAtOnce(int* out) {
  *out = 1;
  co_return;
}

TEST_F(Tasks, AwaitedTasksReturnValues) {
  int out = 0;
  Sum(&out).Forget();
  EXPECT_EQ(TaskScheduler::Current().ForgottenCount(), 1u);
  // Frame 1 is the one Add starts in, and frames 2 and 3 serve its DelayFrames(2). Sum then takes
  // 10 from Instant in frame 3 and begins NextFrame, so the total of 13 appears in frame 4.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(out, 0);
  Frame();
  EXPECT_EQ(out, 13);
  EXPECT_EQ(TaskScheduler::Current().ForgottenCount(), 0u);

  // A task that never waits runs to its end inside Forget.
  int quick = 0;
  SetAtOnce(&quick).Forget();
  EXPECT_EQ(quick, 1);
  EXPECT_EQ(TaskScheduler::Current().ForgottenCount(), 0u);
}

// The loop has no exit of its own: it ends when a cancelled wait throws out of it, or when its
// frame is destroyed. Both run the destructor of Guard.
Task<> Loop(CancellationToken token, int* ticks, int* released) {
  Guard g{released};
  for (;;) {
    co_await Delay(1, token);
    ++*ticks;
  }
}

TEST_F(Tasks, CancellingInTheMiddleOfADelayEndsTheTaskQuietly) {
  CancellationSource source;
  int ticks = 0, released = 0;
  Loop(source.Token(), &ticks, &released).Forget();
  // Frame 1 is the starting frame, frames 2 and 3 make the first second, 4 and 5 the next, and
  // frame 6 adds half of a third.
  for (int i = 0; i < 6; ++i) Frame(0.5f, 0.5f);
  EXPECT_EQ(ticks, 2);  // and half way into the third second
  source.Cancel();
  EXPECT_EQ(released, 0);  // noticed at the next step, not inside Cancel
  Frame(0.5f, 0.5f);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(errors.empty());

  // A new source is not touched by the old one's cancellation.
  CancellationSource next;
  // The same counters go on: ticks from 2 to 3, released from 1 to 2.
  Loop(next.Token(), &ticks, &released).Forget();
  Frame(1, 1);
  Frame(1, 1);
  EXPECT_EQ(ticks, 3);
  next.Cancel();
  Frame();
  EXPECT_EQ(released, 2);
}

Task<> CancelsItself(CancellationSource source, std::string* out) {
  *out += "a";
  // Cancelled before either wait begins. Try turns the cancellation into false, so the task goes
  // on and adds "f"; the bare wait after it throws, which ends the task inside Forget, before any
  // frame is stepped.
  source.Cancel();
  *out += co_await Try(Delay(1, source.Token())) ? "t" : "f";  // answers at once
  co_await NextFrame(source.Token());                          // throws at once
  *out += "never";
}

Task<> KillsItsOwner(FakeOwner* owner, std::string* out) {
  CancellationSource source = CancellationSource::ForObject(*owner);
  co_await NextFrame(source.Token());
  *out += "b";
  // The source watches the owner, so marking it destroyed cancels the token while the task is
  // running. The next wait throws, and "b" is the last text added.
  owner->Destroy();
  co_await NextFrame(source.Token());
  *out += "never";
}

TEST_F(Tasks, TaskMayCancelItsOwnSourceOrDestroyItsOwner) {
  std::string out;
  CancelsItself(CancellationSource(), &out).Forget();
  EXPECT_EQ(out, "af");
  FakeOwner owner;
  KillsItsOwner(&owner, &out).Forget();
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(out, "afb");
  EXPECT_EQ(TaskScheduler::Current().ForgottenCount(), 0u);
  EXPECT_TRUE(errors.empty());
}

TEST(Cancellation, LinkedSourcesAndWatchedObjects) {
  CancellationSource day, view;
  CancellationSource both = CancellationSource::CreateLinked({day.Token(), view.Token()});
  EXPECT_FALSE(both.IsCancellationRequested());
  view.Cancel();
  EXPECT_TRUE(both.Token().IsCancellationRequested());
  EXPECT_FALSE(day.IsCancellationRequested());  // a link only looks one way
  EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
  EXPECT_THROW(both.Token().ThrowIfCancellationRequested(), OperationCanceled);

  auto owner = std::make_unique<FakeOwner>();
  // The source is a temporary that is gone after this statement; the token alone must still notice
  // the end of the owner.
  CancellationToken token = CancellationSource::ForObject(*owner).Token();
  EXPECT_FALSE(token.IsCancellationRequested());
  owner.reset();
  EXPECT_TRUE(token.IsCancellationRequested());
}

// The message is held by value because it is used after the wait, when the caller's string may be
// gone.
Task<> Throws(std::string message, int frames) {
  co_await DelayFrames(frames);
  throw std::runtime_error(message);
}

// The Guard is built before the wait, so released also grows when the task is ended while waiting;
// out grows just when the delay runs out.
Task<> Waits(float seconds, std::string* out, std::string tag, int* released) {
  Guard g{released};
  co_await Delay(seconds);
  *out += tag;
}

Task<> JoinAll(std::vector<Task<>> tasks, std::string* out) {
  try {
    co_await WhenAll(std::move(tasks));
    *out += "|all";
  } catch (const std::exception& e) {
    *out += std::string("|") + e.what();
  }
}

// The answer is the position in the vector passed in, counted from 0.
Task<> JoinAny(std::vector<Task<>> tasks, std::string* out) {
  std::size_t first = co_await WhenAny(std::move(tasks));
  *out += "|" + std::to_string(first);
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndRethrowsTheFirstFailure) {
  std::string out;
  int released = 0;
  std::vector<Task<>> tasks;
  tasks.push_back(Waits(1, &out, "b", &released));
  tasks.push_back(Waits(0.5f, &out, "a", &released));
  tasks.push_back(Throws("boom", 1));
  tasks.push_back(Waits(1.5f, &out, "c", &released));
  JoinAll(std::move(tasks), &out).Forget();
  // "boom" is thrown in frame 2, "a" ends in frame 3, "b" in frame 5 and "c" in frame 7. The join
  // holds the failure back until the last of them, so "|boom" comes after "c".
  for (int i = 0; i < 7; ++i) Frame();
  EXPECT_EQ(out, "abc|boom");
  EXPECT_EQ(released, 3);

  // An empty join ends at once.
  out.clear();
  JoinAll({}, &out).Forget();
  EXPECT_EQ(out, "|all");
}

TEST_F(Tasks, WhenAnyAnswersTheFirstAndEndsTheOthers) {
  std::string out;
  int released = 0;
  std::vector<Task<>> tasks;
  tasks.push_back(Waits(1, &out, "b", &released));
  tasks.push_back(Waits(0.5f, &out, "a", &released));
  tasks.push_back(Waits(2, &out, "c", &released));
  JoinAny(std::move(tasks), &out).Forget();
  // The 0.5 second task ends in frame 3, two steps after the starting frame; it stands at index 1.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(out, "a|1");
  EXPECT_EQ(released, 3);  // the others were ended at their waits
  EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
}

TEST_F(Tasks, EscapingExceptionsAreLoggedAndNeverReachTheLoop) {
  for (const char* message : {"first", "second"}) TestSupport::ExpectLogError(message);
  FakeOwner view("view");
  Throws("first", 1).Forget(&view);
  Throws("second", 1).Forget();
  Frame();
  EXPECT_NO_THROW(Frame());
  // The text after the @ is the name of the owner given to Forget, and is empty for a task without
  // one.
  EXPECT_EQ(errors, (std::vector<std::string>{"first @view", "second @"}));
}

TEST_F(Tasks, ForgottenTaskEndsWithItsOwner) {
  FakeOwner owner;
  int ticks = 0, released = 0;
  // The default token is never cancelled, so the end of the owner is what must stop this loop.
  Loop({}, &ticks, &released).Forget(&owner);
  Throws("never thrown", 5).Forget(&owner);
  Frame(1, 1);
  Frame(1, 1);
  EXPECT_EQ(ticks, 1);
  owner.Destroy();
  // The second delay would run out in this very frame. ticks stays at 1, so the owner is checked
  // before the task is resumed.
  Frame(1, 1);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(TaskScheduler::Current().ForgottenCount(), 0u);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Tasks, ClearReleasesWaitingTasks) {
  std::string out;
  int released = 0;
  std::vector<Task<>> tasks;
  tasks.push_back(Waits(5, &out, "a", &released));
  tasks.push_back(Waits(5, &out, "b", &released));
  JoinAll(std::move(tasks), &out).Forget();
  Mark(Delay(5), &out, "c").Forget();
  Frame();
  // The two Waits and the Mark are counted; JoinAll is suspended on its tasks, not on the
  // scheduler, and adds nothing.
  EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 3u);
  TaskScheduler::Current().Clear();
  // The frames are destroyed where they wait and not resumed: both Guards ran, yet no tag was
  // written.
  EXPECT_EQ(released, 2);
  EXPECT_EQ(out, "");
}

}  // namespace

namespace {

using namespace Engine;

using FrameLoopTasks = SceneTesting::SchedulerTest;

Task<> NoteFrames(CancellationToken token, std::vector<long>* frames) {
  for (;;) {
    frames->push_back(Time::FrameCount());
    co_await NextFrame(token);
  }
}

// Starts its task late in the frame, after the task pass, under a token that its own
// destruction cancels.
struct LateStarter : Component {
  std::vector<long>* frames = nullptr;
  bool started = false;
  // The flag keeps this to one task, as the method runs again in later frames.
  void OnLateUpdate() override {
    if (started) return;
    started = true;
    NoteFrames(CancellationSource::ForComponent(*this).Token(), frames).Forget(this);
  }
};

TEST_F(FrameLoopTasks, WaitBegunLateInAFrameEndsInTheNextAndTheOwnersEndCancelsIt) {
  std::vector<long> frames;
  SceneObject& object = SceneObject::Create("starter");
  object.AddComponent<LateStarter>().frames = &frames;
  FrameLoop::RunFrames(3);
  // Frame one records its number in the late update, and the next two frames add one entry each. A
  // wait that skipped the frame after a late start would leave just two.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], frames[0] + 1);
  EXPECT_EQ(frames[2], frames[0] + 2);

  Destroy(&object);
  FrameLoop::RunFrames(2);
  EXPECT_EQ(frames.size(), 4u);  // it ran in the frame of the destroy, then ended
  EXPECT_EQ(Schedulers::Count().forgottenTasks, 0u);
}

}  // namespace
