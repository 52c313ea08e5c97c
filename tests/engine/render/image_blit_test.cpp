/*
 * Draws a camera that only clears to gold and lets its image hook copy the result into the
 * camera's target, then reads back one pixel. With no material the colour must arrive unchanged,
 * and with a half-grey one it must be halved. The fixture's GL context is needed, since the pixels
 * are really drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_2d.h"
#include "gl_fixture.h"

namespace RenderTest {
namespace {

using namespace Engine;

class ImageBlit : public GlFixture {};

// The camera clears to gold; its hook copies the image on, through a half-grey tint or plainly.
Color32 Pixel(RenderDevice& device, const Material* tint) {
  Renderer renderer(device);
  auto target = std::make_shared<RenderTexture>(16, 16);
  Camera camera;
  camera.targetTexture = target;
  camera.backgroundColor = Color(1, 0.78f, 0.27f, 1);
  int calls = 0;
  camera.onRenderImage = [&](ImageBlitter& blitter, const std::shared_ptr<RenderTexture>& source,
                             const RenderTexture* destination) {
    calls++;
    EXPECT_EQ(destination, target.get());
    // The hook gets the camera's image in a separate texture, so the blit never reads the texture
    // it writes.
    EXPECT_NE(source.get(), target.get());
    EXPECT_EQ(source->Width(), 16);
    blitter.Blit(source, destination, tint);
  };
  Frame frame;
  // The camera is copied into the frame here, so its target and hook have to be set before this.
  frame.cameras = {camera};
  renderer.Render(frame);
  EXPECT_EQ(calls, 1);
  Texture2D shot(1, 1);
  device.ReadPixels(target.get(), RectInt(0, 0, 16, 16), shot);
  return shot.GetPixel32(8, 8);
}

bool Near(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

TEST_F(ImageBlit, ACameraImagePassesThroughItsMaterialOrUnchanged) {
  EXPECT_TRUE(Near(Pixel(*device_, nullptr), Color32(255, 199, 69, 255)))
      << Pixel(*device_, nullptr);
  Material half("Unlit/Texture");
  half.SetMainColor(Color(0.5f, 0.5f, 0.5f, 1));
  Color32 tinted = Pixel(*device_, &half);
  // Each channel is multiplied by 0.5 and rounded: 255 to 128, 199 to 100, 69 to 35.
  EXPECT_TRUE(Near(tinted, Color32(128, 100, 35, 255))) << tinted;
}

}  // namespace
}  // namespace RenderTest
