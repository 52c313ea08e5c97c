/*
 * Builds small scenes of cubes, sprites, lights and labels, then checks what RenderSystem collects
 * from them and what it draws. BuildFrame gives a Frame whose items, cameras and lighting can be
 * read directly, while RenderFrame, the frame hook and CapturePng draw and leave their counts in
 * LastStats. A Frame shows the scene as it was when built, so a test builds another after a
 * change, and reads LastStats after the draw it asks about. Cubes share one mesh and, unless given
 * another, one material, which the merging and sharing checks rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/camera_component.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/model.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_manager.h"
#include "graphics_fixture.h"

namespace {

using namespace Engine;

class RenderSystemTest : public GraphicsTesting::GraphicsTest {
 protected:
  // The base fixture is set up first, since the camera object is made through it.
  void SetUp() override {
    GraphicsTest::SetUp();
    ModelDescription model;
    ModelPart box;
    // With no rounding the box bakes to six faces of two triangles, the 12 that the triangle
    // counts below multiply.
    box.radius = 0;
    model.parts = {box};
    cube_ = Models::Bake(model);  // 12 triangles
    lit_ = std::make_shared<Material>("Lit/VertexColor");
    // Pitched 15 degrees down from a height of 3 and 8 units back, the view's centre passes z = 0
    // at about 3 - 8 * tan(15°) = 0.86, so cubes near the origin are in the picture.
    SceneObject& eye = Make("Main Camera", Vector3(0, 3, -8), Vector3(15, 0, 0));
    eye.SetTag("MainCamera");
    camera_ = &eye.AddComponent<CameraComponent>();
  }

  // A null material means the shared lit_, so such cubes can merge. The scene matters when called
  // from a scene's builder: the cube must belong to the scene being loaded for its statics to
  // merge with it.
  MeshRenderer& Cube(Vector3 at, std::shared_ptr<Material> material = nullptr,
                     Scene* scene = nullptr) {
    SceneObject& o = SceneObject::Create("Cube", scene);
    o.GetTransform().SetLocalPosition(at);
    o.AddComponent<MeshFilter>().sharedMesh = cube_;
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(material ? material : lit_);
    return r;
  }

  std::shared_ptr<Mesh> cube_;
  std::shared_ptr<Material> lit_;
  // A plain pointer to a component that its scene object holds; the fixture does not delete it.
  CameraComponent* camera_ = nullptr;
};

TEST_F(RenderSystemTest, CollectsEnabledRenderersAndReportsTheRenderersWork) {
  for (int i = 0; i < 5; ++i) Cube(Vector3(float(i) - 2, 0, 0));
  MeshRenderer& hidden = Cube(Vector3(0, 1, 0));
  // Left out when the frame is collected, so the count below is 5 + 1 and not 7.
  hidden.SetEnabled(false);
  auto pictured = std::make_shared<Material>("Lit/VertexColor");
  pictured->SetMainTexture(std::make_shared<Texture2D>(2, 2));
  MeshRenderer& other = Cube(Vector3(0, 2, 0), pictured);
  Frame frame = RenderSystem::BuildFrame();
  EXPECT_EQ(frame.items.size(), 6u);
  ASSERT_EQ(frame.cameras.size(), 1u);

  RenderSystem::RenderFrame();
  const RenderStats& stats = RenderSystem::LastStats();
  EXPECT_EQ(stats.triangles, 6 * 12);
  // The five cubes of one material merge into one draw; the sixth has a material of its own.
  EXPECT_EQ(stats.drawCalls, 2);
  // Counts the cubes that went into the merged draw, not the draws that came of merging.
  EXPECT_EQ(stats.batchedDraws, 5);

  // A layer outside the camera's mask is culled; an inactive object's renderer is not listed.
  other.Owner().SetLayer(3);
  // Clears bit 3 and leaves the other layers visible.
  camera_->cullingMask = ~(1u << 3);
  // Deactivated before the renderer is enabled again: an enabled renderer on an inactive object
  // must still stay out, and must not add to the culled count, which is 1 for the masked cube
  // alone.
  hidden.Owner().SetActive(false);
  hidden.SetEnabled(true);
  RenderSystem::RenderFrame();
  EXPECT_EQ(RenderSystem::LastStats().triangles, 5 * 12);
  EXPECT_EQ(RenderSystem::LastStats().culled, 1);
}

TEST_F(RenderSystemTest, TheFrameHookDrawsOnlyWhenAskedAndShotsWorkEitherWay) {
  Cube(Vector3());
  RenderSystem::Install();
  RenderSystem::SetDrawEveryFrame(false);
  FrameLoop::RunFrame();
  EXPECT_EQ(RenderSystem::LastStats().drawCalls, 0);
  std::vector<std::uint8_t> png = RenderSystem::CapturePng(64, 96);
  ASSERT_GT(png.size(), 8u);
  // A PNG opens with an eight-byte signature whose second byte is 'P'.
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(RenderSystem::LastStats().drawCalls, 1);
  RenderSystem::SetDrawEveryFrame(true);
  FrameLoop::RunFrame();
  EXPECT_EQ(RenderSystem::LastStats().triangles, 12);
}

TEST_F(RenderSystemTest, MaterialGivesAnOwnCopyAndSharedMaterialDoesNot) {
  MeshRenderer& a = Cube(Vector3());
  MeshRenderer& b = Cube(Vector3(1, 0, 0));
  lit_->SetFloat("_FillAmount", 0.3f);
  b.sharedMaterial()->SetFloat("_FillAmount", 0.7f);  // shared: both see it
  EXPECT_EQ(a.sharedMaterial()->GetFloat("_FillAmount"), 0.7f);

  Material* own = a.material();
  // The id is kept as a number because the copy may be gone once the shared material is set again,
  // and a later copy could land at the same address.
  const std::uint64_t ownId = own->Id();
  ASSERT_NE(own, lit_.get());
  EXPECT_EQ(a.material(), own);  // made once
  EXPECT_EQ(a.sharedMaterial().get(), own);
  EXPECT_NE(own->Id(), lit_->Id());
  EXPECT_EQ(own->GetFloat("_FillAmount"), 0.7f);
  own->SetFloat("_FillAmount", 0.1f);
  EXPECT_EQ(b.sharedMaterial()->GetFloat("_FillAmount"), 0.7f);
  EXPECT_EQ(b.sharedMaterial(), lit_);
  // Setting a shared material again drops the copy.
  a.SetSharedMaterial(lit_);
  EXPECT_EQ(a.sharedMaterial(), lit_);
  EXPECT_NE(a.material()->Id(), ownId);
}

TEST_F(RenderSystemTest, SpritesSortByLayerNameAndOrderAndShareAMaterialPerTexture) {
  SortingLayers::Add("Cup");
  auto texture = std::make_shared<Texture2D>(64, 32);
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = texture;
  sprite->rect = Rect(0, 0, 64, 32);
  // The lid is made first and is items[0] although its layer is the higher one: the sorting keys
  // travel with the items, and their place in the list does not give the drawing order.
  auto& front = Make("Lid").AddComponent<SpriteRenderer>();
  front.SetSprite(sprite);
  front.SetSortingLayerName("Cup");
  front.sortingOrder = 2;
  auto& back = Make("Back").AddComponent<SpriteRenderer>();
  back.SetSprite(sprite);
  back.SetFlipX(true);
  // A refused name must leave the layer as it was, here the default.
  EXPECT_THROW(back.SetSortingLayerName("Nowhere"), std::invalid_argument);
  EXPECT_EQ(back.SortingLayerName(), "Default");
  Frame frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 2u);
  EXPECT_EQ(frame.items[0].sortingLayer, 1);
  EXPECT_EQ(frame.items[0].sortingOrder, 2);
  EXPECT_EQ(frame.items[0].material, frame.items[1].material);
  EXPECT_EQ(frame.items[0].material->MainTexture(), texture);
  // 64 x 32 pixels at 100 a unit; flipped about its pivot, the box stays in place.
  Bounds b = back.bounds();
  EXPECT_NEAR(b.size().x, 0.64f, 1e-5f);
  EXPECT_NEAR(b.center.x, 0, 1e-5f);
  // Takes vertex 0 as the first corner of the first triangle. Mirroring x alone would reverse the
  // winding and turn the normal to +z, away from the camera, so the flip has to keep the winding
  // too.
  const Mesh& mesh = back.GetMesh();
  Vector3 face = Vector3::Cross(mesh.Vertices()[mesh.GetTriangles()[1]] - mesh.Vertices()[0],
                                mesh.Vertices()[mesh.GetTriangles()[2]] - mesh.Vertices()[0]);
  EXPECT_LT(face.z, 0);  // still facing the camera, which looks along +z
}

TEST_F(RenderSystemTest, LightsFeedTheFrameSunFirstAndSpotsInOrder) {
  Frame frame = RenderSystem::BuildFrame();
  EXPECT_EQ(frame.lighting.sun.intensity, 0);  // no sun in the scene
  auto& sun = Make("Sun", Vector3(), Vector3(50, -30, 0)).AddComponent<Light>();
  sun.color = Color(1, 0.9f, 0.8f, 1);
  // A turn of 90 degrees about x points forward straight down, hence the direction of -1 in y
  // below.
  auto& lamp = Make("Lamp", Vector3(0, 2, 0), Vector3(90, 0, 0)).AddComponent<Light>();
  lamp.type = LightType::Spot;
  lamp.range = 4;
  auto& settings = Make("Settings").AddComponent<RenderSettings>();
  settings.ambientSkyColor = Color(0.5f, 0.6f, 0.7f, 1);
  settings.ambientIntensity = 2;
  frame = RenderSystem::BuildFrame();
  EXPECT_EQ(frame.lighting.sun.color, sun.color);
  Vector3 down = sun.GetTransform().forward();
  EXPECT_NEAR(frame.lighting.sun.direction.y, down.y, 1e-6f);
  ASSERT_EQ(frame.lighting.spots.size(), 1u);
  EXPECT_NEAR(frame.lighting.spots[0].direction.y, -1, 1e-5f);
  EXPECT_EQ(frame.lighting.spots[0].range, 4);
  // Sky blue times the ambient intensity: 0.7 * 2 = 1.4.
  EXPECT_NEAR(frame.lighting.ambientSky.b, 1.4f, 1e-5f);
  lamp.Owner().SetActive(false);  // the night lamp switched off
  EXPECT_EQ(RenderSystem::BuildFrame().lighting.spots.size(), 0u);
}

TEST_F(RenderSystemTest, StaticRenderersMergeWhenTheirSceneLoads) {
  RenderSystem::Install();
  SceneManager::AddScene("town", [this](Scene& town) {
    // Marked static inside the builder, so the flag is already set when the load merges the
    // scene's statics.
    for (int i = 0; i < 4; ++i) Cube(Vector3(float(i), 0, 0), nullptr, &town).isStatic = true;
    Cube(Vector3(0, 2, 0), nullptr, &town);
    SceneObject& eye = SceneObject::Create("Main Camera", &town);
    eye.SetTag("MainCamera");
    eye.AddComponent<CameraComponent>();
  });
  SceneManager::LoadScene("town");
  Frame frame = RenderSystem::BuildFrame();
  EXPECT_EQ(frame.items.size(), 2u);  // one merged mesh and the moving cube
  // Turning one static cube off merges the other three again.
  auto renderers = SceneObject::Find("Cube")->GetComponents<MeshRenderer>();
  ASSERT_EQ(renderers.size(), 1u);
  // All five cubes have the same name, so this makes sure the one found is a static one and not
  // the moving cube.
  ASSERT_TRUE(renderers[0]->StaticallyBatched());
  renderers[0]->SetEnabled(false);
  frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 2u);
  int triangles = 0;
  // An item draws one submesh, so its indices alone are counted, three to a triangle: 3 * 12
  // merged plus 12 for the moving cube.
  for (const DrawItem& item : frame.items)
    triangles += int(item.mesh->GetTriangles(item.subMesh).size() / 3);
  EXPECT_EQ(triangles, 4 * 12);
}

TEST_F(RenderSystemTest, AWorldLabelDrawsItsTextOnAQuadAndRedrawsOnlyOnChange) {
  auto& label = Make("Price").AddComponent<TextMesh>();
  EXPECT_TRUE(RenderSystem::BuildFrame().items.empty());  // no text, no draw
  label.text = "+15$";
  Frame frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 1u);
  const Material* material = frame.items[0].material;
  ASSERT_NE(material->MainTexture(), nullptr);
  EXPECT_EQ(material->GetShader().Kind(), ShaderKind::Text);
  // Centred on the object, as wide as the texture at a hundredth of a unit a pixel.
  Bounds b = label.bounds();
  EXPECT_NEAR(b.size().x, float(material->MainTexture()->Width()) * 0.01f, 1e-4f);
  EXPECT_LT(std::abs(b.center.y), 0.1f);
  // Holding the texture keeps it alive, so the comparison after the text changes cannot meet a new
  // texture at the old address.
  auto texture = material->MainTexture();
  label.color = Color(1, 0.8f, 0.3f, 1);  // a tint needs no new texture
  frame = RenderSystem::BuildFrame();
  EXPECT_EQ(frame.items[0].material->MainTexture(), texture);
  // The tint is carried by the quad's vertex colours, which is why the texture can stay.
  EXPECT_EQ(frame.items[0].mesh->Colors()[0], label.color);
  label.text = "+16$";
  EXPECT_NE(RenderSystem::BuildFrame().items[0].material->MainTexture(), texture);

  // An outline: eight copies of the quad in the rim's colour, pushed out the width's pixels and
  // drawn before the text in the same draw, all fading with it.
  label.outlineColor = Color(0.36f, 0.22f, 0.14f, 1);
  label.outlineWidth = 4;
  // The rim's own alpha of 1 is multiplied by the text's 0.5, giving the 0.5 expected of the first
  // copy.
  label.color.a = 0.5f;
  frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 1u);
  const Mesh& mesh = *frame.items[0].mesh;
  // Nine quads of four vertices; the rim takes 0 to 31 and the text starts at 8 * 4 = 32.
  ASSERT_EQ(mesh.VertexCount(), 9 * 4);
  EXPECT_EQ(mesh.Colors()[0], Color(0.36f, 0.22f, 0.14f, 0.5f));
  EXPECT_EQ(mesh.Colors()[8 * 4], label.color);
  EXPECT_NEAR(mesh.Vertices()[0].x - mesh.Vertices()[8 * 4].x, 4 * 0.01f, 1e-5f);  // pushed right
  // Vertices 0 and 2 of a quad are opposite corners, so their x differ by its width. The rim adds
  // 0.04 on both sides, 0.08 in all.
  const float textWidth = mesh.Vertices()[8 * 4 + 2].x - mesh.Vertices()[8 * 4].x;
  EXPECT_NEAR(mesh.GetBounds().size().x, textWidth + 2 * 4 * 0.01f, 1e-5f);
}

TEST_F(RenderSystemTest, PropertyBlocksDrawOverTheMaterialWithoutChangingIt) {
  MeshRenderer& a = Cube(Vector3());
  Cube(Vector3(1, 0, 0));
  lit_->SetVector("_MainTex_ST", Vector4(1, 1, 0, 0));
  lit_->SetFloat("_FillAmount", 0.5f);
  MaterialPropertyBlock block;
  a.GetPropertyBlock(block);
  EXPECT_TRUE(block.IsEmpty());
  block.SetVector("_MainTex_ST", Vector4(1, 1, 0.25f, 0));
  a.SetPropertyBlock(block);
  MaterialPropertyBlock slot;
  slot.SetFloat("_FillAmount", 0.9f);
  // The two blocks set different properties, and the drawn material must show both: the offset of
  // 0.25 from the renderer's block and the fill of 0.9 from the slot's.
  a.SetPropertyBlock(slot, 0);  // over the whole renderer's

  Frame frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 2u);
  const Material* drawnA = frame.items[0].material;
  const Material* drawnB = frame.items[1].material;
  // The cube without a block is drawn with the shared material itself, while the other gets a
  // separate one, so the two cannot be the same item.
  EXPECT_EQ(drawnB, lit_.get());
  ASSERT_NE(drawnA, lit_.get());
  EXPECT_EQ(drawnA->GetVector("_MainTex_ST"), Vector4(1, 1, 0.25f, 0));
  EXPECT_EQ(drawnA->GetFloat("_FillAmount"), 0.9f);
  EXPECT_EQ(lit_->GetVector("_MainTex_ST"), Vector4(1, 1, 0, 0));
  EXPECT_EQ(a.sharedMaterial(), lit_);

  // Read back, changed and written again; empty blocks take the override off.
  a.GetPropertyBlock(block);
  EXPECT_NE(block.Get("_MainTex_ST"), nullptr);
  // The renderer's block and the slot's are held apart, so both have to be emptied before
  // HasPropertyBlock turns false and the cube goes back to the shared material.
  a.SetPropertyBlock(MaterialPropertyBlock());
  a.SetPropertyBlock(MaterialPropertyBlock(), 0);
  EXPECT_FALSE(a.HasPropertyBlock());
  EXPECT_EQ(RenderSystem::BuildFrame().items[0].material, lit_.get());
}

}  // namespace
