// Condition triggers and relays, wired in content.

#include "components_fixture.h"
#include "engine/reflect/path.h"
#include "framework/components/triggers/simple_triggers.h"
#include "framework/components/triggers/value_trigger.h"

namespace ComponentTesting {
namespace {

using namespace Lumora;

// Every event of a condition trigger sent to the recorder as a word.
std::string TriggerTemplate(const std::string& type, const std::string& extra) {
  // Builds the JSON for an event with one listener. A null word leaves the "argument" key out,
  // while any other word is sent to the method as its fixed argument.
  auto call = [](const char* method, const char* word) {
    return std::string(R"([{"target": {"ref": "", "component": "Test.Recorder"}, "method": ")") +
           method + (word ? std::string(R"(", "argument": ")") + word + "\"}]" : "\"}]");
  };
  // The extra text is pasted straight after the type, so it must bring its own leading comma, as
  // in , "requiredValue": 3.
  return R"({"components": [{"type": ")" + type + "\"" + extra + R"(, "events": {
      "onValue": )" +
         call("Bang", nullptr) + R"(,
      "onCondition": )" +
         call("Note", "condition") + R"(,
      "onMeet": )" +
         call("Note", "meet") + R"(,
      "onFail": )" +
         call("Note", "fail") + R"(,
      "onConditionChange": )" +
         call("Note", "change") + R"(,
      "onNewlyMeet": )" +
         call("Note", "newly meet") + R"(,
      "onNewlyFail": )" +
         call("Note", "newly fail") + R"(}},
    {"type": "Test.Recorder"}]})";
}

using Words = std::vector<std::string>;

TEST_F(ComponentTest, AConditionTriggerTellsEachValueAndEachChangeOfItsCondition) {
  Write("templates/int.json", TriggerTemplate("Lumora.IntTrigger", R"(, "requiredValue": 3)"));
  Engine::SceneObject& o = Make("int");
  IntTrigger& t = At<IntTrigger>(o);
  Recorder& r = At<Recorder>(o);
  // The order is part of the contract: value, condition, the meet or fail result, and then the
  // change events. Those last two come here because the value held before the first call does not
  // meet 3.
  t.OnValue(3);
  EXPECT_EQ(r.heard, (Words{"bang", "condition", "meet", "change", "newly meet"}));
  r.heard.clear();
  // The 3 before and the 3 now both meet the condition, so the change events stay silent while the
  // per-value events are raised again.
  t.OnValue(3);
  EXPECT_EQ(r.heard, (Words{"bang", "condition", "meet"}));
  r.heard.clear();
  t.OnValue(5);
  EXPECT_EQ(r.heard, (Words{"bang", "condition", "fail", "change", "newly fail"}));
  r.heard.clear();
  // The previous value is judged with the setting as it is now.
  t.requiredValue = 5;
  // The last call reported a failure, yet no change is raised: the previous value 5 is judged
  // again and meets the new setting too. Remembering the old result instead of the old value would
  // break this.
  t.OnValue(5);
  EXPECT_EQ(r.heard, (Words{"bang", "condition", "meet"}));
  r.heard.clear();
  t.requiredValue = 7;
  // Here the previous 5 and the new 5 both fail against 7, so again nothing has changed, although
  // the last call reported that the condition was met.
  t.OnValue(5);
  EXPECT_EQ(r.heard, (Words{"bang", "condition", "fail"}));
}

TEST_F(ComponentTest, EqualityOfNaNsTextsAndNoneAndComparisons) {
  FloatTrigger f;
  f.requiredValue = std::nanf("");
  // NaN == NaN is false in C++, so the float check cannot be a plain comparison.
  EXPECT_TRUE(f.CheckMeet(std::nanf("")));
  StringTrigger s;
  EXPECT_TRUE(s.CheckMeet(std::nullopt));
  // No text and empty text are different values, and each matches only itself.
  EXPECT_FALSE(s.CheckMeet(std::string()));
  s.requiredValue = std::string();
  EXPECT_TRUE(s.CheckMeet(std::string()));
  EXPECT_FALSE(s.CheckMeet(std::nullopt));
  NumberCompareTrigger n;
  EXPECT_FALSE(n.CheckMeet(0.0));  // no operator chosen
  n.comparison = ComparisonOperator::Greater;
  n.compareAgainst = 2.0;
  EXPECT_TRUE(n.CheckMeet(2.5));
  // Greater is strict, so a value equal to the limit fails.
  EXPECT_FALSE(n.CheckMeet(2.0));

  // A first false value against a false initial value changes nothing.
  Write("templates/bool.json", TriggerTemplate("Lumora.BoolTrigger", R"(, "requiredValue": true)"));
  Engine::SceneObject& o = Make("bool");
  At<BoolTrigger>(o).OnValue(false);
  EXPECT_EQ(At<Recorder>(o).heard, (Words{"bang", "condition", "fail"}));
}

TEST_F(ComponentTest, RelaysPassValuesOnByTheirKind) {
  // The listeners for onInt and onString have no "argument", so the event's own value reaches the
  // recorder. Those of the bool relay carry fixed words, which shows which of its two events was
  // raised.
  Write("templates/relay.json", R"({"components": [
    {"type": "Lumora.SimpleTrigger", "events": {
       "onTrigger": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Bang"}],
       "onInt": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Int"}],
       "onString": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note"}]}},
    {"type": "Lumora.SimpleBoolTrigger", "events": {
       "onTrue": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note",
                   "argument": "yes"}],
       "onFalse": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note",
                    "argument": "no"}]}},
    {"type": "Test.Recorder"}]})");
  Engine::SceneObject& o = Make("relay");
  SimpleTrigger& t = At<SimpleTrigger>(o);
  Recorder& r = At<Recorder>(o);
  // The value's kind picks the event: 7 goes to onInt, while an empty value and a kind without an
  // event of its own both fall back to onTrigger.
  t.Trigger_Auto(Engine::Value::From(7));
  t.Trigger_Auto(Engine::Value());
  t.Trigger_Auto(Engine::Value::From(Engine::Vector2Int(1, 2)));  // no such kind
  EXPECT_EQ(r.heard, (Words{"int 7", "bang", "bang"}));
  r.heard.clear();
  t.triggerDefaultOnAnyValue = true;
  // With the flag set, the plain trigger is raised in addition to the event for the kind, and
  // after it.
  t.Trigger_Auto(Engine::Value::From(std::string("taro")));
  EXPECT_EQ(r.heard, (Words{"taro", "bang"}));
  r.heard.clear();
  At<SimpleBoolTrigger>(o).OnValue(true);
  At<SimpleBoolTrigger>(o).OnValue(false);
  EXPECT_EQ(r.heard, (Words{"yes", "no"}));
}

}  // namespace
}  // namespace ComponentTesting
