// The session in the test's own process, off screen: the order in which a run ends, the pause
// that minimising is, and the first scene of the build list.
#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>
#include <filesystem>
#include "app/runtime/session.h"

#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/quit_signal.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace {

using Mirou::Runtime::Session;
using Mirou::Runtime::SessionOptions;

// Shared by all probes and only ever appended to, so its order is the order of the calls. What
// TearDown adds comes after a test's checks, and SetUp clears it for the next test.
std::vector<std::string> moments;

class Probe : public Engine::Component {
 public:
  void OnPause(bool paused) override { moments.push_back(paused ? "pause" : "resume"); }
  void OnQuit() override { moments.push_back("quit"); }
  void OnDestroy() override { moments.push_back("destroy"); }
};

// Keeps a last word in the preferences as the run ends, as a game records where the player was.
class LastWord : public Engine::Component {
 public:
  // Written this late on purpose of the saving test: the value reaches the file only if the
  // preferences are saved after components have heard of the quit.
  void OnQuit() override { Engine::Preferences::SetInt("lastWord", 7); }
};

SessionOptions Offscreen() {
  SessionOptions options;
  options.video = Engine::VideoMode::Offscreen;
  options.size = {90, 160};
  options.virtualClock = true;
  options.sound = false;
  return options;
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    moments.clear();
    // The quit request belongs to the process and not to a session, so one left by an earlier test
    // would end this run at its first frame.
    Engine::QuitSignal::Clear();
    session_ = std::make_unique<Session>(Offscreen());
    Engine::SceneManager::AddScene("Probe", [](Engine::Scene& scene) {
      Engine::SceneObject::Create("Probe", &scene).AddComponent<Probe>();
    });
    session_->LoadFirstScene();
  }
  void TearDown() override { session_.reset(); }

  std::unique_ptr<Session> session_;
};

TEST_F(SessionTest, EndingTheRunQuitsFirstThenTearsDown) {
  session_->RunFrame(false);
  EXPECT_FALSE(session_->QuitRequested());
  // Ending the session inside the test lets the teardown be checked; TearDown's own reset then
  // finds an empty pointer and does nothing.
  session_.reset();
  EXPECT_EQ(moments, (std::vector<std::string>{"quit", "destroy"}));
}

TEST_F(SessionTest, ASignalBecomesAQuitThatReachesComponentsOnce) {
  Engine::QuitSignal::Request();
  session_->RunFrame(false);
  EXPECT_TRUE(session_->QuitRequested());
  EXPECT_TRUE(Engine::FrameLoop::QuitRequested());
  session_.reset();
  // One "quit" only, although the run was first asked to quit and then ended.
  EXPECT_EQ(moments, (std::vector<std::string>{"quit", "destroy"}));
  Engine::QuitSignal::Clear();
}

TEST_F(SessionTest, AHangUpQuitsAsATerminationDoes) {
  // A handler must be in place by now, as the default action of SIGHUP would end the test program.
  // raise returns after the handler has run, so the request can be checked straight away.
  ASSERT_EQ(std::raise(SIGHUP), 0);
  EXPECT_TRUE(Engine::QuitSignal::Pending());
  session_->RunFrame(false);
  EXPECT_TRUE(session_->QuitRequested());
  Engine::QuitSignal::Clear();
}

TEST_F(SessionTest, QuittingSavesWhatWasSetInThePreferences) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("mirou-session-prefs-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // The folder is switched before the preferences are reset, so that they start from this empty
  // folder and not from values of an earlier test.
  Engine::DataPaths::SetDataFolder(folder);
  Engine::Preferences::Reset();
  Engine::Preferences::SetString("name", "Mai");
  Engine::SceneObject::Create("LastWord").AddComponent<LastWord>();

  session_->Pump().Inject(Engine::QuitEvent{});
  session_->RunFrame(false);
  EXPECT_TRUE(session_->QuitRequested());
  Engine::Preferences::Reset();  // forget the memory: what follows is read from the file
  EXPECT_EQ(Engine::Preferences::GetString("name"), "Mai");
  EXPECT_EQ(Engine::Preferences::GetInt("lastWord"), 7);

  // The session ends while the data folder is still the temporary one, so anything written during
  // teardown stays out of the usual folder.
  session_.reset();
  Engine::Preferences::Reset();
  Engine::DataPaths::Reset();
  std::filesystem::remove_all(folder);
}

TEST_F(SessionTest, MinimisingPausesAndDrawsNothingUntilRestored) {
  using State = Engine::WindowStateEvent::State;
  session_->Pump().Inject(Engine::WindowStateEvent{State::Minimised});
  session_->RunFrame(true);
  EXPECT_TRUE(session_->Minimised());
  EXPECT_TRUE(Engine::FrameLoop::IsPaused());
  // Counted after the frame that took in the event, so the comparison covers a frame that is
  // minimised from its start.
  const auto passesWhileMinimised = session_->Renderer().Device().Counters().passes;
  session_->RunFrame(true);
  EXPECT_EQ(session_->Renderer().Device().Counters().passes, passesWhileMinimised);

  session_->Pump().Inject(Engine::WindowStateEvent{State::Restored});
  session_->RunFrame(true);
  EXPECT_FALSE(Engine::FrameLoop::IsPaused());
  EXPECT_GT(session_->Renderer().Device().Counters().passes, passesWhileMinimised);
  // Losing the focus is no pause on a desktop.
  session_->Pump().Inject(Engine::WindowStateEvent{State::FocusLost});
  session_->RunFrame(false);
  EXPECT_FALSE(Engine::FrameLoop::IsPaused());
  // A single pair also shows that the second minimised frame and the loss of focus sent no further
  // pause.
  EXPECT_EQ(moments, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
