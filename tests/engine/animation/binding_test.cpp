// Finding what the clips animate: once, again when the hierarchy changes, members of other
// components through reflection, and the frame loop's pass over the animators.
#include <gtest/gtest.h>

#include "animation_fixture.h"
#include "engine/animation/register_types.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/time.h"
#include "support/log_capture.h"

namespace AnimationTesting {

// Not a component: a curve gets here only through a component's field, as "tint.a" does through
// Glow. Only r and a are described, which is why "tint.b" finds no member.
struct Tint {
  float r = 1, a = 1;
  static void Describe(TypeBuilder<Tint>& type) {
    type.Name("Test.Tint").Field("r", &Tint::r).Field("a", &Tint::a);
  }
};

// A component with a number field inside a record, and a number property.
class Glow : public Component {
 public:
  Tint tint;
  float Intensity() const { return intensity_; }
  void SetIntensity(float value) { intensity_ = value; }
  // The two kinds of member an animator has to write: `tint` is reached straight through the
  // member pointer, while `intensity` is private and goes through its getter and setter.
  static void Describe(TypeBuilder<Glow>& type) {
    type.Name("Test.Glow")
        .Base<Component>()
        .Field("tint", &Glow::tint)
        .Property("intensity", &Glow::Intensity, &Glow::SetIntensity);
  }

 private:
  float intensity_ = 0;
};

namespace {

TEST_F(AnimatorTest, AMissingPathIsOneErrorLineAndTheRestStillMoves) {
  AnimationClip& clip = Line("Wave", "Body/ArmL", "localPosition.x", 0, 1);
  // Two curves share this missing path, and they are to give one error line between them. The
  // curve on "localPosition.q" fails differently: its object exists but the property does not.
  clip.SetCurve("Body/ArmX", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
  clip.SetCurve("Body/ArmX", "localScale.y", AnimationCurve::Linear(0, 0, 1, 1));
  clip.SetCurve("Body", "localPosition.q", AnimationCurve::Linear(0, 0, 1, 1));
  TestSupport::ExpectLogError("\"Body/ArmX\" does not exist");
  TestSupport::ExpectLogError("\"localPosition.q\" is not an animated transform property");
  Animator& animator = Rig({&clip});
  // Rig leaves the animator on Manual, and here the frame loop has to step it.
  animator.updateMode = AnimatorUpdateMode::Normal;
  // Five frames of 0.1 s bring the valid curve to 0.5, and the bad ones are met again in each
  // frame without a further error being expected.
  for (int i = 0; i < 5; ++i) FrameLoop::RunFrame(0.1f);
  EXPECT_TRUE(Near(ArmPosition(), {0.5f, 0, 0}));
}

TEST_F(AnimatorTest, BindsAgainWhenTheHierarchyChanges) {
  AnimationClip& clip = Line("Wave", "Body/ArmL", "localPosition.x", 0, 1);
  clip.SetCurve("Body", "localScale", AnimationCurve::Constant(0, 1, 1));  // not bound: no axis
  TestSupport::ExpectLogError("\"localScale\" is not an animated transform property");
  Animator& animator = Rig({&clip});
  animator.Update(0.25f);
  // From here on the fixture's `arm` points at a destroyed object, so the test reads `other` and
  // not ArmPosition().
  DestroyImmediate(arm);
  SceneObject& other = Child("ArmL", *body);
  // Nothing tells the animator about the new arm; the step itself has to notice. The play time is
  // kept through the new binding: 0.25 + 0.25 gives 0.5.
  animator.Update(0.25f);
  EXPECT_TRUE(Near(other.GetTransform().localPosition(), {0.5f, 0, 0}));

  // Moving an animated object elsewhere also counts; the rest value is what it had then.
  SceneObject& sleeve = Child("Sleeve", *body);
  // The arm's path is now Body/Sleeve/ArmL, so the clip's path leads nowhere although the object
  // still lives.
  other.GetTransform().SetParent(&sleeve.GetTransform(), false);
  TestSupport::ExpectLogError("\"Body/ArmL\" does not exist");
  animator.Update(0.25f);
  // The clip stands at 0.75 by now. The arm keeps 0.5, so it is neither animated any further nor
  // put back to where it began.
  EXPECT_TRUE(Near(other.GetTransform().localPosition(), {0.5f, 0, 0}));
}

TEST_F(AnimatorTest, AnimatesNumberMembersOfOtherComponents) {
  Glow& glow = body->AddComponent<Glow>();
  AnimationClip& fade = Line("Fade", "Body/ArmL", "localPosition.x", 0, 0);
  fade.SetCurve("Body", "Test.Glow", "tint.a", AnimationCurve::Linear(0, 1, 1, 0));
  fade.SetCurve("Body", "Test.Glow", "intensity", AnimationCurve::Linear(0, 0, 1, 4));
  fade.SetCurve("Body", "Test.Glow", "tint.b", AnimationCurve::Linear(0, 0, 1, 4));
  // An empty path means the animator's own object. The figure has no Glow, only Body does, so this
  // curve stays unbound.
  fade.SetCurve("", "Test.Glow", "intensity", AnimationCurve::Linear(0, 0, 1, 4));
  AnimationClip& rest = Line("Rest", "Body/ArmL", "localPosition.x", 0, 0);
  TypeOf<Glow>();
  TestSupport::ExpectLogError("\"tint.b\" at \"Body\": no member \"b\" on Test.Tint");
  TestSupport::ExpectLogError("\"intensity\" at \"\": no component Test.Glow");
  Animator& animator = Rig({&fade, &rest});
  animator.Update(0.25f);
  // At 0.25 of the way, tint.a falls from 1 to 0.75 and the intensity rises from 0 to 4 * 0.25 =
  // 1. tint.r has no curve and keeps its 1, although it lies in the same record.
  EXPECT_FLOAT_EQ(glow.tint.a, 0.75f);
  EXPECT_FLOAT_EQ(glow.Intensity(), 1.0f);
  EXPECT_EQ(glow.tint.r, 1.0f);

  // A clip without those curves fades them back to the values they had when bound.
  animator.CrossFadeInFixedTime("Rest", 1);
  // Half of the 1 s fade. Fade itself has played on to 0.75 s, where tint.a is 0.25 and the
  // intensity 3. Each is mixed half and half with its value from binding, 1 and 0, which gives
  // 0.625 and 1.5.
  animator.Update(0.5f);
  EXPECT_FLOAT_EQ(glow.tint.a, 0.5f * 0.25f + 0.5f * 1.0f);
  EXPECT_FLOAT_EQ(glow.Intensity(), 0.5f * 3.0f);
}

TEST_F(AnimatorTest, TheFrameLoopStepsAnimatorsByTheirUpdateMode) {
  // The empty path makes each animator move its own object, so the three can share one controller
  // without writing to the same transform.
  AnimationClip& clip = Line("Wave", "", "localPosition.x", 0, 1, 10);
  Animator& scaled = Rig({&clip});
  scaled.updateMode = AnimatorUpdateMode::Normal;
  Animator& unscaled = body->AddComponent<Animator>();
  unscaled.updateMode = AnimatorUpdateMode::UnscaledTime;
  unscaled.SetController(&controller);
  Animator& manual = arm->AddComponent<Animator>();
  manual.updateMode = AnimatorUpdateMode::Manual;
  manual.SetController(&controller);
  // The manual animator counts as active too, although the frame loop does not step it.
  EXPECT_EQ(Animation::ActiveAnimatorCount(), 3u);

  Time::SetTimeScale(0.5f);
  FrameLoop::RunFrame(0.2f);
  // A frame of 0.2 s at half time scale is 0.1 s, or 0.01 of the 10 s clip. The unscaled animator
  // takes the full 0.2 s, hence 0.02.
  EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo(0).normalizedTime, 0.01f);
  EXPECT_FLOAT_EQ(unscaled.GetCurrentStateInfo(0).normalizedTime, 0.02f);
  EXPECT_EQ(manual.GetCurrentStateInfo(0).normalizedTime, 0.0f);
  EXPECT_FLOAT_EQ(body->GetTransform().localPosition().x, 0.02f);

  // A disabled animator, or one whose object is inactive, stands still.
  scaled.SetEnabled(false);
  // The arm is a child of Body, so this silences the manual animator as well, and with the
  // figure's disabled the count drops to 0.
  body->SetActive(false);
  EXPECT_EQ(Animation::ActiveAnimatorCount(), 0u);
  FrameLoop::RunFrame(0.2f);
  EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo(0).normalizedTime, 0.01f);
  EXPECT_FLOAT_EQ(unscaled.GetCurrentStateInfo(0).normalizedTime, 0.02f);
  body->SetActive(true);
  FrameLoop::RunFrame(0.2f);
  // Goes on from 0.02 by one frame's 0.02. The frame spent inactive is not made up for.
  EXPECT_FLOAT_EQ(unscaled.GetCurrentStateInfo(0).normalizedTime, 0.04f);
}

TEST_F(AnimatorTest, AClipSamplesStraightOntoAnObject) {
  AnimationClip& clip = Line("Reach", "Body/ArmL", "localPosition.x", 0, 4, 2, WrapMode::Once);
  clip.SetCurve("Body", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 2, 90));
  // No animator or controller takes part: the figure serves as the root that the curve paths start
  // from. At 0.5 s of 2 s, x is 4 / 4 = 1 and the angle 90 / 4 = 22.5 degrees.
  clip.SampleAnimation(*figure, 0.5f);
  EXPECT_TRUE(Near(ArmPosition(), {1, 0, 0}));
  EXPECT_TRUE(Near(body->GetTransform().localRotation(), Quaternion::Euler(0, 0, 22.5f)));
  clip.SampleAnimation(*figure, 9);  // held at the end
  EXPECT_TRUE(Near(ArmPosition(), {4, 0, 0}));
}

TEST_F(AnimatorTest, DescribedForContent) {
  Animation::RegisterTypes();
  const Type* type = TypeRegistry::Instance().Find("Engine.Animator");
  ASSERT_NE(type, nullptr);
  AnimationClip& clip = Line("Wave", "Body/ArmL", "localPosition.x", 0, 1);
  Animator& animator = Rig({&clip});
  const Value target = Value::From(&animator);
  type->FindMember("speed")->Set(target, Value::From(0.5f));
  // The enum is given by its name as a string and has to be converted on the way in. Rig left the
  // mode on Manual, so the check below sees a real change.
  type->FindMember("updateMode")->Set(target, Value::From(std::string("Normal")));
  EXPECT_EQ(animator.speed, 0.5f);
  EXPECT_EQ(animator.updateMode, AnimatorUpdateMode::Normal);
  // All three arguments are passed: state, layer and normalized time. The new time can be read at
  // once, without an Update in between.
  type->FindMember("Play")->Invoke(
      target, {Value::From(std::string("Wave")), Value::From(0), Value::From(0.5f)});
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f);

  const Type* state = TypeRegistry::Instance().Find("Engine.AnimatorState");
  ASSERT_NE(state, nullptr);
  EXPECT_NE(state->FindMember("motion"), nullptr);
  EXPECT_NE(TypeRegistry::Instance().Find("Engine.WrapMode")->FindEnum("PingPong"), nullptr);
}

}  // namespace
}  // namespace AnimationTesting
