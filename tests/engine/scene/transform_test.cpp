// Transforms: world and local placement through parents, directions, and hierarchy order.

#include <cmath>
#include <stdexcept>

#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace SceneTesting;

// Compares each axis by absolute difference. A NaN fails every comparison and so counts as not
// near. The result carries both vectors, which EXPECT_TRUE prints on failure.
testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
      std::fabs(a.z - b.z) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                     << ", " << b.y << ", " << b.z << ")";
}

// The same rotation, whichever sign the quaternion has.
testing::AssertionResult Near(Quaternion a, Quaternion b) {
  // For unit quaternions the dot product is the cosine of half the angle between the rotations,
  // and q and -q give 1 and -1 for the same turn, hence the absolute value. The tolerance lets
  // turns up to about 1.6 degrees apart pass.
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (std::fabs(std::fabs(dot) - 1) < 1e-4f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rotations differ (dot " << dot << ")";
}

class Transforms : public SceneTest {
 protected:
  // The parent has a position, a quarter turn and a scale at once, so a step that is missed or
  // taken in the wrong order shows in the results. The child keeps a local position of zero until
  // a test moves it.
  void SetUp() override {
    SceneTest::SetUp();
    parent = &Make("parent").GetTransform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child = &Make("child", &parent->Owner()).GetTransform();
  }
  Transform* parent;
  Transform* child;
};

TEST_F(Transforms, WorldAndLocalRoundTripThroughParents) {
  // Scaling gives (2, 0, 0), the turn gives (0, 0, -2), and adding the parent's (1, 2, 3) gives
  // (1, 2, 1).
  child->SetLocalPosition({1, 0, 0});
  // Scaled to 2, then turned right a quarter: +x becomes -z.
  EXPECT_TRUE(Near(child->position(), {1, 2, 1}));
  Transform& grandchild = Make("grandchild", &child->Owner()).GetTransform();
  grandchild.SetLocalRotation(Quaternion::Euler(30, 0, 0));
  // The uneven scale sits on the lowest object, with nothing rotated below it, so the world scale
  // is a plain product: 2 times (1, 3, 1).
  grandchild.SetLocalScale({1, 3, 1});

  const Vector3 points[] = {{0, 0, 0}, {1, -2, 0.5f}, {-4, 10, 7}};
  for (Vector3 p : points) {
    EXPECT_TRUE(Near(grandchild.InverseTransformPoint(grandchild.TransformPoint(p)), p));
    EXPECT_TRUE(Near(grandchild.InverseTransformVector(grandchild.TransformVector(p)), p));
    EXPECT_TRUE(Near(grandchild.InverseTransformDirection(grandchild.TransformDirection(p)), p));
    // Moves the object at the end of each pass, so the next point is converted from a different
    // placement.
    grandchild.SetPosition(p);
    EXPECT_TRUE(Near(grandchild.position(), p));
  }
  Quaternion turn = Quaternion::Euler(10, 20, 30);
  grandchild.SetRotation(turn);
  EXPECT_TRUE(Near(grandchild.rotation(), turn));
  EXPECT_TRUE(Near(grandchild.lossyScale(), {2, 6, 2}));
  // The matrices and the point methods must describe the same placement; the inverse matrix takes
  // the object's own position to the origin.
  EXPECT_TRUE(Near(grandchild.localToWorldMatrix().MultiplyPoint3x4(Vector3(1, 1, 1)),
                   grandchild.TransformPoint({1, 1, 1})));
  EXPECT_TRUE(
      Near(grandchild.worldToLocalMatrix().MultiplyPoint3x4(grandchild.position()), Vector3::zero));
}

TEST_F(Transforms, SetParentKeepsWorldOrLocalPlacement) {
  Transform& t = Make("t").GetTransform();
  t.SetLocalPosition({5, 0, 0});
  t.SetLocalRotation(Quaternion::Euler(0, 0, 45));
  t.SetParent(parent, true);
  EXPECT_TRUE(Near(t.position(), {5, 0, 0}));
  EXPECT_TRUE(Near(t.rotation(), Quaternion::Euler(0, 0, 45)));
  EXPECT_TRUE(Near(t.lossyScale(), {1, 1, 1}));
  // To keep a world scale of 1 under a parent scaled by 2, the local scale has to become one half.
  EXPECT_TRUE(Near(t.localScale(), {0.5f, 0.5f, 0.5f}));

  // Here (1.5, -1, 2): the offset from the parent, (4, -2, -3), is turned back to (3, -2, 4) and
  // halved.
  Vector3 local = t.localPosition();
  // With false the local numbers are kept as they are, so without a parent they become the world
  // position.
  t.SetParent(nullptr, false);
  EXPECT_TRUE(Near(t.position(), local));
  t.SetParent(parent, false);
  EXPECT_TRUE(Near(t.localPosition(), local));
  t.SetParent(nullptr);  // world placement stays by default
  // The parent takes the local point back to (5, 0, 0), where the object stood at the start.
  EXPECT_TRUE(Near(t.position(), parent->TransformPoint(local)));
}

TEST_F(Transforms, AxesTurnsAndMoves) {
  Transform& t = Make("t").GetTransform();
  t.SetRotation(Quaternion::Euler(0, 90, 0));  // turn right
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(t.right(), {0, 0, -1}));
  EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
  t.Translate({0, 0, 2});  // along its own forward
  EXPECT_TRUE(Near(t.position(), {2, 0, 0}));
  t.Translate({0, 0, 2}, Space::World);
  EXPECT_TRUE(Near(t.position(), {2, 0, 2}));

  t.SetRotation(Quaternion::Euler(90, 0, 0));  // positive x pitches forward down
  EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));

  t.SetPosition({0, 0, 0});
  // A half turn from the default forward, +z; the target lies straight behind.
  t.LookAt(Vector3(0, 0, -3));
  EXPECT_TRUE(Near(t.forward(), {0, 0, -1}));
  t.LookAt(Vector3(3, 0, 0));
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(t.up(), {0, 1, 0}));

  t.SetRotation(Quaternion::identity);
  t.Rotate({0, 90, 0});
  t.Rotate({90, 0, 0});  // about its own right axis: forward pitches down
  EXPECT_TRUE(Near(t.forward(), {0, -1, 0}));
  t.SetRotation(Quaternion::identity);
  t.Rotate({0, 90, 0});
  t.Rotate({90, 0, 0}, Space::World);  // about world x: forward (1, 0, 0) stays
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));

  t.SetPosition({1, 0, 0});
  t.SetRotation(Quaternion::identity);
  // Moves the object round the pivot and turns it by the same angle, so both its position and its
  // forward change.
  t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  EXPECT_TRUE(Near(t.position(), {0, 0, -1}));
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
}

TEST_F(Transforms, HierarchyOrderAndErrors) {
  Make("b", &parent->Owner());
  Transform& c = Make("c", &parent->Owner()).GetTransform();
  // Reads the children afresh on each call and puts a space after each name, hence the trailing
  // space in the expected texts.
  auto names = [&] {
    std::string all;
    for (int i = 0; i < parent->childCount(); ++i) all += parent->GetChild(i).Owner().Name() + " ";
    return all;
  };
  EXPECT_EQ(names(), "child b c ");
  c.SetAsFirstSibling();
  EXPECT_EQ(names(), "c child b ");
  c.SetSiblingIndex(99);  // clamped
  EXPECT_EQ(names(), "child b c ");
  child->SetAsLastSibling();
  EXPECT_EQ(names(), "b c child ");
  EXPECT_EQ(child->GetSiblingIndex(), 2);
  // Three children, so 2 is the last valid index.
  EXPECT_THROW(parent->GetChild(3), std::out_of_range);

  EXPECT_TRUE(child->IsChildOf(*parent));
  // An object counts as a child of itself.
  EXPECT_TRUE(parent->IsChildOf(*parent));
  EXPECT_FALSE(parent->IsChildOf(*child));
  EXPECT_EQ(&child->root(), parent);
  // Either call would close a loop in the hierarchy. They throw and leave the tree as it was,
  // which the steps below rely on.
  EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
  EXPECT_THROW(parent->SetParent(parent), std::invalid_argument);

  parent->DetachChildren();
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(child->parent(), nullptr);
  // The child sat at local zero, so its world position was the parent's.
  EXPECT_TRUE(Near(child->position(), {1, 2, 3}));  // world placement kept
}

// The counts are compared by growth, not by exact steps, so one change may raise them by more than
// one.
TEST_F(Transforms, ChangeCountFollowsChangesFromAbove) {
  Transform& other = Make("other").GetTransform();
  auto childCount = child->ChangeCount(), otherCount = other.ChangeCount();
  parent->SetLocalPosition({0, 0, 0});
  EXPECT_GT(child->ChangeCount(), childCount);
  EXPECT_EQ(other.ChangeCount(), otherCount);
  childCount = child->ChangeCount();
  EXPECT_TRUE(Near(child->position(), {0, 0, 0}));  // reading changes nothing
  EXPECT_EQ(child->ChangeCount(), childCount);
  // Taking a new parent counts as a change even though the world placement is kept by default.
  other.SetParent(child);
  EXPECT_GT(other.ChangeCount(), otherCount);
}

}  // namespace
