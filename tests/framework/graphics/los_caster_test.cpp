/*
 * Casts a fan of rays from a point and checks the lines it returns, the mesh baked from them and
 * the draw queued for that mesh. Walls on separate layers serve as obstructions or targets, chosen
 * by the caster's two masks. The last test drives the same caster through its debug companion,
 * which casts once a frame when its switches allow it.
 */
#include "framework/graphics/los_caster.h"

#include <cmath>

#include "engine/graphics/queued_draws.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora;

class LOSCasterTest : public GraphicsTesting::SceneTest {
 protected:
  LOSCaster& Caster() {
    SceneObject& eye = SceneObject::Create("Eye");
    return eye.AddComponent<LOSCaster>();
  }
  static BoxCollider& Wall(Vector3 at, int layer) {
    SceneObject& o = SceneObject::Create("Wall");
    o.SetLayer(layer);
    o.GetTransform().SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>();
    // Thin along z: the faces lie 0.1 before and behind the given position, while x and y reach 2
    // to each side.
    box.SetSize({4, 4, 0.2f});
    return box;
  }
};

TEST_F(LOSCasterTest, DefaultsCastSixRaysAcrossThirtyDegrees) {
  LOSCaster& caster = Caster();
  LOSCastData data = caster.Cast({0, 0, 0}, {0, 0, 2}, {0, 1, 0});
  ASSERT_EQ(data.lines.size(), 6u);
  // Six rays leave five gaps, so the 30 degree cone is sampled every 6 degrees with a ray on both
  // borders.
  const float angles[] = {-15, -9, -3, 3, 9, 15};
  for (int i = 0; i < 6; i++) {
    EXPECT_NEAR(data.lines[std::size_t(i)].angle, angles[i], 1e-4f);
    EXPECT_NEAR(data.lines[std::size_t(i)].farEnd.magnitude(), 8, 1e-4f);
    EXPECT_FALSE(data.lines[std::size_t(i)].isHitObstruct);
  }
  // The direction was passed with length 2 and comes back normalised.
  EXPECT_EQ(data.direction, Vector3(0, 0, 1));
  // Positive angles turn clockwise seen from above: toward +x.
  EXPECT_GT(data.lines[5].farEnd.x, 0);

  // The near distance is the cone's distance less this share, 8 * (1 - 0.25) = 6; a negative share
  // counts as zero and leaves 8.
  caster.coneDistanceReduction = 0.25f;
  EXPECT_NEAR(caster.Cast({}, {0, 0, 1}, {0, 1, 0}).lines[0].nearDistance, 6, 1e-5f);
  caster.coneDistanceReduction = -1;
  EXPECT_NEAR(caster.Cast({}, {0, 0, 1}, {0, 1, 0}).lines[0].nearDistance, 8, 1e-5f);

  // An angle that cannot be divided into steps falls back to a single ray with finite ends.
  for (float bad : {0.0f, -30.0f, NAN}) {
    caster.cone.angle = bad;
    LOSCastData one = caster.Cast({}, {0, 0, 1}, {0, 1, 0});
    ASSERT_EQ(one.lines.size(), 1u) << bad;
    EXPECT_FALSE(std::isnan(one.lines[0].farEnd.x)) << bad;
  }
  // A negative cone distance is treated as zero instead of casting backwards.
  caster.cone = {30, -4};
  EXPECT_EQ(caster.Cast({}, {0, 0, 1}, {0, 1, 0}).lines[0].nearDistance, 0);
}

TEST_F(LOSCasterTest, ObstructionsShortenRaysAndHideTargetsBehindThem) {
  Wall({0, 0, 3}, 0);
  Wall({0, 0, 5}, 3);   // a target, behind the wall
  Wall({0, 0, -3}, 3);  // a target in plain sight behind the eye
  LOSCaster& caster = Caster();
  caster.obstructionMask = 1 << 0;
  caster.targetMask = 1 << 3;
  LOSCastData ahead = caster.Cast({0, 1, 0}, {0, 0, 1}, {0, 1, 0});
  // At 15 degrees the outermost ray is only about 0.8 off centre when it reaches z = 2.9, well
  // within the wall's half width of 2, so all the rays stop at its near face and none gets to the
  // target at 5.
  for (const LOSLine& l : ahead.lines) {
    EXPECT_TRUE(l.isHitObstruct);
    EXPECT_NEAR(l.nearEnd.z, 2.9f, 0.05f);
    EXPECT_FALSE(l.isHitTarget);
  }
  LOSCastData behind = caster.Cast({0, 1, 0}, {0, 0, -1}, {0, 1, 0});
  // Ray 2 runs 3 degrees off the centre line, so it meets the wall behind the eye, whose layer is
  // in the target mask only.
  EXPECT_TRUE(behind.lines[2].isHitTarget);
  EXPECT_FALSE(behind.lines[2].isHitObstruct);
}

TEST_F(LOSCasterTest, FanAndQuadMeshesAndTheirDraw) {
  LOSCaster& caster = Caster();
  caster.Owner().GetTransform().SetPosition({10, 0, 0});
  caster.CastAndBake({10, 0, 0}, {0, 0, 1}, {0, 1, 0});
  const Mesh& fan = *caster.mesh();
  // One apex and six ray ends make seven vertices, and each pair of neighbouring ends closes one
  // triangle with the apex.
  EXPECT_EQ(fan.VertexCount(), 7);
  EXPECT_EQ(fan.TriangleCount(), 5);
  EXPECT_EQ(fan.Vertices()[0], Vector3(0, 0, 0));  // local to the caster
  EXPECT_NEAR(fan.Uv()[1].x, 1, 1e-5f);
  EXPECT_NEAR(fan.Uv()[6].x, 0, 1e-5f);
  // Vertex 0 is the apex, so vertex 3 belongs to ray 2, which lies 2 / 5 of the way across the
  // fan.
  EXPECT_EQ(fan.Uv2()[3], Vector2(0.4f, 1));
  EXPECT_EQ(fan.name.rfind("line-of-sight-generated-", 0), 0u);
  // Seen from above, every triangle is clockwise: it faces up.
  const auto& v = fan.Vertices();
  const auto& t = fan.GetTriangles();
  for (std::size_t i = 0; i < t.size(); i += 3) {
    EXPECT_GT(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0);
  }

  const Mesh* same = caster.mesh().get();
  caster.meshType = MeshType::Quads;
  caster.CastAndBake({10, 0, 0}, {0, 0, 1}, {0, 1, 0});
  EXPECT_EQ(caster.mesh().get(), same);  // cleared and refilled
  // Quads keep a near and a far vertex for each of the six rays, and the five gaps between them
  // take two triangles each.
  EXPECT_EQ(same->VertexCount(), 12);
  EXPECT_EQ(same->TriangleCount(), 10);

  caster.material = std::make_shared<Material>(Shader::Get(ShaderKind::UnlitColor));
  caster.Render();
  std::vector<DrawItem> items;
  QueuedDraws::AppendItems(items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].mesh, same);
  Frame();
  items.clear();
  QueuedDraws::AppendItems(items);
  EXPECT_TRUE(items.empty());  // a queued draw lasts its frame only
}

TEST_F(LOSCasterTest, TheDebugCompanionCastsFromItsEyeWhileOn) {
  LOSCaster& caster = Caster();
  auto& debug = caster.Owner().AddComponent<LOSEditorDebug>();
  Frame();
  // Nothing is baked while the companion is off, so the caster has no mesh yet.
  EXPECT_FALSE(caster.mesh());
  debug.isOn = true;
  Frame();
  EXPECT_FALSE(caster.mesh());  // playing, but not asked to work in the game
  debug.inGame = true;
  Frame();
  ASSERT_TRUE(caster.mesh());
  // The object stands at y = 0, so this height comes from the companion's own eye offset.
  EXPECT_NEAR(caster.lastCastData().position.y, 1.35f, 1e-5f);
}

}  // namespace
