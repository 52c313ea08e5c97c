// Skinning weights: influences per vertex, trimming and normalising, the bone list, slots and
// bind poses that rigging makes of them, and the mesh they bend.

#include "framework/tools/rigging_utils.h"

#include <gtest/gtest.h>

#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace {

using namespace Lumora::RiggingUtils;
using Engine::SceneObject;
using Engine::SkinnedMeshRenderer;
using Engine::Transform;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_LT((actual - expected).magnitude(), 1e-5f)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

class Rigging : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Scenes::ResetAll();
    for (int i = 0; i < 6; ++i) {
      bones.push_back(&Engine::SceneObject::Create("bone" + std::to_string(i)).GetTransform());
    }
  }
  void TearDown() override { Engine::Scenes::ResetAll(); }

  static std::vector<float> Weights(const VertexRigData& data, int index) {
    std::vector<float> out;
    for (const auto& [bone, weight] : *data.GetInfluences(index)) out.push_back(weight);
    return out;
  }

  std::vector<Transform*> bones;
};

TEST_F(Rigging, InfluencesAddReplaceAndRemove) {
  VertexRigData data;
  data.AddInfluence(0, bones[0], -0.1f);
  EXPECT_EQ(data.GetInfluences(0), nullptr);
  data.AddInfluence(0, bones[0], 0);
  EXPECT_EQ(data.GetInfluence(0, bones[0]), 0);
  data.AddInfluence(0, bones[0], 0.7f);
  data.AddInfluence(0, bones[1], 0.2f);
  EXPECT_EQ(Weights(data, 0), (std::vector<float>{0.7f, 0.2f}));
  data.RemoveInfluence(0, bones[0]);
  EXPECT_EQ(data.GetInfluence(0, bones[0]), -1);
  EXPECT_EQ(data.GetInfluence(5, bones[0]), -1);
  data.ClearInfluence(0);
  EXPECT_EQ(data.GetInfluences(0), nullptr);

  VertexRigData other;
  other.AddInfluence(3, bones[2], 1);
  data.AddInfluence(3, bones[1], 1);
  data.Append(other);
  EXPECT_EQ(data.GetInfluence(3, bones[1]), -1);  // replaced by other's entry, which is shared
  other.AddInfluence(3, bones[4], 0.5f);
  EXPECT_EQ(data.GetInfluence(3, bones[4]), 0.5f);
}

TEST_F(Rigging, TrimKeepsTheHeaviestUpToOneAndNormaliseScales) {
  VertexRigData data;
  data.AddInfluence(0, bones[0], 0.3f);
  data.AddInfluence(0, bones[1], 0.6f);
  data.AddInfluence(0, bones[2], 0.3f);
  data.AddInfluence(0, bones[3], 0.1f);
  data.TrimInfluences(0);
  const std::vector<float> trimmed = Weights(data, 0);
  ASSERT_EQ(trimmed.size(), 3u);
  EXPECT_EQ(trimmed[0], 0.6f);
  EXPECT_EQ(trimmed[1], 0.3f);
  EXPECT_NEAR(trimmed[2], 0.1f, 1e-6f);
  EXPECT_EQ(data.GetInfluences(0)->at(0).first.Get(), bones[1]);
  EXPECT_EQ(data.GetInfluences(0)->at(1).first.Get(), bones[0]);  // ties keep their order
  EXPECT_EQ(data.GetInfluence(0, bones[3]), -1);

  data.AddInfluence(1, bones[0], 0.2f);
  data.AddInfluence(1, bones[1], 0.2f);
  data.TrimInfluences(1);
  EXPECT_EQ(Weights(data, 1), (std::vector<float>{0.2f, 0.2f}));
  data.NormalizeInfluences(1);
  EXPECT_EQ(Weights(data, 1), (std::vector<float>{0.5f, 0.5f}));
  data.AddInfluence(2, bones[0], 0);
  data.NormalizeInfluences(2);
  EXPECT_EQ(Weights(data, 2), (std::vector<float>{0}));
  data.TrimInfluences(9);  // no entry: nothing
}

TEST_F(Rigging, RigListsLiveBonesFillsFourSlotsAndBindPoses) {
  Engine::Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  SceneObject& holder = SceneObject::Create("renderer");
  holder.GetTransform().SetPosition({0, 1, 0});
  auto& smr = holder.AddComponent<SkinnedMeshRenderer>();
  bones[1]->SetPosition({3, 0, 0});

  VertexRigData data;
  for (int b = 0; b < 6; ++b) data.AddInfluence(0, bones[b], 0.1f * float(b + 1));
  data.AddInfluence(1, bones[5], 1);  // shares bone 5's index with vertex 0
  data.AddInfluence(1, bones[2], 0.5f);
  data.AddInfluence(7, bones[4], 1);  // past the vertices: no record
  Engine::DestroyImmediate(&bones[3]->Owner());

  Rig(smr, mesh, data);
  std::vector<Transform*> listed;
  for (const auto& bone : smr.bones) listed.push_back(bone.Get());
  EXPECT_EQ(listed, (std::vector<Transform*>{bones[0], bones[1], bones[2], bones[4], bones[5]}));
  const auto& records = mesh.BoneWeights();
  ASSERT_EQ(records.size(), 3u);
  // The destroyed bone takes no slot; the sixth bone finds no free one.
  EXPECT_EQ(records[0].boneIndex, (std::array<int, 4>{0, 1, 2, 3}));
  EXPECT_EQ(records[0].weight, (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.5f}));
  EXPECT_EQ(records[1].boneIndex, (std::array<int, 4>{4, 2, 0, 0}));
  EXPECT_EQ(records[2], Engine::BoneWeight());
  ASSERT_EQ(mesh.bindposes.size(), 5u);
  EXPECT_EQ(mesh.bindposes[1].MultiplyPoint3x4({0, 0, 0}), Vector3(-3, 1, 0));
}

// The rigged mesh drawn: a vertex on the upper bone swings with it, one shared half and half
// between a still bone and the swung one lands halfway between where each alone would put it.
TEST_F(Rigging, RiggedMeshBendsWithItsBones) {
  SceneObject& holder = SceneObject::Create("renderer");
  holder.GetTransform().SetPosition({4, 0, 0});
  auto& smr = holder.AddComponent<SkinnedMeshRenderer>();
  Transform& lower = *bones[0];
  Transform& upper = *bones[1];
  lower.SetPosition({4, 0, 0});
  upper.SetParent(&lower);
  upper.SetLocalPosition({0, 1, 0});

  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices({{0, 0.5f, 0}, {0, 2, 0}, {0, 2, 0}});
  VertexRigData data;
  data.AddInfluence(0, &lower, 1);
  data.AddInfluence(1, &upper, 1);
  data.AddInfluence(2, &lower, 0.5f);
  data.AddInfluence(2, &upper, 0.5f);
  Rig(smr, *mesh, data);
  smr.sharedMesh = mesh;

  Engine::Mesh posed;
  smr.BakeMesh(posed);
  EXPECT_EQ(posed.Vertices(), mesh->Vertices()) << "in the bind pose nothing moves";

  upper.SetLocalEulerAngles({0, 0, 90});
  smr.BakeMesh(posed);
  const Vector3 swung = upper.TransformPoint({0, 1, 0}) - holder.GetTransform().position();
  ExpectNear(swung, {-1, 1, 0});  // a quarter turn about z takes up to the left
  ExpectNear(posed.Vertices()[0], {0, 0.5f, 0});
  ExpectNear(posed.Vertices()[1], swung);
  ExpectNear(posed.Vertices()[2], (Vector3(0, 2, 0) + swung) * 0.5f);

  // Moving the whole rig with the renderer leaves the mesh as it was in the renderer's space.
  lower.SetParent(&holder.GetTransform());
  holder.GetTransform().SetPosition({-2, 3, 1});
  smr.BakeMesh(posed);
  ExpectNear(posed.Vertices()[2], (Vector3(0, 2, 0) + swung) * 0.5f);
}

}  // namespace
