// Hub passes, life moments and clip calls relayed to content.

#include "framework/components/relays/stage_relays.h"
#include "components_fixture.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;
using Words = std::vector<std::string>;

TEST_F(ComponentTest, TheUpdateRelayPassesOnItsChosenPassesAndAnInterval) {
  Write("templates/stage.json", R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.OnUpdateStage", "onFrame": )" +
                                    ToRecorder("Float") + R"(, "onLateFrame": )" +
                                    ToRecorder("Note", "late") + R"(, "onPhysicsStep": )" +
                                    ToRecorder("Note", "physics") + R"(},
    {"type": "Lumora.OnUpdateStage", "stages": [], "interval": true, "intervalSeconds": 0.5,
     "onIntervalUpdate": )" + ToRecorder("Double") +
                                    "}]}");
  Engine::SceneObject& o = Make("stage");
  Recorder& r = At<Recorder>(o);
  for (int i = 0; i < 3; ++i) Frame(0.25f);
  EXPECT_EQ(r.heard, (Words{"float 0.250000", "double 0.500000", "float 0.250000", "float 0.250000",
                            "double 0.500000"}));
  r.heard.clear();
  o.GetComponents<OnUpdateStage>()[1]->SetEnabled(false);
  for (int i = 0; i < 2; ++i) Frame(0.25f);
  EXPECT_EQ(r.heard, (Words{"float 0.250000", "float 0.250000"}));
}

TEST_F(ComponentTest, TheLifeRelayPassesOnItsChosenMoments) {
  Write("templates/life.json",
        R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.OnLifecycleStage", "onCreated": )" +
            ToRecorder("Note", "created") + R"(, "onEnabled": )" + ToRecorder("Note", "enabled") +
            R"(, "onFirstFrame": )" + ToRecorder("Note", "first") + R"(, "onDisabled": )" +
            ToRecorder("Note", "disabled") + R"(},
    {"type": "Lumora.OnLifecycleStage", "stages": "AppPause", "onAppPause": )" +
            ToRecorder("Note", "pause") + R"(, "onAppResume": )" + ToRecorder("Note", "resume") +
            "}]}");
  Engine::SceneObject& o = Make("life");
  Recorder& r = At<Recorder>(o);
  Frame();
  o.SetActive(false);
  o.SetActive(true);
  Engine::FrameLoop::Pause(true);
  Engine::FrameLoop::Pause(false);
  EXPECT_EQ(r.heard, (Words{"created", "enabled", "enabled", "pause", "resume"}));
}

TEST_F(ComponentTest, ClipCallsAreRelayedWithTheirValues) {
  Write("templates/clips.json",
        R"({"components": [{"type": "Test.Recorder"},
    {"type": "Lumora.EventCatcherAnimation", "stringEvents": )" +
            ToRecorder("Note") + R"(, "floatEvents": )" + ToRecorder("Float") +
            R"(, "stringFloatEvents": )" + ToRecorder("Bang") + R"(},
    {"type": "Lumora.AnimationClipEventTeller", "onEvent": )" +
            ToRecorder("Bang") + R"(, "onIntEvent": )" + ToRecorder("Int") + "}]}");
  Engine::SceneObject& o = Make("clips");
  Recorder& r = At<Recorder>(o);
  EventCatcherAnimation& catcher = At<EventCatcherAnimation>(o);
  catcher.AnimEventString("pour");
  catcher.AnimEventFloat(0.5f);
  catcher.AnimEventStringFloat("shake", 2);
  AnimationClipEventTeller& teller = At<AnimationClipEventTeller>(o);
  teller.OnEvent();
  teller.OnInt(3);
  teller.OnString("unset");  // nothing wired
  EXPECT_EQ(r.heard, (Words{"pour", "float 0.500000", "bang", "bang", "int 3"}));
}

}  // namespace
}  // namespace ComponentTesting
