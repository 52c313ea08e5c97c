/*
 * Tests a jointed doll from its part names up to its poses. The early tests build parts by hand
 * and check how names, masses, joints and pushes work together. The later ones bake animation
 * clips into poses, look them up in a holder, and have a doll from content jump to them, follow
 * them with its joints or tween to them. Physics and resources are shared by the tests, so the
 * fixture resets both after each one.
 */
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_search.h"
#include "engine/scene/resources.h"
#include "engine/tween/scene_link.h"
#include "framework/graphics/bodypart.h"
#include "framework/graphics/doll.h"
#include "framework/graphics/poses.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace Lumora::Doll;

class DollTest : public GraphicsTesting::SceneTest {
 protected:
  void TearDown() override {
    SceneTest::TearDown();
    Physics::Reset();
    Resources::Reset();
  }

  // A part with a body of that mass, joined to `parent`'s body when there is one.
  static Bodypart& Part(const std::string& name, float mass, Bodypart* parent = nullptr) {
    // The order matters: the body and joint must be in place before FindReferences looks for them,
    // and a parent must itself come from Part, since its rb is what the joint connects to. The
    // part's name is recognised from the object's name.
    SceneObject& o = SceneObject::Create(name);
    if (parent) o.GetTransform().SetParent(&parent->GetTransform());
    auto& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(mass);
    // Without gravity, only the pushes a test makes can change a velocity.
    rb.SetUseGravity(false);
    if (parent) o.AddComponent<ConfigurableJoint>().SetConnectedBody(parent->rb.Get());
    auto& part = o.AddComponent<Bodypart>();
    part.FindReferences();
    return part;
  }

  // Lists the parts directly instead of calling FindBodyparts, so they need not sit under the
  // doll's transform.
  static Doll& DollOver(std::initializer_list<Bodypart*> parts) {
    auto& doll = SceneObject::Create("Doll").AddComponent<Doll>();
    for (Bodypart* p : parts) doll.bodyparts.emplace_back(p);
    return doll;
  }
};

void Near(Vector3 a, Vector3 b, float e = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, e);
  EXPECT_NEAR(a.y, b.y, e);
  EXPECT_NEAR(a.z, b.z, e);
}

TEST_F(DollTest, PartNamesKnowTheirGroupSideAndShare) {
  struct Case {
    PartName name;
    PartType type;
    PartSide side;
  } cases[] = {
      {PartName::Neck, PartType::Head, PartSide::None},
      {PartName::None, PartType::None, PartSide::None},
      {PartName::LeftForeArm, PartType::Arms, PartSide::Left},
      {PartName::RightHand, PartType::Arms, PartSide::Right},
      {PartName::Spine1, PartType::Body, PartSide::None},
      {PartName::RightUpLeg, PartType::Legs, PartSide::Right},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BodypartUtils::Type(c.name), c.type) << BodypartUtils::NameOf(c.name);
    EXPECT_EQ(BodypartUtils::Side(c.name), c.side) << BodypartUtils::NameOf(c.name);
  }
  const auto all = BodypartUtils::GetNormalizedMasses();
  // The 20 real names plus None, which is present with a share of 0.
  EXPECT_EQ(all.size(), 21u);
  EXPECT_NEAR(all.at(PartName::Hip), 1 / 5.18f, 1e-5f);
  EXPECT_EQ(all.at(PartName::None), 0);
  // Hip is given twice but counted once: the result has two entries, and 0.8 and 0.2 still add up
  // to 1.
  const PartName two[] = {PartName::Hip, PartName::Head, PartName::Hip};
  const auto some = BodypartUtils::GetNormalizedMasses(two);
  EXPECT_EQ(some.size(), 2u);
  EXPECT_NEAR(some.at(PartName::Hip), 0.8f, 1e-6f);
  EXPECT_NEAR(some.at(PartName::Head), 0.2f, 1e-6f);
  EXPECT_TRUE(BodypartUtils::GetNormalizedMasses(std::span<const PartName>{}).empty());
}

TEST_F(DollTest, APartIsRecognisedByTheNearestName) {
  // A prefix ending in an underscore does not spoil the match, even when there are two of them. An
  // empty name comes out as Hip, not None, so None cannot be relied on to mean that the name was
  // blank.
  const std::pair<const char*, PartName> cases[] = {
      {"rig_LeftForeArm", PartName::LeftForeArm},
      {"Hips", PartName::Hip},
      {"Nose", PartName::None},
      {"a_b_Head", PartName::Head},
      {"mixamo_Spine2", PartName::Spine2},
      {"", PartName::Hip},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(Bodypart::Recognise(name), expected) << name;
}

TEST_F(DollTest, MassesAddUpDownTheJointTree) {
  Bodypart& hip = Part("Hip", 2);
  Bodypart& spine = Part("Spine", 3, &hip);
  Bodypart& head = Part("Head", 4, &spine);
  head.joint->SetMassScale(0.5f);
  // A part below the hip whose joint holds it to a part it is not under counts for neither.
  Bodypart& loose = Part("LeftHand", 5, &head);
  // Only the transform moves to the hip; the joint stays connected to the head's body. That
  // mismatch is what keeps its mass of 5 out of the sums below.
  loose.GetTransform().SetParent(&hip.GetTransform());
  EXPECT_EQ(hip.partName, PartName::Hip);
  EXPECT_EQ(hip.joint.Get(), nullptr);
  EXPECT_EQ(spine.joint->connectedBody(), hip.rb.Get());
  // The first flag counts the part's own mass and the second the parts jointed below it. The
  // head's 4 is weighted by its joint's mass scale of 0.5, so the sum is 2 + 3 + 2 = 7.
  EXPECT_FLOAT_EQ(hip.CalculateMass(true, true), 2 + 3 + 4 * 0.5f);
  EXPECT_FLOAT_EQ(hip.CalculateMass(false, false), 0);
  EXPECT_FLOAT_EQ(spine.CalculateMass(false, true), 4 * 0.5f);
  EXPECT_FLOAT_EQ(head.CalculateMass(true, false), 4);

  hip.Solidify(true);
  EXPECT_TRUE(hip.rb->isKinematic());
  spine.SetSlerpDrive({7, 2, 50});
  EXPECT_FLOAT_EQ(spine.joint->slerpDrive().positionSpring, 7);
  EXPECT_FLOAT_EQ(spine.joint->slerpDrive().positionDamper, 2);
  EXPECT_FLOAT_EQ(spine.joint->slerpDrive().maximumForce, 50);
  hip.SetSlerpDrive({7, 2, 50});  // no joint: nothing to drive
}

TEST_F(DollTest, MassIsSharedByTheHumanProportions) {
  // Every part name but None, each body 0.5: ten units in all.
  std::vector<Bodypart*> parts;
  // Starting at 1 skips None, so parts[k] holds the name numbered k + 1; the indices checked below
  // depend on this.
  for (int i = 1; i < kPartNameCount; ++i)
    parts.push_back(&Part(BodypartUtils::NameOf(static_cast<PartName>(i)), 0.5f));
  auto& doll = SceneObject::Create("Doll").AddComponent<Doll>();
  // FindBodyparts has to find the parts from the doll, so they are put under it first; the same
  // call also fills in hip.
  for (Bodypart* p : parts) p->GetTransform().SetParent(&doll.GetTransform());
  doll.FindBodyparts();
  ASSERT_EQ(doll.bodyparts.size(), 20u);
  EXPECT_EQ(doll.hip.Get(), parts[0]);
  doll.DistributeMass();
  // The hip's share is 1 / 5.18 of the ten units.
  EXPECT_NEAR(parts[0]->rb->mass(), 1.9305f, 1e-3f);
  EXPECT_NEAR(parts[15]->rb->mass(), 0.0386f, 1e-3f);  // LeftHand
  EXPECT_NEAR(parts[19]->rb->mass(), 0.0386f, 1e-3f);  // RightHand

  // A name twice gets its full share twice; a part without a name keeps its mass rather than
  // getting none.
  Bodypart& a = Part("Hip", 1);
  Bodypart& b = Part("Hip", 1);
  Bodypart& c = Part("Head", 2);
  Bodypart& d = Part("Nothing", 3);
  ASSERT_EQ(d.partName, PartName::None);
  Doll& small = DollOver({&a, &b, &c, &d});
  // The amount to share is 1 + 1 + 2 + 3 = 7, which counts the nameless part as well. The shares
  // come from the distinct names, 0.8 for Hip and 0.2 for Head.
  small.DistributeMass();
  EXPECT_NEAR(a.rb->mass(), 7 * 0.8f, 1e-4f);
  EXPECT_NEAR(b.rb->mass(), 7 * 0.8f, 1e-4f);
  EXPECT_NEAR(c.rb->mass(), 7 * 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(d.rb->mass(), 3);
}

TEST_F(DollTest, MassScalesWeighEachJointAgainstItsConnectedBody) {
  Bodypart& hip = Part("Hip", 4);
  Bodypart& spine = Part("Spine", 1, &hip);
  Bodypart& free = Part("Head", 2, &spine);
  free.joint->SetConnectedBody(nullptr);
  free.joint->SetMassScale(3);
  free.joint->SetConnectedMassScale(3);
  spine.joint->SetMassScale(5);
  Doll& doll = DollOver({&hip, &spine, &free});
  doll.CorrectMassScales();  // the hip has no joint and is passed over
  // The connected scale is the part's own mass over that of the connected body, here 1 / 4, and
  // the old scale of 5 is overwritten. With no connected body both scales return to 1.
  EXPECT_FLOAT_EQ(spine.joint->massScale(), 1);
  EXPECT_FLOAT_EQ(spine.joint->connectedMassScale(), 0.25f);
  EXPECT_FLOAT_EQ(free.joint->massScale(), 1);
  EXPECT_FLOAT_EQ(free.joint->connectedMassScale(), 1);
}

TEST_F(DollTest, PushesReachEveryPart) {
  Bodypart& a = Part("Hip", 1);
  Bodypart& b = Part("Head", 2);
  b.GetTransform().SetPosition({1, 0, 0});
  Doll& doll = DollOver({&a, &b});
  Frame(0.02f);
  // An impulse of 2 gives a speed of 2 to mass 1 and of 1 to mass 2. The point (0, 1, 0) lies off
  // both centres, so both parts also spin.
  doll.AddForce({0, 0, 2}, ForceMode::Impulse, Vector3(0, 1, 0));
  // The same push at the same point: the same momentum, and each turns about its own centre.
  Near(a.rb->velocity(), {0, 0, 2});
  Near(b.rb->velocity(), {0, 0, 1});
  EXPECT_GT(a.rb->angularVelocity().magnitude(), 0.1f);
  EXPECT_GT(b.rb->angularVelocity().magnitude(), 0.1f);
  doll.SetVelocity({1, 2, 3});
  Near(b.rb->velocity(), {1, 2, 3});
  doll.ClearVelocity();
  Near(a.rb->velocity(), {0, 0, 0});
  Near(a.rb->angularVelocity(), {0, 0, 0});
  doll.Solidify(true);
  EXPECT_TRUE(a.rb->isKinematic() && b.rb->isKinematic());
  doll.Loosen();
  EXPECT_FLOAT_EQ(a.rb->mass(), 1);  // no joints to loosen: nothing else changes
}

TEST_F(DollTest, TheLibraryBakesTemplatesOnceAndPrefersManualPoses) {
  auto* holder = Resources::Load<PoseHolder>("data/doll/poses");
  ASSERT_TRUE(holder);
  // Baking works on a copy that has body parts of its own, so the count is taken first to show
  // later that none stay behind.
  const auto before = FindObjectsOfType<Bodypart>().size();
  std::shared_ptr<Pose> reach = holder->GetPose("Reach", false);
  ASSERT_TRUE(reach);
  EXPECT_EQ(holder->GetPose("Reach", true), reach);  // cached, and no manual pose of that name
  EXPECT_EQ(holder->cachedPose().size(), 1u);
  EXPECT_FALSE(reach->isManual);
  EXPECT_EQ(reach->parts.size(), 11u);
  Frame();  // the sampled copy is gone at the frame's end
  EXPECT_EQ(FindObjectsOfType<Bodypart>().size(), before);
  const PosePart* left = nullptr;
  for (const PosePart& p : reach->parts)
    if (p.part == PartName::LeftArm) left = &p;
  ASSERT_TRUE(left);
  // The angle is stored as 210, which is -150 + 360; the next check compares the rotation itself,
  // where the two are equal.
  EXPECT_NEAR(left->localEul.z, 210, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(left->localRot, Quaternion::Euler(0, 0, -150)), 0, 0.1f);
  Near(left->localPos, {-0.23f, 0, 0});

  // Half the clip's length, and the masked-out left arm left out; the other parts stay.
  std::shared_ptr<Pose> wave = holder->GetPose("Wave", true);
  ASSERT_TRUE(wave);
  // Reach has 11 parts; leaving out the upper and lower left arm makes 9.
  EXPECT_EQ(wave->parts.size(), 9u);
  for (const PosePart& p : wave->parts) {
    EXPECT_NE(p.part, PartName::LeftArm);
    EXPECT_NE(p.part, PartName::LeftForeArm);
    if (p.part == PartName::RightArm) {
      EXPECT_NEAR(p.localEul.z, 75, 0.5f);
    }
  }

  std::shared_ptr<Pose> sit = holder->GetPose("Sit", true);
  ASSERT_TRUE(sit);
  EXPECT_TRUE(sit->isManual);
  // With false, manual poses are not looked at, and no template is called Sit, so the answer is
  // null.
  EXPECT_EQ(holder->GetPose("Sit", false), nullptr);
  EXPECT_EQ(holder->GetPose("Nope", true), nullptr);
  holder->PreSetupPoses();
  // The two are Reach and Wave, which were baked already and are not added again. The manual pose
  // and the failed lookup leave nothing in the cache.
  EXPECT_EQ(holder->cachedPose().size(), 2u);
}

TEST_F(DollTest, BakingSamplesACopyOfTheObjectInItsPlace) {
  SceneObject& rig = SceneObject::Create("Rig");
  SceneObject& body = SceneObject::Create("Body");
  body.GetTransform().SetParent(&rig.GetTransform());
  SceneObject& arm = SceneObject::Create("rig_LeftArm");
  arm.GetTransform().SetParent(&body.GetTransform());
  body.AddComponent<Bodypart>().partName = PartName::Hip;
  arm.AddComponent<Bodypart>().partName = PartName::LeftArm;
  AnimationClip clip;
  // The curve's height equals the time in seconds, so the baked y tells which moment was sampled.
  clip.SetCurve("rig_LeftArm", "localPosition.y", AnimationCurve::Linear(0, 0, 4, 4));
  PoseTemplate t{.name = "Up", .clip = &clip, .mask = {}, .time = 2, .normalizedTime = true};
  // Outside play the copy is destroyed at once instead of at the frame's end, which lets the child
  // count be checked without running a frame. Playing is switched back on straight after the bake.
  ContentFlags::SetPlaying(false);
  std::shared_ptr<Pose> pose = t.CreateFromAnimation(body);
  ContentFlags::SetPlaying(true);
  ASSERT_EQ(pose->parts.size(), 2u);
  EXPECT_EQ(pose->name, "Up");
  EXPECT_NEAR(pose->parts[1].localPos.y, 0.5f, 1e-4f);  // 2 / 4 of the way: 0.5 s
  EXPECT_EQ(rig.GetTransform().childCount(), 1);        // the copy went at once
  // The clip was applied to the copy alone, so the original arm has not moved.
  EXPECT_FLOAT_EQ(arm.GetTransform().localPosition().y, 0);

  // A root or an object outside the root passes any mask.
  EXPECT_TRUE(t.IsAllowed(body.GetTransform(), body.GetTransform()));
  EXPECT_TRUE(t.IsAllowed(body.GetTransform(), rig.GetTransform()));
}

TEST_F(DollTest, TheDollJumpsFollowsAndTweensToPoses) {
  SceneObject& body = InstantiateTemplate("doll/body");
  auto* doll = body.GetComponent<Doll>();
  ASSERT_TRUE(doll && doll->poseHolder && doll->hip);
  ASSERT_EQ(doll->bodyparts.size(), 11u);
  doll->Solidify(true);  // held still, so only the poses move the parts
  Frame(0.02f);
  Bodypart* leftArm = nullptr;
  Bodypart* leftUpLeg = nullptr;
  for (const auto& p : doll->bodyparts) {
    if (p->partName == PartName::LeftArm) leftArm = p.Get();
    if (p->partName == PartName::LeftUpLeg) leftUpLeg = p.Get();
  }
  ASSERT_TRUE(leftArm && leftUpLeg);

  EXPECT_EQ(doll->SetToPose("Sit"), nullptr);  // manual poses are only followed
  EXPECT_EQ(doll->SetToPose("Nope"), nullptr);
  ASSERT_TRUE(doll->SetToPose("Reach"));
  EXPECT_NEAR(
      Quaternion::Angle(leftArm->GetTransform().localRotation(), Quaternion::Euler(0, 0, -150)), 0,
      0.1f);

  std::shared_ptr<Pose> sit = doll->FollowPose("Sit");
  ASSERT_TRUE(sit && sit->isManual);
  EXPECT_EQ(doll->followingPose, sit);
  // Despite its name, this is the joint of the left upper leg, not one belonging to doll->hip.
  ConfigurableJoint& hipJoint = *leftUpLeg->joint;
  EXPECT_FLOAT_EQ(hipJoint.slerpDrive().positionSpring, 100);
  EXPECT_NEAR(Quaternion::Angle(hipJoint.targetRotation(), Quaternion::Euler(-90, 0, 0)), 0, 0.1f);
  // Followed already: a second call changes nothing, until the pose is cleared.
  doll->Loosen();
  // Loosen has just lowered the spring to 0.25. Sit is still the followed pose, so the call
  // returns it without applying the new drive, and the spring is 0.25 rather than 1.
  EXPECT_EQ(doll->FollowPose("Sit", Bodypart::CustomJointDrive{1, 1, 1}), sit);
  EXPECT_FLOAT_EQ(hipJoint.slerpDrive().positionSpring, 0.25f);
  // Once cleared, the same pose counts as new, and the drive passed with it takes effect.
  doll->ClearFollowingPose();
  doll->FollowPose("Sit", Bodypart::CustomJointDrive{1, 2, 3});
  EXPECT_FLOAT_EQ(hipJoint.slerpDrive().positionSpring, 1);
  EXPECT_FLOAT_EQ(hipJoint.slerpDrive().maximumForce, 3);

  // A baked pose is taken relative to where the part started.
  ASSERT_TRUE(doll->FollowPose("Reach"));
  // SetToPose has already turned this arm by -150 degrees, yet the target is still the full -150:
  // it is measured from the starting rotation, not the current one.
  EXPECT_NEAR(Quaternion::Angle(leftArm->joint->targetRotation(), Quaternion::Euler(0, 0, -150)), 0,
              0.1f);

  // The tween has to be driven by the frame loop before the calls to Frame can advance it.
  Tweens::AttachToFrameLoop();
  // The arm still stands in Reach from SetToPose; without this it would have no way to go and the
  // halfway check would fail.
  leftArm->GetTransform().SetLocalRotation(Quaternion::identity);
  ASSERT_TRUE(doll->TweenToPose("Reach", 0.5f));
  Frame(0.25f);
  const float halfway =
      Quaternion::Angle(leftArm->GetTransform().localRotation(), Quaternion::Euler(0, 0, -150));
  // The arm starts 150 degrees away. The wide range proves that it is under way without fixing how
  // the tween eases.
  EXPECT_GT(halfway, 10);
  EXPECT_LT(halfway, 140);
  // This brings the time to 0.55 s, past the tween's 0.5 s, so the arm must have arrived.
  Frame(0.3f);
  EXPECT_NEAR(
      Quaternion::Angle(leftArm->GetTransform().localRotation(), Quaternion::Euler(0, 0, -150)), 0,
      0.1f);
}

}  // namespace
