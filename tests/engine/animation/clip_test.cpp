// Clips on their own: wrapping of time, and reading them from JSON text.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_json.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;

// One curve ending at time 2 makes the clip two seconds long, and the whole table is folded
// against that length.
TEST(AnimationClip, WrapsTimeByItsMode) {
  AnimationClip clip;
  clip.SetCurve("Body", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 2));
  EXPECT_EQ(clip.length, 2.0f);
  // Loop keeps a time that falls exactly on the end, so 2.0 stays 2.0 and only 2.001 starts again
  // at 0.001. A negative time counts back from the end: -0.5 gives 1.5. PingPong runs back after
  // the end, so 2.5 gives 4 - 2.5 = 1.5, and 4.5 is 0.5 into the next round trip.
  const struct {
    WrapMode mode;
    float time, want;
  } cases[] = {
      {WrapMode::Loop, 0.5f, 0.5f},     {WrapMode::Loop, 1.999f, 1.999f},
      {WrapMode::Loop, 2.0f, 2.0f},     {WrapMode::Loop, 2.001f, 0.001f},
      {WrapMode::Loop, 4.5f, 0.5f},     {WrapMode::Loop, -0.5f, 1.5f},
      {WrapMode::PingPong, 2.5f, 1.5f}, {WrapMode::PingPong, 4.5f, 0.5f},
      {WrapMode::Once, 3.0f, 2.0f},     {WrapMode::ClampForever, -1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    clip.wrapMode = c.mode;
    EXPECT_NEAR(clip.WrapTime(c.time), c.want, 1e-4f)
        << static_cast<int>(c.mode) << " at " << c.time;
  }
  // The clip still has the mode of the table's last row, ClampForever. Moving a looping row to the
  // end would break this check and weaken the next one.
  EXPECT_TRUE(clip.IsLooping() == false);
  // Looping takes two lengths of 2 from 5 and leaves 1; the clip's own mode would hold at 2.
  EXPECT_EQ(clip.WrapTime(5, true), 1.0f);  // a state may loop a clip that does not

  // Setting the same binding replaces it; a curve without keys removes it.
  clip.SetCurve("Body", "localPosition.x", AnimationCurve::Linear(0, 5, 1, 5));
  ASSERT_EQ(clip.curves().size(), 1u);
  // The first curve would give 0.5 here, so 5 shows that the new keys took its place.
  EXPECT_EQ(clip.curves()[0].curve.Evaluate(0.5f), 5.0f);
  clip.SetCurve("Body", "localPosition.x", AnimationCurve());
  EXPECT_TRUE(clip.curves().empty());
}

TEST(ClipJson, ReadsScalarVectorAndMemberCurves) {
  AnimationClip clip;
  // The text has a comment line in it, so the reader must accept more than strict JSON.
  ASSERT_TRUE(ReadClipJson(clip, R"({
    // a walk cycle
    "name": "Walk", "wrapMode": "Loop", "frameRate": 30,
    "curves": [
      {"path": "Body/ArmL", "property": "localEulerAngles.x", "keys": [[0, -30], [0.5, 30], [1, -30]]},
      {"path": "Body", "property": "localPosition", "tangents": "linear",
       "keys": [[0, 0, 0.3, 0], [0.5, 0, 0.4, 0]]},
      {"path": "Face", "type": "Engine.SpriteRenderer", "property": "color.a",
       "keys": [[0, 1, 0, -2], {"time": 1.25, "value": 0, "in": 3}]},
      {"property": "localScale.y", "tangents": "step", "keys": [[0, 1], [0.2, 2]]}
    ]})",
                           "clips/walk.json"));
  EXPECT_EQ(clip.Name(), "Walk");
  EXPECT_EQ(clip.wrapMode, WrapMode::Loop);
  EXPECT_EQ(clip.frameRate, 30.0f);
  EXPECT_EQ(clip.length, 1.25f);  // the last key of any curve
  // The vector property counts for three curves, beside three scalar ones: 1 + 3 + 1 + 1.
  EXPECT_EQ(clip.curves().size(), 6u);

  // Smooth tangents by default: the middle key of the arm swing is flat, so it peaks there.
  const ClipCurve* swing = clip.FindCurve("Body/ArmL", kTransformTypeName, "localEulerAngles.x");
  ASSERT_NE(swing, nullptr);
  // The swing climbs at 120 a second before this key and falls at 120 after it, so the two slopes
  // cancel out to 0.
  EXPECT_EQ(swing->curve[1].inTangent, 0.0f);
  EXPECT_NEAR(swing->curve.Evaluate(0.5f), 30, 1e-4f);
  EXPECT_LT(swing->curve.Evaluate(0.45f), 30);

  // A vector property becomes one linear curve a component.
  const ClipCurve* y = clip.FindCurve("Body", kTransformTypeName, "localPosition.y");
  ASSERT_NE(y, nullptr);
  // Halfway between the keys 0.3 and 0.4.
  EXPECT_NEAR(y->curve.Evaluate(0.25f), 0.35f, 1e-5f);
  // A component that stays at 0 in both keys still gets its curve.
  EXPECT_NE(clip.FindCurve("Body", kTransformTypeName, "localPosition.z"), nullptr);

  const ClipCurve* alpha = clip.FindCurve("Face", "Engine.SpriteRenderer", "color.a");
  ASSERT_NE(alpha, nullptr);
  // A key array can go on after time and value with its in and out tangents, here 0 and -2. The
  // object form names them instead, as "in" does for the next key.
  EXPECT_EQ(alpha->curve[0].outTangent, -2.0f);
  EXPECT_EQ(alpha->curve[1].inTangent, 3.0f);

  // This entry gave neither path nor type, so it is found under the empty path and the transform
  // type.
  const ClipCurve* step = clip.FindCurve("", kTransformTypeName, "localScale.y");
  ASSERT_NE(step, nullptr);
  // A step curve holds 1 right up to the key at 0.2, with no blend towards 2.
  EXPECT_EQ(step->curve.Evaluate(0.19f), 1.0f);
}

TEST(ClipJson, ReportsEachProblemWithItsPathAndLoadsTheRest) {
  TestSupport::ExpectLogError("walk.json: /curves/0/keys/1: key times must grow");
  // The array has a time and two values, but a position needs three.
  TestSupport::ExpectLogError("walk.json: /curves/1/keys/0: a key is [time, then 3 values]");
  TestSupport::ExpectLogError("walk.json: /curves/2: unknown tangents \"wobbly\"");
  TestSupport::ExpectLogError("walk.json: /curves/3: a curve needs a \"property\"");
  // An unknown wrap mode is reported like a bad curve and does not fail the read.
  TestSupport::ExpectLogError("walk.json: /wrapMode: unknown wrap mode");
  AnimationClip clip;
  ASSERT_TRUE(ReadClipJson(clip, R"({"wrapMode": "Sometimes", "curves": [
      {"property": "localPosition.x", "keys": [[0, 0], [0, 1]]},
      {"property": "localPosition", "keys": [[0, 1, 2]]},
      {"property": "localPosition.y", "tangents": "wobbly", "keys": [[0, 0], [1, 1]]},
      {"keys": [[0, 0]]},
      {"property": "localPosition.z", "keys": [[0, 0], [2, 1]]}]})",
                           "walk.json"));
  // Only the last of the five entries is sound; its key at time 2 also sets the length below.
  ASSERT_EQ(clip.curves().size(), 1u);
  EXPECT_EQ(clip.curves()[0].propertyName, "localPosition.z");
  EXPECT_EQ(clip.length, 2.0f);

  // Text that yields no object at all is the case where the read returns false, and the path in
  // the message is then the root.
  TestSupport::ExpectLogError("bad.json: /: a clip is a JSON object");
  EXPECT_FALSE(ReadClipJson(clip, "[1, 2", "bad.json"));
}

}  // namespace
