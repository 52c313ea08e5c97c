#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/svg_rasterizer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture_2d.h"
#include "gl_fixture.h"
#include "shapes.h"

namespace {

using namespace Engine;
using RenderTest::Box;

const Color kSky(0.66f, 0.87f, 0.94f, 1);

// Writes the shot where MIROU_TEST_SHOTS points, for a person to look at.
void Keep(const Texture2D& shot, const char* name) {
  const char* folder = std::getenv("MIROU_TEST_SHOTS");
  if (!folder) return;
  std::vector<std::uint8_t> png = shot.EncodeToPNG();
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

class Draw : public RenderTest::GlFixture {};

// A lit cube in the world, then an interface camera with a sprite and a label on top.
TEST_F(Draw, LitCubeSpriteAndLabel) {
  Renderer renderer(*device_);
  Frame frame;
  Camera world;
  world.transform = Matrix4x4::LookAt(Vector3(2, 2, -3), Vector3(0, 0, 0), Vector3(0, 1, 0));
  world.backgroundColor = kSky;
  world.cullingMask = 1u << 0;
  Camera ui;
  ui.orthographic = true;
  ui.orthographicSize = 2;  // four units high
  ui.depth = 1;
  ui.clearFlags = CameraClearFlags::Depth;
  ui.cullingMask = 1u << 5;
  frame.cameras = {ui, world};

  Mesh cube = Box(Vector3(1, 1, 1), Color32(0xD9, 0xA8, 0x77, 255));  // milk tea
  Material lit("Lit/VertexColor");
  frame.items.push_back({&cube, 0, &lit, Matrix4x4()});

  // A strawberry dot from SVG art, bottom left of the interface.
  AtlasBuilder builder;
  builder.Add("dot", SvgRasterizer::Rasterize(R"(<svg xmlns="http://www.w3.org/2000/svg"
      width="32" height="32"><circle cx="16" cy="16" r="15" fill="#F47C8B"/></svg>)",
                                              2.0f));
  Atlas atlas = builder.Build();
  Material spriteMaterial("Sprite");
  spriteMaterial.SetMainTexture(atlas.Pages()[0]);
  // Two of them, merged into one draw.
  Mesh dot;
  SpriteGeometry::AppendSimple(dot, *atlas.Find("dot"), Color::white);
  for (float x : {-0.6f, 1.2f}) {
    DrawItem dotItem{&dot, 0, &spriteMaterial, Matrix4x4::Translate(Vector3(x, -1.4f, 1))};
    dotItem.layer = 5;
    frame.items.push_back(dotItem);
  }

  // A brown label across the top.
  TextRenderer text;
  TextStyle style;
  style.size = 36;
  style.color = Color32(0x5B, 0x37, 0x24, 255);
  auto label = text.Render("<b>Mirou</b> tea", style);
  Sprite labelSprite;
  labelSprite.texture = label->texture;
  labelSprite.rect = Rect(0, 0, float(label->texture->Width()), float(label->texture->Height()));
  labelSprite.pixelsPerUnit = 50;  // 200 pixels for 4 units: one texel a pixel
  Material textMaterial("Text");
  textMaterial.SetMainTexture(label->texture);
  Mesh labelMesh;
  SpriteGeometry::AppendSimple(labelMesh, labelSprite, Color::white);
  DrawItem labelItem{&labelMesh, 0, &textMaterial, Matrix4x4::Translate(Vector3(0, 1.5f, 1))};
  labelItem.layer = 5;
  frame.items.push_back(labelItem);

  Texture2D shot = Screenshot::Capture(renderer, frame, 200, 200);
  Keep(shot, "lit_cube_sprite_label.png");
  EXPECT_EQ(renderer.Stats().drawCalls, 3);

  // Corners are sky; the cube's top is brighter than its shaded side, both milk tea in hue.
  EXPECT_TRUE(Near(shot.GetPixel32(199, 100), Color32(kSky), 2));
  Color32 top = shot.GetPixel32(100, 118), shade = shot.GetPixel32(112, 88);
  EXPECT_GT(top.r + top.g, shade.r + shade.g);
  EXPECT_GT(top.r, top.b);
  EXPECT_GT(shade.r, shade.b);
  // The sprite sits at the bottom left (screen origin at the bottom left) in strawberry.
  EXPECT_TRUE(Near(shot.GetPixel32(70, 30), Color32(0xF4, 0x7C, 0x8B, 255), 4))
      << shot.GetPixel32(70, 30);
  EXPECT_TRUE(Near(shot.GetPixel32(160, 30), Color32(0xF4, 0x7C, 0x8B, 255), 4))
      << shot.GetPixel32(160, 30);
  EXPECT_EQ(renderer.Stats().batchedDraws, 2);
  // The label's ink is dark on the sky near the top.
  int dark = 0;
  for (int y = 160; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) dark += shot.GetPixel32(x, y).b < 100;
  }
  EXPECT_GT(dark, 100);
  EXPECT_TRUE(Near(shot.GetPixel32(100, 130), Color32(kSky), 2));
}

// At night: a lamp's cone lights the ground under it and nothing beyond; a half-transparent
// pane over it blends.
TEST_F(Draw, SpotLightAndBlending) {
  Renderer renderer(*device_);
  Frame frame;
  Camera camera;
  camera.transform = Matrix4x4::LookAt(Vector3(0, 6, -0.01f), Vector3::zero, Vector3::up);
  camera.fieldOfView = 60;
  camera.backgroundColor = Color::black;
  frame.cameras = {camera};
  frame.lighting.sun.intensity = 0;
  frame.lighting.ambientSky = frame.lighting.ambientGround = Color(0.05f, 0.05f, 0.05f, 1);
  SpotLight lamp;
  lamp.position = Vector3(-1.5f, 2, 0);
  lamp.direction = Vector3(0, -1, 0);
  lamp.color = Color::white;
  lamp.range = 4;
  lamp.spotAngle = 50;
  lamp.innerSpotAngle = 30;
  frame.lighting.spots = {lamp};

  Mesh ground = Box(Vector3(8, 0.1f, 8), Color::white);
  Material lit("Lit/VertexColor");
  frame.items.push_back({&ground, 0, &lit, Matrix4x4::Translate(Vector3(0, -0.05f, 0))});
  Mesh pane;  // one flat quad, so the light passes through one layer
  pane.SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
  pane.SetTriangles({0, 1, 2, 0, 2, 3});
  Material glass("Sprite");
  glass.SetMainColor(Color(0, 0, 1, 0.5f));
  frame.items.push_back({&pane, 0, &glass, Matrix4x4::Translate(Vector3(1.5f, 1, 0))});

  Texture2D shot = Screenshot::Capture(renderer, frame, 100, 100);
  Keep(shot, "spot_and_blending.png");
  // Seen from above with x to the right: the lamp's pool on the left, dark ground on the right
  // under a half-blue pane.
  Color32 pool = shot.GetPixel32(50 - 22, 50), outside = shot.GetPixel32(50 + 10, 80);
  EXPECT_GT(pool.r, 150) << pool;
  EXPECT_LT(outside.r, 30) << outside;
  Color32 blended = shot.GetPixel32(50 + 22, 50);
  EXPECT_NEAR(blended.b, 128, 12) << blended;
  EXPECT_LT(blended.r, 30) << blended;
}

TEST_F(Draw, ViewportsAndReadBackStartAtTheBottomLeft) {
  Renderer renderer(*device_);
  Frame frame;
  Camera left, bottomRight;
  left.rect = Rect(0, 0, 0.5f, 1);
  left.backgroundColor = Color::red;
  bottomRight.rect = Rect(0.5f, 0, 0.5f, 0.5f);
  bottomRight.backgroundColor = Color::blue;
  frame.cameras = {left, bottomRight};
  auto target = std::make_shared<RenderTexture>(40, 20);
  for (Camera& c : frame.cameras) c.targetTexture = target;
  // The window's camera keeps its clear colour outside the two viewports.
  Camera window;
  window.backgroundColor = Color::green;
  window.depth = -1;
  frame.cameras.push_back(window);
  renderer.Render(frame);
  Texture2D shot(1, 1);
  device_->ReadPixels(target.get(), RectInt(0, 0, 40, 20), shot);
  EXPECT_EQ(shot.GetPixel32(5, 15), Color32(255, 0, 0, 255));
  EXPECT_EQ(shot.GetPixel32(35, 5), Color32(0, 0, 255, 255));
  EXPECT_EQ(shot.GetPixel32(35, 15), Color32(0, 0, 0, 0));  // never cleared: transparent
  device_->ReadPixels(nullptr, RectInt(0, 0, 4, 4), shot);
  EXPECT_EQ(shot.GetPixel32(1, 1), Color32(0, 255, 0, 255));
}

// Two boxes whose materials differ only in colour share one merged draw; the merged mesh is
// built and uploaded again when a member's colour or place changes, and only then.
TEST_F(Draw, ABatchShowsItsMembersAsTheyAreNow) {
  Renderer renderer(*device_);
  Mesh box = Box(Vector3(1, 1, 1), Color::white);
  Material left("Unlit/Color"), right("Unlit/Color");
  left.SetMainColor(Color::red);
  right.SetMainColor(Color::blue);
  Frame frame;
  frame.cameras.push_back(Camera{});
  frame.cameras[0].backgroundColor = Color::black;
  frame.cameras[0].targetTexture = std::make_shared<RenderTexture>(40, 20);
  auto at = [](float x) { return Matrix4x4::Translate(Vector3(x, 0, 5)); };
  frame.items = {{&box, 0, &left, at(-2)}, {&box, 0, &right, at(2)}};
  Texture2D shot(1, 1);
  auto draw = [&] {
    renderer.Render(frame);
    device_->ReadPixels(frame.cameras[0].targetTexture.get(), RectInt(0, 0, 40, 20), shot);
    return std::pair(shot.GetPixel32(13, 10), shot.GetPixel32(27, 10));
  };
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255),
      black(0, 0, 0, 255);
  EXPECT_EQ(draw(), std::pair(red, blue));
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  EXPECT_EQ(renderer.Stats().batchedDraws, 2);
  const long uploads = device_->Counters().meshUploads;
  EXPECT_EQ(draw(), std::pair(red, blue));
  EXPECT_EQ(device_->Counters().meshUploads, uploads);  // unchanged: neither merged nor sent

  right.SetMainColor(Color::green);
  EXPECT_EQ(draw(), std::pair(red, green));
  frame.items[0].matrix = at(-6);  // away from the left one's pixel
  EXPECT_EQ(draw(), std::pair(black, green));
  EXPECT_EQ(device_->Counters().meshUploads, uploads + 2);
}

TEST_F(Draw, ATargetCanBeSampledAndDestroyedResourcesAreFreed) {
  Renderer renderer(*device_);
  auto inner = std::make_shared<RenderTexture>(8, 8);
  Material screen("Unlit/Texture");
  screen.SetMainTexture(inner);
  Frame first;
  Camera toTexture;
  toTexture.targetTexture = inner;
  toTexture.backgroundColor = Color(1, 0.78f, 0.27f, 1);  // gold
  first.cameras = {toTexture};
  Camera ortho;
  ortho.orthographic = true;
  ortho.orthographicSize = 1;
  ortho.depth = 1;
  first.cameras.push_back(ortho);
  auto quad = std::make_unique<Mesh>(Box(Vector3(4, 4, 0.01f), Color::white));
  quad->SetUv(std::vector<Vector2>(std::size_t(quad->VertexCount()), Vector2(0.5f, 0.5f)));
  first.items = {{quad.get(), 0, &screen, Matrix4x4::Translate(Vector3(0, 0, 2))}};
  first.cameras[1].cullingMask = 1;
  first.cameras[0].cullingMask = 0;
  Texture2D shot = Screenshot::Capture(renderer, first, 16, 16);
  EXPECT_TRUE(Near(shot.GetPixel32(8, 8), Color32(255, 199, 69, 255), 2)) << shot.GetPixel32(8, 8);
  quad.reset();
  EXPECT_NO_THROW(renderer.Render(Frame{}));
}

}  // namespace
