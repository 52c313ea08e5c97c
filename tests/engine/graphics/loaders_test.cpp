/*
 * Loads models, art and materials from a small content folder and checks what the registered
 * loaders return. A path goes through Resources to a loader chosen for that kind of file, and the
 * result comes back as a Value holding a shared pointer. Comparing those pointers shows what is
 * cached or shared. The loaders and the content root must be set up before the first load, which
 * the fixture does for each test.
 */
#include <gtest/gtest.h>

#include "engine/graphics/register_types.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_types.h"
#include "graphics_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;

class LoadersTest : public GraphicsTesting::GraphicsTest {
 protected:
  // The reset comes first, because the root and the loaders are set on the clean state and cached
  // results of an earlier test must not leak in.
  void SetUp() override {
    GraphicsTest::SetUp();
    Resources::Reset();
    Resources::SetContentRoot("tests/engine/graphics/content");
    SceneTypes::RegisterTypes();
    Graphics::RegisterTypes();
  }
  void TearDown() override {
    Resources::Reset();
    GraphicsTest::TearDown();
  }
};

TEST_F(LoadersTest, ModelsBakeOnceAndArtOfAFolderSharesOneAtlas) {
  Value cart = Resources::LoadValue("models/cart.json");
  ASSERT_TRUE(cart.Is<Mesh>());
  auto mesh = cart.As<std::shared_ptr<Mesh>>();
  EXPECT_GT(mesh->TriangleCount(), 500);
  // The same pointer for a path with and without its extension shows that both names reach one
  // cached mesh and that it isn't baked twice.
  EXPECT_EQ(Resources::LoadValue("models/cart").As<std::shared_ptr<Mesh>>(), mesh);

  auto heart = Resources::LoadValue("art/signs/heart.svg").As<std::shared_ptr<Sprite>>();
  auto leaf = Resources::LoadValue("art/signs/leaf.svg").As<std::shared_ptr<Sprite>>();
  ASSERT_TRUE(heart && leaf);
  EXPECT_EQ(heart->texture, leaf->texture);
  // Rasterised for the 1080 x 1920 screen at a hundred art units a world unit.
  EXPECT_EQ(heart->rect.width, 120);
  // 120 pixels at a hundred pixels a unit make 1.2 world units.
  EXPECT_NEAR(heart->Size().x, 1.2f, 1e-5f);
  EXPECT_NEAR(leaf->Size().y, 0.4f, 1e-5f);
}

TEST_F(LoadersTest, MaterialsReadShaderValuesAndTextures) {
  auto fill = Resources::LoadValue("materials/fill.json").As<std::shared_ptr<Material>>();
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->GetShader().Name(), "Sprite");
  EXPECT_FLOAT_EQ(fill->GetFloat("_FillAmount"), 0.7f);
  // The colour is written in hex in the file, and a byte becomes a fraction of 255: 0xD9 is 217,
  // about 0.851.
  EXPECT_NEAR(fill->MainColor().r, 0xD9 / 255.0f, 1e-6f);
  auto leaf = Resources::LoadValue("art/signs/leaf.svg").As<std::shared_ptr<Sprite>>();
  // A material that names a piece of art gets the atlas texture the sprite uses, not a copy of its
  // own.
  EXPECT_EQ(fill->MainTexture(), leaf->texture);
}

TEST_F(LoadersTest, BadFilesAreReportedWithTheirPathAndGiveNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"materials/bad/shader.json", "content/materials/bad/shader.json: /shader"},
      {"materials/bad/texture.json", "content/materials/bad/texture.json: /textures/_MainTex"},
      {"models/bad/part.json", "/parts/1/shape"},
  };
  for (const auto& [path, message] : cases) {
    // The expected message is announced before the load, because the error is logged during the
    // call. The load itself returns null and doesn't throw, and the message names the place in the
    // file.
    TestSupport::ExpectLogError(message);
    EXPECT_TRUE(Resources::LoadValue(path).IsNull()) << path;
  }
}

}  // namespace
