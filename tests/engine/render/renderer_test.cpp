/*
 * Checks how a frame of cameras and draw items becomes passes and draw calls: their order,
 * culling, merging, uploads and screenshots. Tests fill a Frame, call Render, then read the
 * renderer's Stats for totals and the recording device for order. Items hold bare pointers to
 * meshes and materials, so these must stay in place until Render returns. Tests that need one draw
 * an item set dynamicBatchVertices to 0 first. The last two tests need no device and look at the
 * geometry of particle quads and merged meshes.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/particle_batch.h"
#include "engine/render/render_texture.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/static_batch.h"
#include "engine/render/texture_2d.h"
#include "recording_device.h"
#include "shapes.h"

namespace {

using namespace Engine;
using RenderTest::Box;

Matrix4x4 At(float x, float y, float z) { return Matrix4x4::Translate(Vector3(x, y, z)); }

// A camera at the origin looking down +z, drawing to the window.
Frame OneCamera() {
  Frame frame;
  frame.cameras.push_back(Camera{});
  return frame;
}

// The device is declared before the renderer because members are built in that order and the
// renderer is given the device; it is also destroyed after it.
class RendererTest : public testing::Test {
 protected:
  RenderTest::RecordingDevice device;
  Renderer renderer{device};
  Mesh box = Box(Vector3(1, 1, 1), Color::white);
};

TEST_F(RendererTest, OpaqueDrawsFrontToBackAndTransparentBackToFront) {
  Material near("Lit/VertexColor"), far("Lit/VertexColor");
  Material glassNear("Sprite"), glassFar("Sprite");
  Frame frame = OneCamera();
  // The items are queued at depths 4, 9, 8 and 3 with glass and solid mixed, so the expected order
  // can come only from sorting.
  frame.items = {{&box, 0, &glassNear, At(0, 0, 4)},
                 {&box, 0, &far, At(0, 0, 9)},
                 {&box, 0, &glassFar, At(0, 0, 8)},
                 {&box, 0, &near, At(0, 0, 3)}};
  // Zero turns merging off. Otherwise materials with equal values could share a draw and the calls
  // would no longer match the items one to one.
  renderer.dynamicBatchVertices = 0;
  renderer.Render(frame);
  ASSERT_EQ(device.calls.size(), 4u);
  EXPECT_EQ(device.calls[0].material, &near);
  EXPECT_EQ(device.calls[1].material, &far);
  EXPECT_EQ(device.calls[2].material, &glassFar);
  EXPECT_EQ(device.calls[3].material, &glassNear);
  EXPECT_EQ(renderer.Stats().drawCalls, 4);
  // Four boxes of twelve triangles each.
  EXPECT_EQ(renderer.Stats().triangles, 48);
}

TEST_F(RendererTest, SortingLayerAndOrderComeBeforeDistanceForTransparentDraws) {
  Material a("Sprite"), b("Sprite"), c("Sprite");
  Frame frame = OneCamera();
  DrawItem front{&box, 0, &a, At(0, 0, 2)};  // nearest, but on the back sorting layer
  front.sortingLayer = -1;
  DrawItem top{&box, 0, &b, At(0, 0, 9)};  // farthest, but ordered on top
  top.sortingOrder = 5;
  // By distance alone the order would be top, c, front. The lower sorting layer puts front first,
  // and the higher order within the layer puts top last.
  frame.items = {top, {&box, 0, &c, At(0, 0, 5)}, front};
  renderer.dynamicBatchVertices = 0;
  renderer.Render(frame);
  ASSERT_EQ(device.calls.size(), 3u);
  EXPECT_EQ(device.calls[0].material, &a);
  EXPECT_EQ(device.calls[1].material, &c);
  EXPECT_EQ(device.calls[2].material, &b);
}

TEST_F(RendererTest, CullsByMaskAndByView) {
  Material m("Unlit/Color");
  Frame frame = OneCamera();
  frame.cameras[0].cullingMask = 1u << 3;
  DrawItem shown{&box, 0, &m, At(0, 0, 5)};
  shown.layer = 3;
  DrawItem otherLayer = shown;
  otherLayer.layer = 4;
  DrawItem behind = shown;
  behind.matrix = At(0, 0, -5);
  DrawItem aside = shown;
  // At depth 5, an x of 50 is far outside the camera's view, though the item is in front of it and
  // on a visible layer.
  aside.matrix = At(50, 0, 5);
  frame.items = {shown, otherLayer, behind, aside};
  renderer.Render(frame);
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  // One item is culled by its layer and two by their position.
  EXPECT_EQ(renderer.Stats().culled, 3);
}

// A strip along the bottom of the screen, in pixels, lies at the world's origin too: a world
// camera that sees every layer must still leave it to the overlay, which in turn leaves the
// world's draws alone, even those on its own layer.
TEST_F(RendererTest, ScreenDrawsGoToTheOverlayCameraAlone) {
  Material strip("UI"), cube("Unlit/Color");
  Mesh bar = Box(Vector3(540, 90, 1), Color::white);
  Frame frame;
  Camera world;
  world.transform = Matrix4x4::LookAt(Vector3(-1.5f, 2, -4), Vector3(), Vector3(0, 1, 0));
  frame.cameras = {world, ScreenOverlayCamera(Vector2Int(540, 960), 1u << 5, 100)};
  // The bar is centred on its matrix, so at (270, 45) it covers 0 to 540 across and 0 to 90 up in
  // the overlay's pixels.
  DrawItem screen{&bar, 0, &strip, At(270, 45, 0)};
  screen.layer = 5;
  screen.screenSpace = true;
  DrawItem inWorld{&box, 0, &cube, At(0, 0, 0)};
  inWorld.layer = 5;
  frame.items = {screen, inWorld};
  renderer.Render(frame);
  ASSERT_EQ(device.calls.size(), 2u);
  EXPECT_EQ(device.calls[0].material, &cube);   // by the world camera
  EXPECT_EQ(device.calls[1].material, &strip);  // by the overlay
  // Two cameras with two items make four pairs. Each camera draws one item, and the one it leaves
  // out counts as culled.
  EXPECT_EQ(renderer.Stats().culled, 2);
}

TEST_F(RendererTest, SpritesFromOneAtlasAreOneDraw) {
  AtlasBuilder builder;
  for (int i = 0; i < 4; ++i) {
    // The widths run from 16 to 19, so the four sprites differ in size and in their place on the
    // page.
    builder.Add("icon" + std::to_string(i), std::make_shared<Texture2D>(16 + i, 16));
  }
  Atlas atlas = builder.Build();
  ASSERT_EQ(atlas.Pages().size(), 1u);
  Material sprites("Sprite");
  sprites.SetMainTexture(atlas.Pages()[0]);

  std::vector<Mesh> quads(200);
  Frame frame = OneCamera();
  frame.cameras[0].orthographic = true;
  // The sprites differ but all sample the same page through one material, which is what lets their
  // quads merge.
  for (std::size_t i = 0; i < quads.size(); ++i) {
    SpriteGeometry::AppendSimple(quads[i], atlas.Sprites()[i % 4], Color::white);
    frame.items.push_back({&quads[i], 0, &sprites, At(float(i % 20) * 0.25f - 2.5f, 0, 5)});
  }
  renderer.Render(frame);
  EXPECT_EQ(renderer.Stats().drawCalls, 1);
  // Each of the 200 quads has two triangles.
  EXPECT_EQ(renderer.Stats().triangles, 400);
  EXPECT_EQ(renderer.Stats().batchedDraws, 200);

  // The same frame without merging costs one draw a quad, which shows that the single draw above
  // came from batching.
  renderer.dynamicBatchVertices = 0;
  renderer.Render(frame);
  EXPECT_EQ(renderer.Stats().drawCalls, 200);
}

TEST_F(RendererTest, OverlappingTransparentDrawsKeepTheirOrderButOpaqueOnesMergeAcrossTheQueue) {
  Material a("Sprite"), b("Sprite"), solidA("Unlit/Color"), solidB("Unlit/Color");
  auto picture = std::make_shared<Texture2D>(2, 2);  // what sets each B apart from its A
  b.SetMainTexture(picture);
  solidB.SetMainTexture(picture);
  Frame frame = OneCamera();
  for (int i = 0; i < 6; ++i) {
    Material* glass = i % 2 ? &b : &a;  // a b a b a b, back to front
    // The glass boxes lie behind one another at depths 20 down to 15 and cover the same part of
    // the screen. Joining the three that share a material would draw one of them out of turn.
    frame.items.push_back({&box, 0, glass, At(0, 0, 20.0f - float(i))});
    Material* solid = i % 2 ? &solidB : &solidA;
    // For opaque boxes the depth test settles what is in front, so those of one material may be
    // joined past the others in between.
    frame.items.push_back({&box, 0, solid, At(1, 0, 2.0f + float(i))});
  }
  renderer.Render(frame);
  // Two merged opaque draws, one for each material, and six glass draws that stay apart.
  EXPECT_EQ(renderer.Stats().drawCalls, 2 + 6);
}

TEST_F(RendererTest, InterleavedPanelsAndLabelsBatchWhenTheyDoNotOverlap) {
  // Cards in a grid, each a panel with a label on it, drawn panel, label, panel, label...
  Material panels("UI"), labels("UI");
  labels.SetMainTexture(std::make_shared<Texture2D>(2, 2));  // the font's page
  Sprite white;
  white.texture = std::make_shared<Texture2D>(4, 4);
  white.rect = Rect(0, 0, 4, 4);
  std::vector<Mesh> panelMeshes(12), labelMeshes(12);
  Frame frame = OneCamera();
  frame.cameras[0].orthographic = true;
  for (int i = 0; i < 12; ++i) {
    SpriteGeometry::AppendSliced(panelMeshes[i], white, Vector2(1.0f, 0.6f), Color::white);
    SpriteGeometry::AppendSliced(labelMeshes[i], white, Vector2(0.8f, 0.3f), Color::white,
                                 Vector2(0.1f, 0.15f));
    // Integer division gives two cards a row. Cards are 1.2 apart across and 0.8 up, while a panel
    // measures 1.0 by 0.6, so there is a gap between neighbours and no panel touches another
    // card's label.
    Matrix4x4 card = At(float(i % 2) * 1.2f - 1.2f, float(i / 2) * 0.8f - 2.4f, 5);
    DrawItem panel{&panelMeshes[i], 0, &panels, card};
    // Even orders for panels and odd ones for labels make the sorted list alternate between the
    // two materials, the worst case for merging only neighbours.
    panel.sortingOrder = 2 * i;
    DrawItem label{&labelMeshes[i], 0, &labels, card};
    label.sortingOrder = 2 * i + 1;
    frame.items.push_back(panel);
    frame.items.push_back(label);
  }
  renderer.Render(frame);
  EXPECT_EQ(renderer.Stats().drawCalls, 2);
  ASSERT_EQ(device.calls.size(), 2u);
  EXPECT_EQ(device.calls[0].material, &panels);  // every panel still under every label

  // A panel that overlaps the first card's label must wait for it, and so starts a new group.
  DrawItem late{&panelMeshes[0], 0, &panels, At(-1.1f, -2.4f, 5)};
  // The cards use orders 0 to 23, so 100 sorts this panel after all of them. It lies only 0.1 to
  // the right of the first card and therefore covers its label.
  late.sortingOrder = 100;
  frame.items.push_back(late);
  renderer.Render(frame);
  // The panels, the labels, then the late panel alone. Put in with the first group it would end up
  // under the label it should cover.
  EXPECT_EQ(renderer.Stats().drawCalls, 3);
}

TEST_F(RendererTest, DrawsThatDifferOnlyInColourShareOneWithTheColourInTheVertices) {
  Material red("Lit/VertexColor"), blue("Lit/VertexColor"), glossy("Lit/VertexColor");
  red.SetMainColor(Color::red);
  blue.SetMainColor(Color::blue);
  glossy.SetFloat("_Glossiness", 1);  // unlike the others in a value besides the colour
  Frame frame = OneCamera();
  // Red is nearer than blue, so it goes first into the merged mesh; the glossy box is the farthest
  // and is drawn last.
  frame.items = {{&box, 0, &red, At(-2, 0, 5)},
                 {&box, 0, &blue, At(2, 0, 5.5f)},
                 {&box, 0, &glossy, At(0, 0, 7)}};
  renderer.Render(frame);
  ASSERT_EQ(device.calls.size(), 2u);
  const RenderTest::RecordingDevice::Call& batch = device.calls[0];
  EXPECT_EQ(batch.triangles, 24);
  // The members' colours now sit in the vertices, so the shared material has to be white; any
  // other colour would tint them a second time.
  EXPECT_EQ(batch.material->MainColor(), Color::white);
  EXPECT_EQ(batch.material->GetShader().Kind(), ShaderKind::Lit);
  // Each box has 24 vertices, four for each face, so the first half of the array is red and the
  // second half blue.
  ASSERT_EQ(batch.mesh->Colors().size(), 48u);
  EXPECT_EQ(batch.mesh->Colors().front(), Color::red);
  EXPECT_EQ(batch.mesh->Colors().back(), Color::blue);
  EXPECT_EQ(device.calls[1].material, &glossy);
  EXPECT_EQ(red.MainColor(), Color::red);  // the scene's own materials are untouched
}

TEST_F(RendererTest, ABusyFrameStaysUnderEightyDraws) {
  // A town: 120 static props of 6 materials, 300 UI quads of one atlas, 20 people of 4
  // materials, and 5 particle systems.
  std::vector<Material> props(6, Material("Lit/VertexColor"));
  std::vector<DrawItem> scenery;
  for (int i = 0; i < 120; ++i) {
    // Twelve props a row, in ten rows from z = 10 to z = 19, with the six materials taking turns.
    scenery.push_back({&box, 0, &props[i % 6], At(float(i % 12) - 6, 0, 10 + float(i / 12))});
  }
  StaticBatch town = StaticBatch::Build(scenery);
  // The six materials hold equal values, yet the static batch keeps one mesh for each of them.
  EXPECT_EQ(town.MeshCount(), 6);

  Frame frame = OneCamera();
  Camera ui;
  ui.orthographic = true;
  ui.depth = 1;
  ui.clearFlags = CameraClearFlags::Depth;
  ui.cullingMask = 1u << 5;
  frame.cameras.push_back(ui);
  // The world camera leaves out layer 5 and the interface camera sees nothing else, so no item is
  // drawn by both.
  frame.cameras[0].cullingMask = ~(1u << 5);
  frame.items = town.Items();

  Material uiMaterial("UI");
  Sprite white;
  white.texture = std::make_shared<Texture2D>(4, 4);
  white.rect = Rect(0, 0, 4, 4);
  // The vector gets its full size at once because items keep the addresses of its elements;
  // growing it later could move the meshes and leave those pointers dangling. The particle systems
  // below are sized first for the same reason.
  std::vector<Mesh> panels(300);
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SpriteGeometry::AppendSliced(panels[i], white, Vector2(0.5f, 0.2f), Color::white);
    DrawItem item{&panels[i], 0, &uiMaterial, At(float(i % 10) * 0.6f - 3, float(i / 60), 1)};
    item.layer = 5;
    item.sortingOrder = int(i);
    frame.items.push_back(item);
  }
  std::vector<Material> clothes(4, Material("Lit/VertexColor"));
  for (int i = 0; i < 20; ++i) frame.items.push_back({&box, 0, &clothes[i % 4], At(0, 0, 6)});
  Material sparks("Particles");
  std::vector<ParticleBatch> systems(5);
  for (ParticleBatch& s : systems) {
    s.particles.assign(40, Particle{Vector3(0, 1, 8)});
    // The quads are turned towards a given camera, so they are built with the world camera before
    // the item is taken.
    s.Build(frame.cameras[0]);
    frame.items.push_back(s.Item(&sparks));
  }
  renderer.Render(frame);
  // One draw for each object would come to 120 + 300 + 20 + 5 = 445.
  EXPECT_LT(renderer.Stats().drawCalls, 80);
  EXPECT_EQ(device.passes.size(), 2u);
}

TEST_F(RendererTest, CamerasDrawInDepthOrderIntoTheirViewports) {
  Frame frame;
  Camera second, first;
  second.depth = 2;
  second.targetTexture = std::make_shared<RenderTexture>(100, 50);
  second.rect = Rect(0.5f, 0, 0.5f, 1);
  first.depth = -1;
  // The cameras are listed in the wrong order on purpose: depth -1 has to be drawn before depth 2.
  frame.cameras = {second, first};
  // A camera without a target takes its viewport from the window, so the size has to be known
  // before rendering.
  device.SetWindowSize(Vector2Int(540, 960));
  renderer.Render(frame);
  ASSERT_EQ(device.passes.size(), 2u);
  EXPECT_EQ(device.passes[0].target, nullptr);
  EXPECT_EQ(device.passes[0].viewport, RectInt(0, 0, 540, 960));
  EXPECT_EQ(device.passes[1].target, second.targetTexture.get());
  // The rectangle is a fraction of the target: on 100 by 50 pixels, its right half starts at x =
  // 50 and is 50 wide.
  EXPECT_EQ(device.passes[1].viewport, RectInt(50, 0, 50, 50));
}

TEST_F(RendererTest, UploadsOnlyWhatChanged) {
  Material m("Unlit/Texture");
  auto texture = std::make_shared<Texture2D>(2, 2);
  m.SetMainTexture(texture);
  Frame frame = OneCamera();
  // Both items use the same mesh, so two frames of two draws each still need just one upload of
  // it.
  frame.items = {{&box, 0, &m, At(0, 0, 5)}, {&box, 0, &m, At(2, 0, 5)}};
  renderer.dynamicBatchVertices = 0;
  renderer.Render(frame);
  renderer.Render(frame);
  EXPECT_EQ(device.Inner().meshUploads, 1);
  EXPECT_EQ(device.Inner().textureUploads, 1);
  // This changes only the texture's own copy of the pixels; Apply is what marks it for sending.
  texture->SetPixel(0, 0, Color::red);
  renderer.Render(frame);
  EXPECT_EQ(device.Inner().textureUploads, 1);  // not until Apply
  texture->Apply();
  // A mesh needs no Apply: recalculating its normals alone is enough to have it sent again.
  box.RecalculateNormals();
  renderer.Render(frame);
  EXPECT_EQ(device.Inner().textureUploads, 2);
  EXPECT_EQ(device.Inner().meshUploads, 2);
}

TEST_F(RendererTest, ScreenshotsWorkWithoutAGpu) {
  Frame frame = OneCamera();
  frame.cameras[0].backgroundColor = Color(1, 0.96f, 0.88f, 1);  // cream
  // The frame has no items, so the pixel read back is the clear colour: 0.96 * 255 rounds to 245
  // and 0.88 * 255 to 224.
  Texture2D shot = Screenshot::Capture(renderer, frame, 9, 16);
  EXPECT_EQ(shot.Width(), 9);
  EXPECT_EQ(shot.GetPixel32(4, 8), Color32(255, 245, 224, 255));
  EXPECT_EQ(device.passes[0].viewport, RectInt(0, 0, 9, 16));  // into its own target
  EXPECT_FALSE(frame.cameras[0].targetTexture);                // the caller's frame is left alone
  // A width of zero is refused with an exception instead of giving an empty picture.
  EXPECT_THROW(Screenshot::Capture(renderer, frame, 0, 16), std::invalid_argument);
}

TEST(ParticleBatch, QuadsFaceTheCameraWithTheirColourAndSize) {
  Camera camera;
  camera.transform = Matrix4x4::LookAt(Vector3(3, 2, -4), Vector3::zero, Vector3::up);
  ParticleBatch batch;
  // The values are position, size, rotation in degrees and colour.
  batch.particles = {Particle{Vector3(0, 0, 0), 0.5f, 45.0f, Color::red},
                     Particle{Vector3(1, 0, 0), 0.2f, 0.0f, Color::blue}};
  batch.Build(camera);
  Mesh mesh = batch.GetMesh();
  ASSERT_EQ(mesh.VertexCount(), 8);
  mesh.RecalculateNormals();
  for (const Vector3& n : mesh.Normals()) {
    // The normals are worked out from the order of the corners, so this checks the winding as
    // well: a quad facing away would give -1.
    EXPECT_NEAR(Vector3::Dot(n, -camera.Forward()), 1.0f, 1e-4);
  }
  // The first quad, turned 45 degrees, still spans its size corner to corner.
  EXPECT_NEAR(Vector3::Distance(mesh.Vertices()[0], mesh.Vertices()[2]), 0.5f * 1.41421f, 1e-4);
  // Each particle adds four vertices in list order, so vertex 4 is the first one of the blue quad.
  EXPECT_EQ(mesh.Colors()[4], Color::blue);
  EXPECT_EQ(batch.Item(nullptr).mesh, &batch.GetMesh());
}

TEST(MergeMeshes, MirroredPartsKeepTheirFrontFaces) {
  Mesh box = Box(Vector3(1, 1, 1), Color::white);
  Mesh merged;
  // A scale of -1 on one axis turns the winding round, so the merge has to reverse the triangles
  // of this part; its faces would otherwise point inwards.
  MergeMeshes({{&box, 0, Matrix4x4::Scale(Vector3(-1, 1, 1))},
               {&box, 0, Matrix4x4::Translate(Vector3(3, 0, 0))}},
              merged);
  EXPECT_EQ(merged.VertexCount(), 48);
  // Copied before the next line overwrites them: these are the normals that the merge transformed,
  // to be compared with those that follow from the winding.
  std::vector<Vector3> carried = merged.Normals();
  merged.RecalculateNormals();
  for (int i = 0; i < merged.VertexCount(); ++i) {
    EXPECT_GT(Vector3::Dot(carried[i], merged.Normals()[i]), 0.99f) << "vertex " << i;
  }
}

}  // namespace
