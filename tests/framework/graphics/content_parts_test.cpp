/*
 * Loads a scene and a skin from content and checks what arrives, from light volumes and their
 * baked texture to wheels and plot labels. The scene is registered with a builder that reads its
 * content by name, then loaded, and its components are found by type.
 */
#include "engine/render/texture_3d.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/object_search.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "framework/graphics/graph.h"
#include "framework/graphics/vehicle_wheels.h"
#include "framework/graphics/vol_lights.h"
#include "framework/graphics/volume_lights.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora;

class ContentPartsTest : public GraphicsTesting::SceneTest {
 protected:
  void TearDown() override {
    SceneTest::TearDown();
    // The label test moves the content root, so resources are reset before the next test.
    Resources::Reset();
  }
};

// The components that no demonstration scene shows, read from a content file by name.
TEST_F(ContentPartsTest, VolumeLightsAndWheelsLoadFromContent) {
  // Registration comes first because LoadScene refers to the scene by this name.
  SceneManager::AddScene("GraphicsParts",
                         [](Scene& scene) { ContentScenes::Build("GraphicsParts", scene); });
  SceneManager::LoadScene("GraphicsParts");
  Frame();
  auto* baker = FindObjectOfType<VolumeLights>();
  ASSERT_TRUE(baker);
  EXPECT_EQ(baker->GetLights().size(), 4u);
  ASSERT_TRUE(baker->targetData);
  EXPECT_EQ(baker->targetData->inverseTransformedCorners.size(), 2u);
  EXPECT_EQ(baker->targetData->intermediateTransformation, Matrix4x4::identity);
  auto* cone = FindObjectOfType<VolLightCone>();
  ASSERT_TRUE(cone);
  EXPECT_TRUE(cone->softAtEnd);
  EXPECT_GT(FindObjectOfType<VolLightMesh>()->GetLocalBounds().size().magnitude(), 0);
  std::shared_ptr<Texture3D> tex;
  Bounds bounds;
  // Bake hands its texture back through tex, which starts out null and so shows whether one was
  // made.
  baker->Bake(tex, bounds);
  ASSERT_TRUE(tex);
  EXPECT_GT(tex->Width(), 10);

  auto* turning = FindObjectOfType<VehicleTurning>();
  ASSERT_TRUE(turning);
  EXPECT_TRUE(turning->Enabled());
  EXPECT_FLOAT_EQ(turning->Distance(), 1);
  EXPECT_EQ(FindObjectOfType<VehicleWheel>()->axes, Axis::X);
}

// The plots' label style comes from their skin in content, and is the plain one without it.
TEST_F(ContentPartsTest, PlotLabelsTakeTheirSkinsStyle) {
  using Lumora::Graphing::GraphTextStyle;
  GUI::LabelStyle skinned = GraphTextStyle::ViewStyle();
  EXPECT_EQ(skinned.text.size, 12);
  EXPECT_TRUE(skinned.text.bold);
  EXPECT_EQ(skinned.alignment, GUI::Anchor::MiddleLeft);
  // The new root has no skin, and Unload drops what was loaded from the old one; without it the
  // earlier skin could still be found.
  Resources::SetContentRoot(testing::TempDir());
  Resources::Unload();
  GUI::LabelStyle plain = GraphTextStyle::ViewStyle();
  EXPECT_EQ(plain.text.size, GUI::LabelStyle().text.size);
  EXPECT_FALSE(plain.text.bold);
  EXPECT_EQ(plain.alignment, GUI::Anchor::UpperLeft);
}

}  // namespace
