#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_internals.h"
#include "graphics_fixture.h"

namespace {

using namespace Engine;

class ParticleTest : public GraphicsTesting::GraphicsTest {
 protected:
  // Frames of 1/8 s, a length floats add up exactly.
  static constexpr float kStep = 0.125f;

  ParticleSystem& System(const std::string& name = "Fx") {
    auto& ps = Make(name).AddComponent<ParticleSystem>();
    ps.useAutoRandomSeed = false;
    ps.randomSeed = 7;
    ps.rateOverTime = 0;
    ps.startLifetime = {1, 1};
    ps.startSpeed = {1, 3};
    return ps;
  }
};

TEST_F(ParticleTest, BurstsAndLifetimeGiveTheCountsOfAFixedClock) {
  ParticleSystem& ps = System();
  ps.duration = 2;
  ps.looping = false;
  ps.bursts = {{0, 10, 1, 0.01f}, {0.5f, 5, 2, 0.25f}};  // 10 at once, then 5 at 0.5 s and 0.75 s
  EXPECT_TRUE(ps.isPlaying());                           // played on awake
  // Frame by frame: the count after each, and whether the playback still runs.
  const std::pair<int, int> expected[] = {{1, 10},  {4, 10}, {5, 15}, {7, 20}, {8, 10},
                                          {11, 10}, {12, 5}, {14, 0}, {15, 0}};
  int frame = 0;
  for (const auto& [at, count] : expected) {
    while (frame < at) FrameLoop::RunFrame(kStep), ++frame;
    EXPECT_EQ(ps.particleCount(), count) << "after frame " << at;
  }
  EXPECT_TRUE(ps.isPlaying());
  FrameLoop::RunFrame(kStep);  // 2 s: the playback ends
  EXPECT_TRUE(ps.isStopped());
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, AnIdleSystemWaitsOutsideTheFrameCallsUntilPlayedOrEmitting) {
  ParticleSystem& ps = System();
  ps.duration = 0.25f;
  ps.looping = false;
  ps.bursts = {{0, 4, 1, 0.01f}};
  const auto& updates = SceneInternals::State().lists[kUpdateList].items;
  auto frames = [](int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(kStep);
  };
  frames(20);  // played on awake, burst, all gone after 1 s
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
  EXPECT_TRUE(std::find(updates.begin(), updates.end(), &ps) == updates.end());

  // Particles emitted by hand still move and age while the system is stopped.
  ps.Emit(3);
  frames(4);
  EXPECT_EQ(ps.particleCount(), 3);
  frames(5);
  EXPECT_EQ(ps.particleCount(), 0);

  ps.Play();
  FrameLoop::RunFrame(kStep);
  EXPECT_EQ(ps.particleCount(), 4);
  EXPECT_TRUE(std::find(updates.begin(), updates.end(), &ps) != updates.end());
}

TEST_F(ParticleTest, RateDelayLoopingAndTheCap) {
  ParticleSystem& ps = System();
  ps.Stop();            // it played on awake; this run starts with the settings below
  ps.rateOverTime = 8;  // one a frame
  ps.startLifetime = {0.5f, 0.5f};
  ps.startDelay = {0.25f, 0.25f};
  ps.duration = 1;
  ps.Play();
  ps.Step(kStep);
  ps.Step(kStep);
  EXPECT_EQ(ps.particleCount(), 0);  // still waiting
  for (int i = 0; i < 20; ++i) ps.Step(kStep);
  // Each lives four frames, aging in the frame it is born: three are left after a frame.
  EXPECT_EQ(ps.particleCount(), 3);
  EXPECT_TRUE(ps.isPlaying());

  // Frames of 1/60 s leave slivers of time at each loop's end that must not stall the clock.
  for (int i = 0; i < 300; ++i) ps.Step(1.0f / 60);
  EXPECT_NEAR(ps.time(), 0.5f, 1e-3f);  // 2.5 s played before and 5 s more: half into a cycle
  for (int i = 0; i < 8; ++i) ps.Step(kStep);

  ps.maxParticles = 6;
  ps.Emit(50);
  EXPECT_EQ(ps.particleCount(), 6);
  ps.Pause();
  ps.Step(10);
  EXPECT_EQ(ps.particleCount(), 6);  // frozen
  ps.Stop();
  EXPECT_TRUE(ps.isStopped());
  EXPECT_TRUE(ps.IsAlive());  // the live particles play out, and no new ones come
  ps.Step(kStep);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Step(0.5f);
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Play();
  ps.Step(0.5f);
  ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, ASeedRepeatsTheEffectAndWorldSpaceStaysBehind) {
  auto run = [&](bool autoSeed) {
    Random::InitState(42);
    ParticleSystem& ps = System();
    ps.useAutoRandomSeed = autoSeed;
    ps.shape = ParticleShape::Sphere;
    ps.radius = 0.5f;
    ps.startColor = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    ps.bursts = {{0, 20, 1, 0.01f}};
    ps.Step(0.1f);
    std::vector<ParticleState> particles = ps.Particles();
    ps.Owner().SetActive(false);
    return particles;
  };
  for (bool autoSeed : {false, true}) {
    std::vector<ParticleState> a = run(autoSeed), b = run(autoSeed);
    ASSERT_EQ(a.size(), 20u);
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].position, b[i].position);
      EXPECT_EQ(a[i].startColor, b[i].startColor);
    }
    EXPECT_NE(a[0].position, a[1].position);
  }

  // Particles simulated in the world stay where they were emitted when the emitter moves on.
  ParticleSystem& ps = System();
  ps.simulationSpace = SimulationSpace::World;
  ps.startSpeed = {0, 0};
  ps.radius = 0;
  ps.Emit(1);
  ps.GetTransform().SetPosition(Vector3(5, 0, 0));
  ps.Step(kStep);
  EXPECT_EQ(ps.Particles()[0].position, Vector3());
  EXPECT_NEAR(ps.bounds().min().x, -0.05f, 1e-6f);
}

TEST_F(ParticleTest, PlayAndStopReachChildSystemsAndDrawAsOneQuadEach) {
  ParticleSystem& parent = System("Pop");
  parent.playOnAwake = false;
  auto& child = Make("Sparks").AddComponent<ParticleSystem>();
  child.GetTransform().SetParent(&parent.GetTransform());
  child.playOnAwake = false;
  child.rateOverTime = 0;
  child.bursts = {{0, 3, 1, 0.01f}};
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  child.Step(kStep);
  parent.Stop();
  EXPECT_TRUE(child.isStopped());
  EXPECT_TRUE(parent.IsAlive());  // its child still has particles
  EXPECT_FALSE(parent.IsAlive(false));

  Make("Main Camera", Vector3(0, 0, -5)).AddComponent<CameraComponent>();
  Frame frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(frame.items[0].mesh->TriangleCount(), 2 * 3);  // one draw of three quads
  EXPECT_TRUE(frame.items[0].material->Transparent());
}

TEST_F(ParticleTest, ASpriteGivesEachQuadItsPartOfTheTexture) {
  ParticleSystem& fx = System("Bubble");
  fx.playOnAwake = false;
  fx.Emit(2);
  Make("Main Camera", Vector3(0, 0, -5)).AddComponent<CameraComponent>();

  // The right half of a 4 by 2 atlas.
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "happy";
  sprite->texture = std::make_shared<Texture2D>(4, 2);
  sprite->rect = Rect(2, 0, 2, 2);
  fx.sprite = sprite;
  Frame frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 1u);
  for (const Vector2& uv : frame.items[0].mesh->Uv()) {
    EXPECT_TRUE(uv.x == 0.5f || uv.x == 1.0f) << uv.x;
    EXPECT_TRUE(uv.y == 0.0f || uv.y == 1.0f) << uv.y;
  }
  EXPECT_EQ(frame.items[0].material->MainTexture(), sprite->texture);
  EXPECT_TRUE(frame.items[0].material->Transparent());

  // A material of the system's own keeps its texture; without the sprite the quads show it whole.
  auto own = std::make_shared<Material>(Shader::Get(ShaderKind::Particle));
  fx.SetSharedMaterials({own});
  fx.sprite = nullptr;
  frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 1u);
  EXPECT_EQ(frame.items[0].material, own.get());
  float widest = 0;
  for (const Vector2& uv : frame.items[0].mesh->Uv()) widest = std::max(widest, uv.x);
  EXPECT_EQ(widest, 1.0f);
  EXPECT_EQ(frame.items[0].mesh->Uv()[0].x, 0.0f);
}

}  // namespace

namespace {

TEST_F(ParticleTest, RecordsCopyTheNewestAndTellAlikeBirthsApart) {
  ParticleSystem& ps = System();
  ps.startSpeed = {0, 0};
  ps.shape = ParticleShape::Box;
  ps.boxSize = Vector3(0, 0, 0);  // every particle born at the same spot, alike
  ps.Emit(3);
  ParticleState buffer[2];
  ASSERT_EQ(ps.GetParticles(buffer, 2, 2), 1);  // only one from the third on
  EXPECT_EQ(buffer[0].serial, 3u);
  EXPECT_FLOAT_EQ(buffer[0].remainingLifetime(), buffer[0].startLifetime());
  EXPECT_EQ(ps.GetParticles(buffer, 2, 3), 0);
  EXPECT_EQ(ps.GetParticles(buffer, 2, -1), 0);
  ASSERT_EQ(ps.GetParticles(buffer, 2), 2);
  ParticleState twin = buffer[0];
  twin.serial = buffer[1].serial;
  EXPECT_EQ(twin, buffer[1]);  // the same but for their serials
  EXPECT_EQ(twin.Hash(), buffer[1].Hash());
  EXPECT_NE(buffer[0].Hash(), buffer[1].Hash());
}

}  // namespace
