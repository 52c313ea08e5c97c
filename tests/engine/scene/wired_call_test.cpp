/*
 * Checks calls that are wired to events in JSON and found by name at run time. A template lists
 * the calls under an event member of a Counter; instantiating it resolves the targets, and Press
 * or Change on the root Counter then runs the list. The effects are read from the target Counters:
 * heard records method calls in order, while label and count show members that were set. Lists are
 * also edited and built in code, and faulty calls must end in a log line.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"

namespace ContentTesting {
namespace {

using Engine::PersistentCall;
using Engine::SceneObject;

class WiredCallTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // A target may name just an object, in which case the method is found on its Counter, or name
    // the component as well. "label" and "count" are members rather than methods, and a call to
    // one sets it. Calls without an "argument" depend on what the event passes.
    Write("templates/board.json", R"({
      "components": [{"type": "Test.Counter",
        "onPress": [
          {"target": {"ref": "A"}, "method": "Add", "argument": 3},
          {"target": {"ref": "A"}, "method": "Bump"},
          {"target": {"ref": "B", "component": "Test.Counter"}, "method": "label",
           "argument": "pressed"}],
        "OnChanged": [
          {"target": {"ref": "A"}, "method": "Add"},
          {"target": {"ref": "B"}, "method": "count"},
          {"target": {"ref": "A"}, "method": "Add", "argument": 100}]}],
      "children": [{"name": "A", "components": [{"type": "Test.Counter"}]},
                   {"name": "B", "components": [{"type": "Test.Counter"}]}]
    })");
  }
};

TEST_F(WiredCallTest, CallsReachMethodsAndSettersByName) {
  SceneObject& board = Engine::InstantiateTemplate("board");
  Counter& a = CounterOf(board, "A");
  Counter& b = CounterOf(board, "B");
  CounterOf(board).Press();
  // Calls run in the order of the list; the 3 comes from the template.
  EXPECT_EQ(a.heard, (std::vector<std::string>{"Add(3)", "Bump"}));
  EXPECT_EQ(b.label, "pressed");

  // An event passes its own argument on, unless the call has a constant one.
  a.heard.clear();
  CounterOf(board).Change(7);
  // The first Add has no constant and takes the 7, while the other keeps its 100.
  EXPECT_EQ(a.heard, (std::vector<std::string>{"Add(7)", "Add(100)"}));
  EXPECT_EQ(b.count, 7);

  // A destroyed target is skipped.
  Engine::DestroyImmediate(&a.Owner());
  CounterOf(board).Press();
  EXPECT_EQ(b.label, "pressed");
}

// An event type of its own that carries two values, as its "EventArity" says.
class PairEvent : public Engine::PersistentCallList {
 public:
  static void Describe(Engine::TypeBuilder<PairEvent>& type) {
    type.Name("Test.PairEvent").Attr("EventArity", 2).Base<Engine::PersistentCallList>();
  }
};
// Describe has to list both members: the field so that JSON can fill the event, and the method so
// that a call can find it by name.
class Pairs : public Engine::Component {
 public:
  PairEvent onPair;
  std::vector<std::string> heard;
  // Puts the text before the number, so 2 and "cups " give "cups 2"; swapped or lost values would
  // show.
  void Take(int n, const std::string& s) { heard.push_back(s + std::to_string(n)); }
  static void Describe(Engine::TypeBuilder<Pairs>& type) {
    type.Name("Test.Pairs")
        .Base<Engine::Component>()
        .Constructor<>()
        .Field("onPair", &Pairs::onPair)
        .Method("Take", &Pairs::Take);
  }
};

TEST_F(WiredCallTest, AnEventOfSeveralValuesPassesThemAllOn) {
  // Both types must be registered before the template is built, as it finds "Test.Pairs" by name.
  Engine::Register<PairEvent>();
  Engine::Register<Pairs>();
  Write("templates/pairs.json", R"({"components": [{"type": "Test.Pairs", "onPair": [
      {"target": {"ref": ""}, "method": "Take"},
      {"target": {"ref": "A"}, "method": "Bump"}]}],
    "children": [{"name": "A", "components": [{"type": "Test.Counter"}]}]})");
  SceneObject& o = Engine::InstantiateTemplate("pairs");
  Pairs& pairs = *o.GetComponent<Pairs>();
  pairs.onPair.InvokeWith(2, std::string("cups "));
  EXPECT_EQ(pairs.heard, (std::vector<std::string>{"cups 2"}));
  EXPECT_EQ(CounterOf(o, "A").count, 1);  // a call without parameters is passed nothing
}

TEST_F(WiredCallTest, AListCanBeReadClearedAndRefilled) {
  SceneObject& board = Engine::InstantiateTemplate("board");
  Counter& root = CounterOf(board);
  Counter& b = CounterOf(board, "B");
  ASSERT_EQ(root.onPress.Count(), 3u);
  EXPECT_EQ(root.onPress.calls[2].method, "label");
  EXPECT_EQ(root.onPress.calls[2].target.Get(), &b);

  // The edit takes effect only if the callback returns true, so the clear made inside it is not
  // kept.
  root.onPress.Modify([](std::vector<PersistentCall>& calls) {
    calls.clear();
    return false;  // refused: the list stays
  });
  EXPECT_EQ(root.onPress.Count(), 3u);
  root.onPress.Modify([&](std::vector<PersistentCall>& calls) {
    // Built in code from the same three parts as in JSON: target, method and constant argument.
    // The assignment replaces the three old calls.
    calls = {PersistentCall{Engine::Ref<Engine::Object>(&b), "Add", Engine::Value::From(4)}};
    return true;
  });
  root.Press();
  // One entry: the new call ran once, and nothing else on the old list reached this Counter's
  // methods.
  EXPECT_EQ(b.heard, (std::vector<std::string>{"Add(4)"}));

  root.onPress.Clear();
  root.Press();
  // The size stays at 1, as pressing an empty list does nothing.
  EXPECT_EQ(b.heard.size(), 1u);
}

// Mistakes in a template are reported while it is loaded, with the path to the call; those in
// calls made in code come out when the call is invoked.
TEST_F(WiredCallTest, CallsThatReachNothingAreReported) {
  Write("templates/wrong.json", R"({
    "components": [{"type": "Test.Counter",
      "onPress": [{"target": {"ref": ""}, "method": "Nope"},
                  {"target": {"ref": ""}, "method": "Add", "argument": "many"},
                  {"method": "Bump"}],
      "OnChanged": {"target": {"ref": ""}}}]
  })");
  const std::string file = "content/templates/wrong.json: /components/0/";
  TestSupport::ExpectLogError(file + "onPress/0/method: no method or member \"Nope\"");
  TestSupport::ExpectLogError(file + "onPress/1/argument: expected int32, found the text");
  TestSupport::ExpectLogError(file + "onPress/2: a call needs a \"target\" and a \"method\"");
  TestSupport::ExpectLogError(file + "OnChanged: expected a list of calls");
  SceneObject& wrong = Engine::InstantiateTemplate("wrong");
  // All three calls were faulty and none was kept, so a later press has nothing to run.
  EXPECT_EQ(CounterOf(wrong).onPress.Count(), 0u);

  // A call made in code to a method that is not there fails when it runs.
  TestSupport::ExpectLogError("wired call: no method or member \"Gone\" of Test.Counter");
  // The failure is logged and not thrown, so Invoke returns as usual.
  PersistentCall{Engine::Ref<Engine::Object>(&CounterOf(wrong)), "Gone", {}}.Invoke();
}

}  // namespace
}  // namespace ContentTesting
