// The skinned renderer: it draws a posed copy of its mesh, poses it again only when a bone or
// the renderer moved, lets a destroyed bone drop out, and throws on weights that name no bone.
#include "engine/graphics/skinned_mesh_renderer.h"

#include "engine/render/material.h"
#include "engine/scene/destroy.h"
#include "graphics_fixture.h"

namespace {

using namespace Engine;

class SkinnedMeshTest : public GraphicsTesting::GraphicsTest {
 protected:
  // Two bones a unit apart above a renderer at (5, 0, 0); vertex 0 follows the foot, vertex 1
  // the head, vertex 2 both, weighted 1 and 3.
  void SetUp() override {
    GraphicsTest::SetUp();
    SceneObject& holder = Make("Skinned", {5, 0, 0});
    smr = &holder.AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMaterial(std::make_shared<Material>("Lit/VertexColor"));
    foot = &Make("Foot", {5, 0, 0}).GetTransform();
    head = &Make("Head", {5, 1, 0}).GetTransform();
    mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    BoneWeight second;
    second.boneIndex = {1, 0, 0, 0};
    second.weight = {1, 0, 0, 0};
    BoneWeight mixed;
    mixed.boneIndex = {0, 1, 0, 0};
    mixed.weight = {1, 3, 0, 0};
    mesh->SetBoneWeights({BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}}, second, mixed});
    for (Transform* bone : {foot, head}) {
      mesh->bindposes.push_back(bone->worldToLocalMatrix() *
                                holder.GetTransform().localToWorldMatrix());
    }
    smr->sharedMesh = mesh;
    smr->bones = {foot, head};
  }

  SkinnedMeshRenderer* smr = nullptr;
  Transform* foot = nullptr;
  Transform* head = nullptr;
  std::shared_ptr<Mesh> mesh;
};

TEST_F(SkinnedMeshTest, DrawsThePosedMeshAndPosesOnlyAfterAMove) {
  head->SetPosition({5, 1, 2});
  EXPECT_EQ(smr->bounds().max().z, 2) << "the box follows the bones before any draw";
  Frame frame = RenderSystem::BuildFrame();
  ASSERT_EQ(frame.items.size(), 1u);
  const Mesh* drawn = frame.items[0].mesh;
  ASSERT_NE(drawn, mesh.get());
  EXPECT_EQ(drawn, smr->CurrentMesh());
  // Weights count in proportion to their sum: the mixed vertex goes three quarters of the way.
  EXPECT_EQ(drawn->Vertices(), (std::vector<Vector3>{{0, 0, 0}, {0, 1, 2}, {1, 1, 1.5f}}));
  EXPECT_EQ(mesh->Vertices()[1], Vector3(0, 1, 0)) << "the shared mesh stays in its bind pose";
  EXPECT_EQ(drawn->GetTriangles(), mesh->GetTriangles());
  EXPECT_TRUE(drawn->Dynamic());

  const std::uint32_t version = drawn->Version();
  RenderSystem::BuildFrame();
  EXPECT_EQ(smr->CurrentMesh()->Version(), version) << "nothing moved, nothing posed";

  // The renderer moving away from bones that stay put bends the mesh in its own space.
  smr->GetTransform().SetPosition({4, 0, 0});
  EXPECT_NE(smr->CurrentMesh()->Version(), version);
  EXPECT_EQ(smr->CurrentMesh()->Vertices()[0], Vector3(1, 0, 0));
  Mesh baked;
  smr->BakeMesh(baked);
  EXPECT_EQ(baked.Vertices(), smr->CurrentMesh()->Vertices());
}

TEST_F(SkinnedMeshTest, DestroyedBonesDropOutAndBadRigsThrow) {
  head->SetPosition({5, 1, 2});
  foot->SetPosition({5, 0, -1});
  DestroyImmediate(&head->Owner());
  const std::vector<Vector3> posed = smr->CurrentMesh()->Vertices();
  EXPECT_EQ(posed[0], Vector3(0, 0, -1));
  EXPECT_EQ(posed[1], Vector3(0, 1, 0)) << "a vertex left without bones stays put";
  EXPECT_EQ(posed[2], Vector3(1, 1, -1)) << "the mixed vertex follows the foot alone";

  // Without weights or bones the shared mesh is drawn as it is.
  smr->bones.clear();
  EXPECT_EQ(smr->CurrentMesh(), mesh.get());

  smr->bones = {foot};
  Mesh baked;
  EXPECT_THROW(smr->BakeMesh(baked), std::out_of_range);  // vertex 1 names bone 1
  smr->bones = {foot, foot, foot};
  EXPECT_THROW(smr->BakeMesh(baked), std::invalid_argument);  // two bind poses for three
  EXPECT_THROW(mesh->SetBoneWeights(std::vector<BoneWeight>(2)), std::invalid_argument);

  // Weights go with their vertices when the mesh is renumbered, and away with a new vertex count.
  mesh->SetTriangles({2, 1, 0});
  mesh->Optimize();
  EXPECT_EQ(mesh->BoneWeights()[0].weight[1], 3);
  mesh->SetVertices({{0, 0, 0}});
  EXPECT_TRUE(mesh->BoneWeights().empty());
}

}  // namespace
