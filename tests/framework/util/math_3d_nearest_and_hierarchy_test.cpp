/*
 * Checks two helpers that work on structures supplied by the caller. The nearest-position search
 * reaches its geometry through callbacks, from object to segments and from segment ends to
 * positions, so the test can use bare indices throughout. The matrix test builds a small transform
 * hierarchy and compares the helper with products of local matrices or with the way through world
 * space. Scene objects live in shared state, so that test resets the scenes before and after its
 * work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/util/math_3d_utils.h"

namespace {

namespace M3 = Lumora::Math3DUtils;
using Engine::Matrix4x4;
using Engine::Vector3;

// The points form a U lying on its side: path 0 is the bottom edge, path 1 the right side and the
// top. Outputs are reused from call to call, so each check reads what the latest call left there.
TEST(Math3DUtils, NearestPointOverSegments) {
  using Path = std::vector<int>;  // indices of points
  const std::vector<Vector3> points{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  const std::vector<Path> paths{{0, 1}, {1, 2, 3}};
  const std::function<std::vector<std::pair<int, int>>(const Path&)> segments = [](const Path& p) {
    std::vector<std::pair<int, int>> out;
    // Starting at 1 pairs each point with the one before it: {1, 2, 3} gives (1, 2) and (2, 3),
    // and a path of fewer than two points gives nothing.
    for (std::size_t i = 1; i < p.size(); ++i) out.push_back({p[i - 1], p[i]});
    return out;
  };
  const std::function<Vector3(const int&)> pos = [&](const int& i) { return points[i]; };
  Vector3 at;
  std::pair<int, int> segment;
  float factor = 0;
  // Objects are paths, and their segments join point indices: the nearest is on (1, 2).
  std::vector<int> objects{0, 1};
  const std::function<std::vector<std::pair<int, int>>(const int&)> byObject = [&](const int& o) {
    return segments(paths[o]);
  };
  EXPECT_TRUE(M3::GetNearestPositionOnSegments<int>(Vector3(3, 1, 0), &objects, byObject, pos, at,
                                                    segment, factor));
  // (3, 1) lies one unit to the right of the side from (2, 0) to (2, 2), level with its middle,
  // hence the factor of 0.5.
  EXPECT_EQ(at, Vector3(2, 1, 0));
  EXPECT_EQ(segment, std::make_pair(1, 2));
  EXPECT_FLOAT_EQ(factor, 0.5f);
  // Equally near to (0, 1) and (2, 3): the later one wins.
  EXPECT_TRUE(M3::GetNearestPositionOnSegments<int>(Vector3(1, 1, 0), &objects, byObject, pos, at,
                                                    segment, factor));
  // The right side (1, 2) is also one unit away, so all three segments tie and the last one
  // visited is kept.
  EXPECT_EQ(segment, std::make_pair(2, 3));
  const std::vector<int>* none = nullptr;
  EXPECT_FALSE(M3::GetNearestPositionOnSegments<int>(Vector3(1, 1, 0), none, byObject, pos, at,
                                                     segment, factor));
  // A failed search overwrites the 0.5 left by the call before, so a stale factor cannot pass for
  // a result.
  EXPECT_EQ(factor, -1);
  std::vector<int> empty;
  EXPECT_FALSE(M3::GetNearestPositionOnSegments<int>(Vector3(1, 1, 0), &empty, byObject, pos, at,
                                                     segment, factor));
  // A missing position callback also gives false, even though there are objects to search.
  EXPECT_FALSE(M3::GetNearestPositionOnSegments<int>(Vector3(1, 1, 0), &objects, byObject, {}, at,
                                                     segment, factor));
}

// Compares the 16 elements by absolute difference and names the first that is too far off, by its
// index in Data().
testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.Data()[i] - b.Data()[i]) > 1e-4f) {
      return testing::AssertionFailure()
             << "element " << i << ": " << a.Data()[i] << " vs " << b.Data()[i];
    }
  }
  return testing::AssertionSuccess();
}

TEST(Math3DUtils, ChildToParentMatrices) {
  Engine::Scenes::ResetAll();
  auto make = [](const std::string& name, Engine::Transform* parent, Vector3 p, Vector3 e,
                 Vector3 s) -> Engine::Transform& {
    Engine::Transform& t = Engine::SceneObject::Create(name).GetTransform();
    // Parenting comes before the local values are set, so the numbers passed in are the final
    // local ones whatever parenting does to them.
    if (parent) t.SetParent(parent, false);
    t.SetLocalPosition(p);
    t.SetLocalRotation(Engine::Quaternion::Euler(e));
    t.SetLocalScale(s);
    return t;
  };
  Engine::Transform& root = make("root", nullptr, {5, 0, 0}, {0, 30, 0}, {2, 2, 2});
  // Turns about different axes and an uneven scale make the matrix product depend on its order, so
  // a swapped multiplication shows up.
  Engine::Transform& mid = make("mid", &root, {0, 1, 0}, {10, 0, 0}, {1, 3, 1});
  Engine::Transform& leaf = make("leaf", &mid, {1, 0, 2}, {0, 0, 45}, {0.5f, 1, 1});
  Engine::Transform& other = make("other", nullptr, {-3, 2, 1}, {0, 90, 0}, {1, 1, 1});
  auto local = [](const Engine::Transform& t, bool noScale) {
    return Matrix4x4::TRS(t.localPosition(), t.localRotation(),
                          noScale ? Vector3::one : t.localScale());
  };

  // The third argument decides whether the child's own local matrix is included, the fourth leaves
  // scales out. From a transform to itself the answer is the identity even with the third set.
  EXPECT_TRUE(M3::ChildToParentMatrix(mid, mid, true, false).isIdentity());
  EXPECT_TRUE(NearMatrix(M3::ChildToParentMatrix(mid, root, true, false), local(mid, false)));
  EXPECT_TRUE(M3::ChildToParentMatrix(mid, root, false, false).isIdentity());
  // Down the chain it matches the way through world space, and leaves scales out on request.
  EXPECT_TRUE(NearMatrix(M3::ChildToParentMatrix(leaf, root, true, false),
                         root.worldToLocalMatrix() * leaf.localToWorldMatrix()));
  // Without the leaf's own matrix only the step in between, mid, remains.
  EXPECT_TRUE(NearMatrix(M3::ChildToParentMatrix(leaf, root, false, true), local(mid, true)));
  // The parent stands on the left, so a point in leaf space passes through leaf first and then
  // mid.
  EXPECT_TRUE(NearMatrix(M3::ChildToParentMatrix(leaf, root, true, true),
                         local(mid, true) * local(leaf, true)));
  // other is no ancestor of leaf, so the expected matrix goes up to world space and down again.
  EXPECT_TRUE(NearMatrix(M3::ChildToParentMatrix(leaf, other, true, false),
                         other.worldToLocalMatrix() * leaf.localToWorldMatrix()));
  // Here root is below nothing and leaf is its descendant. The false flag does not take out root's
  // own matrix, since the expected value uses it in full.
  EXPECT_TRUE(NearMatrix(M3::ChildToParentMatrix(root, leaf, false, false),
                         leaf.worldToLocalMatrix() * root.localToWorldMatrix()));
  Engine::Scenes::ResetAll();
}

}  // namespace
