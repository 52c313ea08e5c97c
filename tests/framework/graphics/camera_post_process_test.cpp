/*
 * Drives the effect through the hook that the camera hands to the renderer, with a recording
 * blitter in place of a real one. The hook exists only while the effect is enabled; isOn and the
 * material decide what each copy uses.
 */
#include "framework/graphics/camera_post_process.h"

#include "engine/graphics/camera_component.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora;

struct Recorder : ImageBlitter {
  // Starts as a non-null marker that is never dereferenced, so a later nullptr proves that Blit
  // ran without a material.
  const Material* used = reinterpret_cast<const Material*>(1);
  int calls = 0;
  void Blit(const std::shared_ptr<RenderTexture>&, const RenderTexture*,
            const Material* material) override {
    used = material;
    calls++;
  }
};

class CameraPostProcessTest : public GraphicsTesting::SceneTest {};

TEST_F(CameraPostProcessTest, CopiesThroughItsMaterialOnlyWhileOn) {
  SceneObject& o = SceneObject::Create("Camera");
  auto& camera = o.AddComponent<CameraComponent>();
  EXPECT_FALSE(camera.ToRenderCamera().onRenderImage);  // no effect: drawn straight in
  auto& post = o.AddComponent<CameraPostProcess>();
  auto image = std::make_shared<RenderTexture>(4, 4);
  Recorder r;
  // Taken once and reused: later changes to post must show through this same hook.
  auto hook = camera.ToRenderCamera().onRenderImage;
  ASSERT_TRUE(hook);
  hook(r, image, nullptr);
  EXPECT_EQ(r.used, nullptr);  // off
  post.isOn = true;
  hook(r, image, nullptr);
  EXPECT_EQ(r.used, nullptr);  // on, but no material
  post.material = std::make_shared<Material>();
  hook(r, image, nullptr);
  EXPECT_EQ(r.used, post.material.get());
  post.isOn = false;
  hook(r, image, nullptr);
  EXPECT_EQ(r.used, nullptr);
  post.SetEnabled(false);
  EXPECT_FALSE(camera.ToRenderCamera().onRenderImage);
}

}  // namespace
