// Rigging up a chain of bones: each height belongs to the bone below it, shared across a pivot,
// with weights that always add up to 1; rigging gives the renderer a copy, never the asset.
#include "framework/graphics/bone_chain_rig.h"

#include "engine/graphics/skinned_mesh_renderer.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using Lumora::BoneChainRig;

class BoneChainRigTest : public GraphicsTesting::SceneTest {};

TEST_F(BoneChainRigTest, HeightsGoToTheBoneBelowAndAreSharedAtAPivot) {
  const std::vector<float> pivots{0, 0.3f, 0.6f};
  struct Case {
    float height;
    std::array<float, 3> weights;
  };
  for (const Case& c : {Case{-0.2f, {1, 0, 0}}, Case{0.15f, {1, 0, 0}}, Case{0.3f, {0.5f, 0.5f, 0}},
                        Case{0.45f, {0, 1, 0}}, Case{0.6f, {0, 0.5f, 0.5f}}, Case{2, {0, 0, 1}}}) {
    float sum = 0;
    for (int b = 0; b < 3; ++b) {
      const float w = BoneChainRig::WeightAt(pivots, b, c.height, 0.1f);
      sum += w;
      EXPECT_NEAR(w, c.weights[std::size_t(b)], 1e-6f) << c.height << " bone " << b;
    }
    EXPECT_FLOAT_EQ(sum, 1) << c.height;
  }
  EXPECT_GT(BoneChainRig::WeightAt(pivots, 1, 0.35f, 0.1f), 0.5f);  // past the pivot: mostly above
}

TEST_F(BoneChainRigTest, RigsACopyThatBendsAtThePivot) {
  SceneObject& body = SceneObject::Create("Body");
  auto asset = std::make_shared<Mesh>();
  asset->SetVertices({{0, 0.1f, 0}, {0, 0.55f, 0}, {0, 0.9f, 0}});
  auto& smr = body.AddComponent<SkinnedMeshRenderer>();
  smr.sharedMesh = asset;
  Transform& lower = SceneObject::Create("Lower").GetTransform();
  Transform& upper = SceneObject::Create("Upper").GetTransform();
  upper.SetParent(&lower);
  upper.SetLocalPosition({0, 0.5f, 0});
  auto& rig = body.AddComponent<BoneChainRig>();
  rig.bones = {&lower, &upper};
  rig.blendHeight = 0.1f;
  rig.Rig();

  ASSERT_NE(smr.sharedMesh, asset);
  EXPECT_TRUE(asset->BoneWeights().empty());
  ASSERT_EQ(smr.bones.size(), 2u);
  upper.SetLocalEulerAngles({0, 0, 90});
  Mesh posed;
  smr.BakeMesh(posed);
  EXPECT_EQ(posed.Vertices()[0], Vector3(0, 0.1f, 0));
  EXPECT_NEAR(posed.Vertices()[2].x, -0.4f, 1e-5f);
  EXPECT_NEAR(posed.Vertices()[2].y, 0.5f, 1e-5f);
  // Just above the pivot the upper bone has 0.84375 of the vertex (an eased three quarters).
  EXPECT_NEAR(posed.Vertices()[1].x, -0.05f * 0.84375f, 1e-5f);
}

}  // namespace
