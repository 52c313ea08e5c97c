#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_2d.h"
#include "gl_fixture.h"
#include "shapes.h"

namespace {

using namespace Engine;
using RenderTest::Box;

class Draw : public RenderTest::GlFixture {};

TEST_F(Draw, LitCube) {
  Renderer renderer(*device_);
  Mesh cube = Box(Vector3(1, 1, 1), Color(0.85f, 0.66f, 0.47f, 1));
  Material lit("Lit/VertexColor");
  Frame frame;
  Camera camera;
  camera.transform = Matrix4x4::LookAt(Vector3(2, 2, -3), Vector3(0, 0, 0), Vector3(0, 1, 0));
  camera.targetTexture = std::make_shared<RenderTexture>(200, 200);
  frame.cameras.push_back(camera);
  frame.items.push_back(DrawItem{&cube, 0, &lit, Matrix4x4::identity});
  renderer.Render(frame);
  Texture2D shot(1, 1);
  device_->ReadPixels(camera.targetTexture.get(), RectInt{0, 0, 200, 200}, shot);
  auto png = shot.EncodeToPNG();
  std::ofstream("/tmp/rt/cube.png", std::ios::binary).write((const char*)png.data(), png.size());
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
}

}  // namespace
