/*
 * Exercises calls that content describes as data: a target object, a member path and a list of
 * typed arguments. Templates and assets are written as JSON, loaded through the engine, and then
 * run by an invoker or an injector. The effects are read back from the objects that were called.
 * Arguments are kept as text beside a kind, so their parsing and their fit to a parameter list are
 * tested as well.
 */
#include "framework/data/reflection/invokers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "engine/base/culture.h"
#include "framework/data/values/value_holders.h"

namespace DataTesting {

using namespace Lumora::DataArchitecture;
using Lumora::FieldType;

// Receiver for the invoker, offering a method and a function object under the names that paths
// use. A member left out of Describe could not be reached by a path.
class Till : public Engine::Component {
 public:
  std::vector<std::string> heard;
  std::function<void(int)> callback;
  void Ring(int n, std::string who) { heard.push_back(who + std::to_string(n)); }
  static void Describe(Engine::TypeBuilder<Till>& type) {
    type.Name("DataTesting.Till")
        .Base<Engine::Component>()
        .Constructor<>()
        .Field("callback", &Till::callback)
        .Method("Ring", &Till::Ring);
  }
};

class InvokerTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The templates name this type as text, so it must be registered before one is instantiated.
    Engine::Register<Till>();
  }
};

TEST_F(InvokerTest, CallsMethodsFunctionsAndEventsFromContent) {
  Write("templates/counter.json", R"({"name": "Counter", "components": [
    {"type": "DataTesting.Till"},
    {"type": "Lumora.DataArchitecture.MonoDouble"},
    {"type": "Lumora.DataArchitecture.MonoInt", "onValue": {"calls": [
      {"target": {"ref": "", "component": "Lumora.DataArchitecture.MonoDouble"},
       "method": "Value"}]}},
    {"type": "Lumora.DataArchitecture.Invoker",
     "target": {"target": {"ref": "", "component": "DataTesting.Till"}, "path": ["Ring"]},
     "invokeParams": [{"$type": "Int", "num": "7"}, {"$type": "String", "str": "bell"}]}]})");
  Engine::SceneObject& counter = Engine::InstantiateTemplate("counter");
  auto& till = On<Till>(counter, "");
  auto& invoker = On<Invoker>(counter, "");
  invoker.Invoke();
  // The arguments arrive in list order, 7 and then "bell", and Ring joins them the other way
  // round.
  EXPECT_EQ(till.heard, std::vector<std::string>{"bell7"});

  // A field holding a function object is called; one holding none does nothing.
  invoker.target.path = {"callback"};
  // The invoker has already resolved "Ring" and keeps that chain; without dropping it the new path
  // would go unseen.
  invoker.target.LiquifyReflected();
  // The callback takes one int, so the string argument is cut off and the 7 stays.
  invoker.invokeParams.resize(1);
  invoker.Invoke();
  int called = -1;
  till.callback = [&](int n) { called = n; };
  invoker.Invoke();
  EXPECT_EQ(called, 7);

  // An event held by a member is raised with the arguments.
  Invoker& raise = counter.AddComponent<Invoker>();
  // Raising onValue with 3 runs the call set up in the template, which writes to Value of the
  // MonoDouble; that is why the result is read there and not on the MonoInt. This invoker has not
  // resolved anything yet, so no chain needs dropping.
  raise.target.target = &On<MonoInt>(counter, "");
  raise.target.path = {"onValue"};
  raise.invokeParams = {ParamBundle(3)};
  ASSERT_NE(raise.EngineEventType(), nullptr);
  raise.Invoke();
  EXPECT_EQ(On<MonoDouble>(counter, "").Value(), 3.0);
}

TEST_F(InvokerTest, BundlesReadTheirKindAndFitParameterLists) {
  EXPECT_EQ(ParamBundle().GetValue(FieldType::Int).As<int>(), 0);
  ParamBundle v(Engine::Vector3(1, 2, 3));
  // Reading a three-part vector as Vector2 drops z, while a kind that does not fit, such as Array,
  // gives null.
  EXPECT_EQ(v.GetValue(FieldType::Vector2).As<Engine::Vector2>(), Engine::Vector2(1, 2));
  EXPECT_TRUE(v.GetValue(FieldType::Array).IsNull());
  EXPECT_EQ(ParamBundle(Engine::Color(1, 0, 0, 1)).GetValue().As<Engine::Color>().g, 0);

  const std::string previous = Engine::CultureInfo::Current().Name();
  // German writes 2,5, so this shows that the stored text and its parsing ignore the current
  // culture. The culture is shared state and is put back afterwards for later tests.
  Engine::CultureInfo::SetCurrent("de-DE");
  ParamBundle half(2.5);
  EXPECT_EQ(half.num, "2.5");
  EXPECT_EQ(half.GetValue().As<double>(), 2.5);
  Engine::CultureInfo::SetCurrent(previous);

  Invoker invoker;
  invoker.invokeParams = {ParamBundle(true)};
  int told = 0;
  const std::vector<const Engine::Type*> types = {&Engine::TypeOf<bool>(), &Engine::TypeOf<int>(),
                                                  &Engine::TypeOf<std::string>()};
  // The list grows from one bundle to three, each new one taking the kind of its parameter. The
  // callback reports a change, so the second call, which finds a fitting list, stays silent.
  invoker.EnsureParams(types, [&] { ++told; });
  ASSERT_EQ(invoker.invokeParams.size(), 3u);
  EXPECT_EQ(invoker.invokeParams[1].type, FieldType::Int);
  EXPECT_EQ(invoker.invokeParams[2].type, FieldType::String);
  EXPECT_EQ(told, 1);
  invoker.EnsureParams(types, [&] { ++told; });
  EXPECT_EQ(told, 1);
}

TEST_F(InvokerTest, InjectorsCopyThroughAConverter) {
  Write("data/price.json",
        R"({"type": "Lumora.DataArchitecture.ScriptableDouble", "_value": 2.5})");
  Write("data/cups.json", R"({"type": "Lumora.DataArchitecture.ScriptableInt"})");
  Write("data/copy.json", R"({"type": "Lumora.DataArchitecture.ReflectionInjectorScriptable",
    "source": {"target": {"asset": "data/price"}, "path": ["Value"]},
    "dest": {"target": {"asset": "data/cups"}, "path": ["Value"]}, "converter": "Int"})");
  auto* copy = Engine::Resources::Load<ReflectionInjectorScriptable>("data/copy");
  ASSERT_NE(copy, nullptr);
  // 2.5 becomes 2 because a half goes to the even neighbour; further down 3.5 becomes 4, which
  // plain truncation would not give.
  copy->Inject();
  EXPECT_EQ(Engine::Resources::Load<ScriptableInt>("data/cups")->Value(), 2);

  Engine::SceneObject& object = Engine::SceneObject::Create("Injector");
  auto& mono = object.AddComponent<ReflectionInjectorMono>();
  mono.source = copy->source;
  mono.dest = copy->dest;
  Engine::Resources::Load<ScriptableDouble>("data/price")->SetValue(3.5);
  mono.converter.type = Converter::Type::Int;
  // The 99 passed in is not what gets written: the injector reads its source again and converts
  // 3.5 to 4.
  mono.Inject_(Engine::Value::From(99));
  EXPECT_EQ(Engine::Resources::Load<ScriptableInt>("data/cups")->Value(), 4);
}

}  // namespace DataTesting
