// The developers' aids: duration lines across life moments, wired logging and profiling, and
// objects that vanish outside the editor or outside development builds.

#include "framework/components/debugging/debug_aids.h"
#include "components_fixture.h"
#include "engine/base/log.h"
#include "engine/scene/content_flags.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;
using Words = std::vector<std::string>;

// Exercises the debugging components through JSON templates, with log lines as the main result to
// compare. The fixture adds a log sink that copies the message of each entry, errors excepted,
// into `lines`; a test then builds an object, moves it through its life and checks the list.
// Started durations sit in a static table and the editor and development flags are global, so
// set-up clears the former and tear-down resets the latter. The last test goes by those flags
// instead of the log and sets them before each object is made.
class DebugAidsTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // The table outlives any one object, so a start left over from an earlier test would turn the
    // first "Load start" into an "already started" line.
    DurationDebugger::StartedTime().clear();
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
      if (e.level != Engine::LogLevel::Error) lines.push_back(e.message);
    });
  }
  void TearDown() override {
    // The sink goes first, so nothing logged during the base tear-down reaches `lines`.
    Engine::Log::RemoveSink(sink);
    Engine::ContentFlags::Reset();
    ComponentTest::TearDown();
  }
  Engine::Log::SinkId sink = 0;
  Words lines;
};

TEST_F(DebugAidsTest, DurationLinesPairAStartWithAnEndAcrossObjects) {
  // All three components measure the same name, Load. The first starts it at Created, the second
  // starts it again at Enabled, which closes the running measure and opens a new one, and the
  // third ends it. That makes five lines, and each "took" line carries the label of the start it
  // closes: menu first, then again.
  Write("templates/timed.json", R"({"components": [
    {"type": "Lumora.DurationDebugger", "startLabel": "menu", "monoStage": "Created"},
    {"type": "Lumora.DurationDebugger", "startLabel": "again", "monoStage": ["Enabled"]},
    {"type": "Lumora.DurationDebugger", "end": true, "monoStage": "FirstFrame|Disabled"}]})");
  Engine::SceneObject& o = Make("timed");
  Frame();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "DurationDebugger: menu: Load start");
  EXPECT_EQ(lines[1], "DurationDebugger: Load already started. Ending and restarting");
  EXPECT_TRUE(lines[2].starts_with("DurationDebugger: menu: Load took ") &&
              lines[2].ends_with("ms"))
      << lines[2];
  EXPECT_EQ(lines[3], "DurationDebugger: again: Load start");
  EXPECT_TRUE(lines[4].starts_with("DurationDebugger: again: Load took ")) << lines[4];
  lines.clear();
  // The first frame already closed the measure, so the end at Disabled finds no start to pair
  // with.
  o.SetActive(false);
  EXPECT_EQ(lines, Words{"DurationDebugger: Load has not started"});
}

TEST_F(DebugAidsTest, LoggerAndProfilerWiredInContent) {
  Write("templates/aids.json", R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.MonoLogger", "text": "steeping", "$type": "Warning"},
    {"type": "Lumora.MonoSimpleProfiler", "repetitions": 3,
     "action": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Bang"}]},
    {"type": "Lumora.MonoSimpleProfiler", "repetitions": 0, "format": "{1}",
     "action": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Bang"}]}]})");
  Engine::SceneObject& o = Make("aids");
  Recorder& r = At<Recorder>(o);
  std::vector<Engine::LogLevel> levels;
  // A second sink, since `lines` keeps no levels. It captures a local by reference and is removed
  // as soon as the level has been compared.
  const Engine::Log::SinkId levelSink =
      Engine::Log::AddSink([&](const Engine::LogEntry& e) { levels.push_back(e.level); });
  At<MonoLogger>(o).Log();
  EXPECT_EQ(lines, Words{"steeping"});
  EXPECT_EQ(levels, std::vector<Engine::LogLevel>{Engine::LogLevel::Warning});
  Engine::Log::RemoveSink(levelSink);

  std::vector<MonoSimpleProfiler*> profilers = o.GetComponents<MonoSimpleProfiler>();
  profilers[0]->Profile();
  // Three repetitions call the action three times but add a single line to the log.
  EXPECT_EQ(r.heard.size(), 3u);
  EXPECT_TRUE(lines.back().ends_with("ms") && lines.back().find(" took ") != std::string::npos)
      << lines.back();
  // Started between frames, after the end mark of the last one, the wait spans the next frame.
  profilers[1]->ProfileNextFrame();
  Frame();
  // One line from the logger and one from the first profiler: the second profiler is still waiting
  // after this frame and reports in the next.
  EXPECT_EQ(lines.size(), 2u);
  Frame();
  // The format leaves only the bare {1} in the line. With zero repetitions the action is not
  // called, so the recorder stays at three.
  EXPECT_EQ(lines.back(), "0");
  EXPECT_EQ(r.heard.size(), 3u);
}

TEST_F(DebugAidsTest, DebugObjectsStayOnlyWhereTheyAreWanted) {
  Write("templates/debug.json", R"({"children": [
    {"name": "Dev", "components": [{"type": "Lumora.DebugOnly"}]},
    {"name": "Note", "components": [{"type": "Lumora.PointOfInfo", "title": "till"}]}]})");
  struct Case {
    bool editor, development, devStays, noteStays;
  };
  // Dev stays in a development build or in the editor, Note in the editor alone. The third case
  // leaves development off to show that the editor by itself is enough for both.
  for (const Case c : {Case{false, false, false, false}, Case{false, true, true, false},
                       Case{true, false, true, true}}) {
    Engine::ContentFlags::SetEditor(c.editor);
    Engine::ContentFlags::SetDevelopment(c.development);
    Engine::SceneObject& o = Make("debug");
    EXPECT_EQ(o.GetTransform().Find("Dev") != nullptr, c.devStays) << c.editor << c.development;
    EXPECT_EQ(o.GetTransform().Find("Note") != nullptr, c.noteStays) << c.editor << c.development;
  }

  Engine::ContentFlags::SetEditor(false);
  // Outside the editor Create gives null, so a caller has to check the result before using it.
  EXPECT_EQ(PointOfInfo::Create({1, 2, 3}, "cup", "", nullptr), nullptr);
  Engine::ContentFlags::SetEditor(true);
  Engine::SceneObject& parent = Engine::SceneObject::Create("counter");
  PointOfInfo* info = PointOfInfo::Create({1, 2, 3}, "cup", "the big one", &parent.GetTransform());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Owner().Name(), "poi-cup");
  EXPECT_EQ(info->Owner().GetTransform().parent(), &parent.GetTransform());
  EXPECT_EQ(info->Owner().GetTransform().position(), Engine::Vector3(1, 2, 3));
  EXPECT_EQ(info->details, "the big one");
  EXPECT_EQ(info->visual.textColor, Engine::Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace ComponentTesting
