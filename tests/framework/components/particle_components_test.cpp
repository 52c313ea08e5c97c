// The particle wrapper's switches and reports, and the listener over a set of systems, wired in
// content to the recorder.
#include <gtest/gtest.h>

#include "engine/graphics/particle_system.h"
#include "framework/components/particles/multiple_particles_listener.h"
#include "framework/components/particles/particles_wrapper.h"
#include "motion_fixture.h"

namespace ComponentTesting {
namespace {

using Engine::ParticleSystem;
using Lumora::MultipleParticlesListener;
using Lumora::ParticlesWrapper;
using Words = std::vector<std::string>;

// A burst of four at once that lives 0.5 s, in a playback of 0.25 s that does not loop.
constexpr const char* kPuff =
    R"({"type": "ParticleSystem", "looping": false, "duration": 0.25, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 4}], "startLifetime": {"min": 0.5, "max": 0.5},
        "useAutoRandomSeed": false, "randomSeed": 3})";

class ParticleComponentsTest : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    Write("templates/puff.json", std::string(R"({"name": "Puff", "components": [)") + kPuff +
                                     R"(, {"type": "Test.Recorder"},
      {"type": "Lumora.ParticlesWrapper", "ps": {"ref": ""}, "autoEvents": true,
       "onComplete": )" + ToRecorder("Note", "complete") +
                                     R"(, "onStop": )" + ToRecorder("Note", "stop") + R"(}],
      "children": [{"name": "Spark", "components": [)" +
                                     kPuff + "]}]}");
    // Two roots, one with two systems below it.
    Write("templates/fireworks.json", std::string(R"({"name": "Fireworks", "components": [
      {"type": "Test.Recorder"},
      {"type": "Lumora.MultipleParticlesListener", "autoSearchOnEnable": true,
       "onComplete": )") + ToRecorder("Note", "done") +
                                          R"(, "onStop": )" + ToRecorder("Note", "stopped") +
                                          R"(}],
      "children": [
        {"name": "Rocket", "components": [)" +
                                          kPuff + R"(], "children": [
          {"name": "Trail", "components": [)" +
                                          kPuff + R"(]}, {"name": "Flash", "components": [)" +
                                          kPuff + R"(]}]},
        {"name": "Smoke", "components": [)" +
                                          kPuff + "]}]}");
  }
};

TEST_F(ParticleComponentsTest, AutoEventsReportTheStopAndLaterTheEnd) {
  Engine::SceneObject& puff = Make("puff");
  Recorder& r = At<Recorder>(puff);
  Step(2);  // the playback ends at 0.25 s
  EXPECT_EQ(r.heard, (Words{"stop"}));
  Step(2);  // the particles die at 0.5 s; the child's too
  EXPECT_EQ(r.heard, (Words{"stop", "complete"}));

  // Every enabling starts a new pair of waits (the system plays again on its own enabling);
  // those cut short by a disabling report nothing.
  puff.SetActive(false);
  puff.SetActive(true);
  Step(4);
  EXPECT_EQ(r.heard, (Words{"stop", "complete", "stop", "complete"}));
  puff.SetActive(false);
  puff.SetActive(true);
  puff.SetActive(false);
  puff.SetActive(true);
  Step(4);
  EXPECT_EQ(r.heard.size(), 6u);
}

TEST_F(ParticleComponentsTest, WaitsOutliveADisablingOfTheComponentAlone) {
  Engine::SceneObject& puff = Make("puff");
  Recorder& r = At<Recorder>(puff);
  At<ParticlesWrapper>(puff).SetEnabled(false);
  Step(4);
  EXPECT_EQ(r.heard, (Words{"stop", "complete"}));

  Engine::SceneObject& show = Make("fireworks");
  Recorder& heard = At<Recorder>(show);
  auto& listener = At<MultipleParticlesListener>(show);
  listener.SetEnabled(false);
  heard.heard.clear();
  listener.SetEnabled(true);  // now that the systems play, the waits have something to wait for
  listener.SetEnabled(false);
  Step(4);
  EXPECT_EQ(heard.heard, (Words{"stopped", "stopped", "done", "done"}));
}

TEST_F(ParticleComponentsTest, SwitchesActOnTheSystemAloneOrWithItsChildren) {
  Engine::SceneObject& puff = Make("puff");
  auto& wrapper = At<ParticlesWrapper>(puff);
  ParticleSystem& top = At<ParticleSystem>(puff);
  ParticleSystem& spark = At<ParticleSystem>(puff, "Spark");
  Step();
  wrapper.PlayOrPause(false);
  EXPECT_TRUE(top.isPaused());
  EXPECT_TRUE(spark.isPlaying());
  wrapper.PlayOrPause(true);
  EXPECT_TRUE(top.isPlaying());
  wrapper.PlayOrStopEmit(false);
  EXPECT_TRUE(top.isStopped());
  EXPECT_EQ(top.particleCount(), 4);  // they live out
  wrapper.PlayOrClear(false);
  EXPECT_EQ(top.particleCount(), 0);
  EXPECT_EQ(spark.particleCount(), 4);
  spark.Stop();
  wrapper.PlayOrClear(true);
  EXPECT_TRUE(spark.isPlaying());
  wrapper.ps = nullptr;
  wrapper.Play();  // without a system, nothing
}

TEST_F(ParticleComponentsTest, OnEmitReportsEachNewestBirthOnce) {
  Write("templates/fountain.json", R"({"name": "Fountain", "components": [
    {"type": "ParticleSystem", "rateOverTime": 8, "startLifetime": {"min": 1, "max": 1},
     "useAutoRandomSeed": false, "randomSeed": 1},
    {"type": "Lumora.ParticlesWrapper", "ps": {"ref": ""}}]})");
  Engine::SceneObject& fountain = Make("fountain");
  std::vector<std::uint32_t> births;
  At<ParticlesWrapper>(fountain).OnEmit([&](ParticleSystem* ps, const Engine::ParticleState& p) {
    EXPECT_EQ(ps, &At<ParticleSystem>(fountain));
    births.push_back(p.serial);
  });
  ParticleSystem& ps = At<ParticleSystem>(fountain);
  Step();  // the routine looks from the next frame on
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    Step();  // a birth each frame: the newest is reported
    ASSERT_EQ(births.size(), frame);
    EXPECT_EQ(births.back(), ps.Particles().back().serial);
  }
  ps.Stop();  // the routine ends with the emission, at its next look
  Step();
  ps.Play();
  Step(3);
  EXPECT_EQ(births.size(), 3u);
  At<ParticlesWrapper>(fountain).OnEmit(nullptr);  // nothing to call: ends at once
}

TEST_F(ParticleComponentsTest, TheListenerFindsRootsOrAllAndReportsPerSystemOrGrouped) {
  Engine::SceneObject& show = Make("fireworks");
  auto& listener = At<MultipleParticlesListener>(show);
  Recorder& r = At<Recorder>(show);
  ASSERT_EQ(listener.particles.size(), 2u);
  EXPECT_EQ(listener.particles[0].Get(), &At<ParticleSystem>(show, "Rocket"));
  EXPECT_EQ(listener.particles[1].Get(), &At<ParticleSystem>(show, "Smoke"));
  listener.autoSearchOnlyRoots = false;
  listener.AutoSearch();
  EXPECT_EQ(listener.particles.size(), 4u);
  listener.autoSearchOnlyRoots = true;
  listener.AutoSearch();
  // Enabled before the systems below it played: each was finished then, and said so at once.
  EXPECT_EQ(r.heard, (Words{"done", "stopped", "done", "stopped"}));

  r.heard.clear();
  listener.SetEnabled(false);
  listener.SetEnabled(true);
  Step(2);
  EXPECT_EQ(r.heard, (Words{"stopped", "stopped"}));
  Step(2);  // the rocket counts its trail and flash too
  EXPECT_EQ(r.heard, (Words{"stopped", "stopped", "done", "done"}));

  // Grouped, once for the set; with the search kept from the first enabling.
  r.heard.clear();
  listener.SetEnabled(false);
  listener.grouped = true;
  listener.autoSearchOnce = true;
  listener.autoSearchOnlyRoots = false;
  for (const char* path : {"Rocket", "Smoke"}) At<ParticleSystem>(show, path).Play();
  listener.SetEnabled(true);
  EXPECT_EQ(listener.particles.size(), 2u);
  Step(2);
  EXPECT_EQ(r.heard, (Words{"stopped"}));
  Step(2);
  EXPECT_EQ(r.heard, (Words{"stopped", "done"}));
}

}  // namespace
}  // namespace ComponentTesting
