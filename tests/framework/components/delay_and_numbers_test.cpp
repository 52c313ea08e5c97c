// The delay runner's waits and the number transformer's chain, wired in content.

#include "components_fixture.h"
#include "engine/scene/time.h"
#include "framework/components/numbers/number_transformer.h"
#include "framework/components/timing/delay_runner.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;
using Words = std::vector<std::string>;

// Tests two components wired in content by the words a Recorder hears. The template here gives a
// DelayRunner three kinds of wait and has each of its events call Note with a fixed word, so the
// order of the words is the order of the events. The first test plays it frame by frame, then
// swaps the waits in place to try game time, real time and an unknown kind. The number transformer
// is tried one step at a time from a table, without objects, and then as a chain that feeds typed
// events.
const char* kRunner = R"({"components": [
  {"type": "Lumora.DelayRunner",
   "waits": [{"$type": "NextFrame"}, {"$type": "Seconds", "seconds": 0.5},
             {"$type": "FrameCount", "frameCount": 2}],
   "events": {
     "onBegin": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note",
                  "argument": "begin"}],
     "onAfterEntry": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note",
                       "argument": "entry"}],
     "onEnd": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note",
                "argument": "end"}]}},
  {"type": "Test.Recorder"}]})";

TEST_F(ComponentTest, ADelayRunnerPlaysItsWaitsInTurn) {
  Write("templates/runner.json", kRunner);
  Engine::SceneObject& o = Make("runner");
  Recorder& r = At<Recorder>(o);
  At<DelayRunner>(o).Run();
  // Begin is heard inside Run itself, before any frame has passed.
  EXPECT_EQ(r.heard, Words{"begin"});
  // The frames of 0.1 s it takes until each next event.
  auto framesUntilMore = [&] {
    const std::size_t before = r.heard.size();
    int frames = 0;
    // The cap of 50 makes a runner that never goes on fail a comparison instead of hanging the
    // test.
    while (r.heard.size() == before && frames < 50) {
      Frame(0.1f);
      ++frames;
    }
    return frames;
  };
  const int first = framesUntilMore();
  EXPECT_LE(first, 2);                                                     // the next frame
  // 0.5 s at 0.1 s a frame is five frames. One either way is allowed, for rounding in the summed
  // steps and for the frame in which the wait begins.
  EXPECT_NEAR(framesUntilMore(), 5, 1);                                    // half a second
  EXPECT_NEAR(framesUntilMore(), 2, 1);                                    // two countdown checks
  EXPECT_EQ(r.heard, (Words{"begin", "entry", "entry", "entry", "end"}));  // the end at once

  // Game seconds wait while time stands still; real seconds do not.
  r.heard.clear();
  DelayRunner& runner = At<DelayRunner>(o);
  runner.waits = {DelayRunner::WaitEntry{DelayRunner::Type::Seconds, 0, 0.2f, false}};
  Engine::Time::SetTimeScale(0);
  runner.Run();
  // Six frames of 0.1 s are three times the wait, yet at time scale 0 nothing follows begin.
  for (int i = 0; i < 6; ++i) Frame(0.1f);
  EXPECT_EQ(r.heard, Words{"begin"});
  runner.waits[0].realtime = true;
  runner.Run();
  for (int i = 0; i < 6; ++i) Frame(0.1f);
  // The stalled run left only its begin; the second run adds begin, entry and end.
  EXPECT_EQ(r.heard, (Words{"begin", "begin", "entry", "end"}));
  Engine::Time::SetTimeScale(1);

  // An unknown kind of wait does not wait; an inactive object runs nothing.
  r.heard.clear();
  runner.waits = {DelayRunner::WaitEntry{static_cast<DelayRunner::Type>(5)}};
  runner.Run();
  // All three words are there without a single Frame call, so the run finished inside Run.
  EXPECT_EQ(r.heard, (Words{"begin", "entry", "end"}));
  o.SetActive(false);
  runner.Run();
  EXPECT_EQ(r.heard.size(), 3u);
}

TEST(NumberTransformerSteps, EachStepOfTheTable) {
  using T = NumberTransformer::Type;
  // Rounding sends ties to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.25 to one place
  // gives 0.2. Fraction, Truncate and Modulus keep the sign of the input, so -7 by 3 leaves -1,
  // not 2. Lerp holds its factor within 1: a factor of 2 gives 20, not 30. Curve with a null last
  // field and the unknown kind 999 both hand the input back.
  const struct {
    T type;
    double a, b, in, out;
  } cases[] = {
      {T::Round, 0, 0, 2.5, 2},
      {T::Round, 0, 0, 3.5, 4},
      {T::Round, 0, 0, -2.5, -2},
      {T::RoundPoints, 1, 0, 0.25, 0.2},
      {T::Fraction, 0, 0, -1.75, -0.75},
      {T::Truncate, 0, 0, -1.75, -1},
      {T::Modulus, 3, 0, -7, -1},
      {T::Log, 2, 0, 8, 3},
      {T::Bool, 0, 0, 0.0, 0},
      {T::Lerp, 10, 20, 2, 20},
      {T::InverseLerp, 10, 20, 15, 0.5},
      {T::Clamp, 0, 1, 4, 1},
      {T::Curve, 0, 0, 7, 7},
      {static_cast<T>(999), 5, 0, 3, 3},
  };
  for (const auto& c : cases) {
    NumberTransformer::Transformation step{c.type, c.a, c.b, nullptr};
    EXPECT_DOUBLE_EQ(step.Transform(c.in), c.out) << static_cast<int>(c.type);
  }
  // Base 1 is a case of its own: the plain quotient ln 5 / ln 1 would give infinity, not NaN.
  EXPECT_TRUE(std::isnan(NumberTransformer::Transformation{T::Log, 1, 0, nullptr}.Transform(5)));
  EXPECT_TRUE(std::isinf(NumberTransformer::Transformation{T::Divide, 0, 0, nullptr}.Transform(1)));
}

TEST_F(ComponentTest, ANumberTransformerChainsItsStepsAndSendsEveryKind) {
  Write("templates/dial.json", R"({"components": [
    {"type": "Lumora.NumberTransformer",
     "transformations": [{"$type": "Multiply", "a": 360}, {"$type": "Repeat", "a": 0, "b": 360}],
     "events": {
       "onValueInt": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Int"}],
       "onValueDouble": [{"target": {"ref": "", "component": "Test.Recorder"},
                          "method": "Double"}]}},
    {"type": "Test.Recorder"}]})");
  Engine::SceneObject& o = Make("dial");
  NumberTransformer& n = At<NumberTransformer>(o);
  Recorder& r = At<Recorder>(o);
  n.TransformDouble(1.25);
  // 1.25 * 360 is 450, which Repeat wraps into 0 to 360 as 90. The int event is called before the
  // double one.
  EXPECT_EQ(r.heard, (Words{"int 90", "double 90.000000"}));
  EXPECT_FLOAT_EQ(n.Transformation_0_A(), 360.0f);
  n.SetTransformation_3_A(5.0f);  // past the end: ignored
  // Reading a step past the end gives 0 instead of failing.
  EXPECT_EQ(n.Transformation_3_A(), 0.0f);

  n.transformations.clear();
  r.heard.clear();
  n.TransformBool(true);
  n.TransformDouble(0.9);
  // With no steps the input goes straight out: true counts as 1, and 0.9 is cut to 0 for the int
  // event while the double event keeps it.
  EXPECT_EQ(r.heard, (Words{"int 1", "double 1.000000", "int 0", "double 0.900000"}));
}

}  // namespace
}  // namespace ComponentTesting
