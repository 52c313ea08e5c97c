#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/graphics/camera_component.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/register_types.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/render_device.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_types.h"
#include "graphics_fixture.h"

namespace {

using namespace Engine;

// A small scene read from the test content: a lit cart with a cup on a ground under the sun and
// the sky, soft contact shadows and a sign as sprites, and steam rising from the cup.
class SceneShot : public RenderTest::GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (IsSkipped()) return;
    Scenes::ResetAll();
    RenderSystem::Reset();
    Resources::Reset();
    Resources::SetContentRoot("tests/engine/graphics/content");
    SceneTypes::RegisterTypes();
    Graphics::RegisterTypes();
    device_->SetWindowSize(Vector2Int(540, 960));
    RenderSystem::SetDevice(device_.get());
    RenderSystem::Install();
    RenderSystem::SetDrawEveryFrame(false);
    SceneManager::AddScene("cart", [](Scene& scene) { ContentScenes::Build("cart", scene); });
    SceneManager::LoadScene("cart");
  }
  void TearDown() override {
    Scenes::ResetAll();
    RenderSystem::Reset();
    Resources::Reset();
    GlFixture::TearDown();
  }
};

// Writes the shot where MIROU_TEST_SHOTS points, for a person to look at.
void Keep(const std::vector<std::uint8_t>& png, const char* name) {
  const char* folder = std::getenv("MIROU_TEST_SHOTS");
  if (!folder) return;
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

TEST_F(SceneShot, ALitCartWithACupUnderTheSun) {
  EXPECT_EQ(ContentErrors::Count(), 0u);
  ASSERT_NE(CameraComponent::Main(), nullptr);
  SceneObject* cart = SceneObject::Find("Cart");
  ASSERT_NE(cart, nullptr);
  EXPECT_TRUE(cart->GetComponent<MeshRenderer>()->StaticallyBatched());
  ParticleSystem* steam = SceneObject::Find("Steam")->GetComponent<ParticleSystem>();
  FrameLoop::RunFrames(90);  // a second and a half of steam
  EXPECT_GT(steam->particleCount(), 4);

  Texture2D shot = RenderSystem::Capture(540, 960);
  Keep(shot.EncodeToPNG(), "graphics_cart.png");
  const RenderStats& stats = RenderSystem::LastStats();
  EXPECT_LT(stats.drawCalls, 12);  // the statics merged, the sprites and steam a few more
  EXPECT_LT(stats.triangles, 6000);

  // The sky at the top, the grass at the bottom, and the lit cart in between.
  Color top = shot.GetPixel(270, 950), bottom = shot.GetPixel(40, 10);
  EXPECT_GT(top.b, top.r);
  EXPECT_GT(bottom.g, bottom.b);
  Vector3 at = CameraComponent::Main()->WorldToScreenPoint(Vector3(0, 0.45f, 0.0f));
  Color body = shot.GetPixel(int(at.x * 540 / 540), int(at.y));
  EXPECT_GT(body.r, body.b) << "milk tea, not sky";
}

// Sparkles over the cart whose colour and size modules are on without curves of their own, as
// content often leaves them: a playing system adds its draw and puts pink in the picture.
TEST_F(SceneShot, APlayingParticleSystemAddsADrawAndShows) {
  SceneObject& fx = SceneObject::Create("Sparkles");
  fx.GetTransform().SetPosition(Vector3(-0.4f, 1.5f, 0.3f));
  auto& ps = fx.AddComponent<ParticleSystem>();
  ps.useAutoRandomSeed = false;
  ps.rateOverTime = 0;
  ps.bursts = {{0, 12, 1, 0.01f}};
  ps.startSpeed = {0, 0};
  ps.startSize = {0.12f, 0.12f};
  ps.startColor = {Color(0.96f, 0.49f, 0.55f, 1), Color(0.96f, 0.49f, 0.55f, 1)};
  ps.shape = ParticleShape::Box;
  ps.boxSize = Vector3(0.2f, 0.2f, 0);
  ps.colorOverLifetimeEnabled = ps.sizeOverLifetimeEnabled = true;
  ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  FrameLoop::RunFrames(2);
  const std::size_t itemsBefore = RenderSystem::BuildFrame().items.size();
  Texture2D before = RenderSystem::Capture(540, 960);

  ps.Play();
  FrameLoop::RunFrames(2);
  ASSERT_TRUE(ps.isPlaying());
  ASSERT_EQ(ps.particleCount(), 12);
  EXPECT_EQ(RenderSystem::BuildFrame().items.size(), itemsBefore + 1);
  Texture2D after = RenderSystem::Capture(540, 960);
  Keep(after.EncodeToPNG(), "graphics_sparkles.png");

  Vector3 at = CameraComponent::Main()->WorldToScreenPoint(fx.GetTransform().position());
  ASSERT_TRUE(at.x > 30 && at.x < 510 && at.y > 30 && at.y < 930) << at;
  int pink = 0;
  for (int y = int(at.y) - 30; y < int(at.y) + 30; ++y) {
    for (int x = int(at.x) - 30; x < int(at.x) + 30; ++x) {
      Color was = before.GetPixel(x, y), now = after.GetPixel(x, y);
      pink += now.r - now.b > was.r - was.b + 0.1f;
    }
  }
  EXPECT_GT(pink, 100) << "of the 3,600 pixels around the emitter";
}

}  // namespace
