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

}  // namespace
