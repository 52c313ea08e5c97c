/*
 * Binds members of a provider view to members of a target component and checks when values are
 * read, converted and written. The fixture wires a title field to a text field and a Score method
 * to a setter, and each test then enables the binder, which subscribes to the view and binds once.
 * Later changes arrive through the view's triggers, filtered by a flag. The last test runs the
 * converter alone over a table of inputs.
 */
#include "framework/core/views/data_binder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "framework/core/runtime_fixture.h"
#include "framework/core/views/data_converter.h"

namespace BinderTesting {

using Engine::Value;
using Lumora::DataConverter;
using Lumora::DataBinder::BindingTarget;
using Lumora::DataBinder::DataBinder_MBProvider;

// A provider whose score is a method, so that each bind shows up as a call.
class ScoreView : public Lumora::ViewBase {
 public:
  std::string title = "Milk tea";
  int calls = 0;
  // Returns a new number on each call, so the values in Badge::counts tell which bind wrote them.
  int Score() { return ++calls; }
  static void Describe(Engine::TypeBuilder<ScoreView>& type) {
    type.Base<Lumora::ViewBase>()
        .Field("title", &ScoreView::title)
        .Method("Score", &ScoreView::Score);
  }
};

// A stand-in for a label: one field and one setter method.
class Badge : public Engine::Component {
 public:
  std::string text;
  std::vector<int> counts;
  void SetCount(int count) { counts.push_back(count); }
  static void Describe(Engine::TypeBuilder<Badge>& type) {
    type.Base<Engine::Component>()
        .Field("text", &Badge::text)
        .Field("other", &Badge::other)
        .Method("SetCount", &Badge::SetCount);
  }
  // A second text field, used to see whether a target renamed after the first bind would be
  // followed.
  std::string other;
};

class DataBinderTest : public CoreTesting::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Engine::SceneTypes::RegisterTypes();
    Engine::Register<ScoreView>();
    Engine::Register<Badge>();
    Engine::SceneObject& object = Engine::SceneObject::Create("panel");
    view = &object.AddComponent<ScoreView>();
    badge = &object.AddComponent<Badge>();
    // Made inactive, so that it is first enabled once it is filled in.
    Engine::SceneObject& holder = Engine::SceneObject::Create("binder");
    holder.SetActive(false);
    binder = &holder.AddComponent<DataBinder_MBProvider>();
    // The component is switched off before its object becomes active, so activating the object
    // does not bind yet. A test can still change the targets before it calls SetEnabled(true).
    binder->SetEnabled(false);
    holder.SetActive(true);
    binder->_provider = view;
    BindingTarget title;
    title.Value = "title";
    title.Target.target = badge;
    title.Target.member = "text";
    title.Converter.type = DataConverter::Type::UpperCaseString;
    BindingTarget score;
    score.Value = "Score";
    score.Target.target = badge;
    score.Target.member = "SetCount";
    score.Converter.type = DataConverter::Type::Int;
    // The tests change these by index: 0 is title to text, 1 is Score to SetCount.
    binder->_targets = {title, score};
  }
  ScoreView* view = nullptr;
  Badge* badge = nullptr;
  DataBinder_MBProvider* binder = nullptr;
};

TEST_F(DataBinderTest, BindsOnEnableAndOnMatchingChanges) {
  binder->SetEnabled(true);
  EXPECT_EQ(badge->text, "MILK TEA");
  EXPECT_EQ(badge->counts, std::vector<int>{1});

  view->title = "taro";
  // The title is copied on a trigger, not when the field is assigned, so the new text appears only
  // after this call.
  view->TriggerChanged("static");
  EXPECT_EQ(badge->text, "TARO");
  view->TriggerChanged("dynamic");
  view->TriggerChanged(4);
  // The three filtered triggers so far have called Score just once between them, and the
  // unfiltered one below adds one more call.
  EXPECT_EQ(badge->counts, (std::vector<int>{1, 2}));
  view->TriggerChangedAll();
  EXPECT_EQ(badge->counts, (std::vector<int>{1, 2, 3}));

  // With a flag of 0 no change matches, not even TriggerChangedAll, so Score stays at 3 calls.
  binder->SetFlag(0);
  view->TriggerChangedAll();
  EXPECT_EQ(view->calls, 3);
}

TEST_F(DataBinderTest, StaysSubscribedOnceAndResolvesTargetsOnce) {
  binder->SetEnabled(true);
  binder->SetEnabled(false);
  // Disabling removes the listener, so the trigger below reaches nobody and the one call counted
  // is from the first enable.
  EXPECT_EQ(view->DataChanged().Count(), 0u);
  view->TriggerChangedAll();
  EXPECT_EQ(view->calls, 1);

  // A renamed member is not looked up again: the first resolution stands.
  binder->_targets[0].Target.member = "other";
  binder->SetEnabled(true);
  // Init on an enabled binder must not subscribe or bind again: together with the enable above it
  // adds one listener and takes the calls from 1 to 2.
  binder->Init();
  EXPECT_EQ(view->DataChanged().Count(), 1u);
  EXPECT_EQ(view->calls, 2);
  EXPECT_TRUE(badge->other.empty());
  EXPECT_EQ(badge->text, "MILK TEA");
}

TEST_F(DataBinderTest, MissingMembersReadEmptyAndWriteNothing) {
  binder->_targets[0].Value = "absent";
  binder->_targets[0].Converter.type = DataConverter::Type::String;
  // A source member that does not exist reads as an empty value, which still goes through the
  // format and gives "[]".
  binder->_targets[0].Converter.format = "[{0}]";
  binder->_targets[1].Target.member = "absent";
  binder->SetEnabled(true);
  EXPECT_EQ(badge->text, "[]");
  EXPECT_TRUE(badge->counts.empty());
  // The source is read even though its target member does not exist; the result is then dropped.
  EXPECT_EQ(view->calls, 1);
}

// One row of the conversion table. The last two members have defaults, so rows that need neither a
// fallback number nor a format can leave them out.
struct ConversionCase {
  DataConverter::Type type;
  Value data;
  Value expected;
  double defaultValue = 0;
  const char* format = "{0}";
};

TEST(DataConverterTest, ConvertsByKind) {
  using T = DataConverter::Type;
  // An object that is neither a number nor text: for Bool its mere presence counts as true.
  const Value present = Value::From(std::make_shared<DataConverter>());
  // Input that cannot be converted falls back to defaultValue, which Int cuts toward zero: "tea"
  // with 7.9 gives 7. The double -3.5 is not a whole number and falls back too, giving -7 from
  // -7.9, while 3.0 is accepted as 3. Bool reads text as a number, so "true" is no match and takes
  // the default 0, hence false, while "false" with a default of 2 gives true. A kind outside the
  // enum passes its data through unchanged.
  const ConversionCase cases[] = {
      {T::None, Value::From(2.5), Value::From(2.5)},
      {T::String, Value::From(1.5), Value::From(std::string("1.50 cups")), 0, "{0:F2} cups"},
      {T::String, Value(), Value::From(std::string("[]")), 0, "[{0}]"},
      {T::Int, Value::From("42"), Value::From(42)},
      {T::Int, Value::From("tea"), Value::From(7), 7.9},
      {T::Int, Value::From(-3.5), Value::From(-7), -7.9},
      {T::Int, Value::From(3.0), Value::From(3)},
      {T::Int, Value::From(9), Value::From(9)},
      {T::Long, Value::From("9000000000"), Value::From(std::int64_t{9000000000})},
      {T::Float, Value::From("2.5"), Value::From(2.5f)},
      {T::Double, Value::From("x"), Value::From(1.25), 1.25},
      {T::Bool, Value::From(0.0), Value::From(false)},
      {T::Bool, Value::From(2.5), Value::From(true)},
      {T::Bool, Value::From(0), Value::From(false)},
      {T::Bool, Value::From(std::uint8_t{3}), Value::From(true)},
      {T::Bool, Value::From("1"), Value::From(true)},
      {T::Bool, Value::From("0"), Value::From(false)},
      {T::Bool, Value::From("true"), Value::From(false)},
      {T::Bool, Value::From("false"), Value::From(true), 2},
      {T::Bool, present, Value::From(true)},
      {T::Bool, Value(), Value::From(false)},
      {T::NotBool, Value(), Value::From(true)},
      {T::NotBool, Value::From(1), Value::From(false)},
      {T::ReverseBool, Value::From(true), Value::From(false)},
      {T::LowerCaseString, Value::From("Taro"), Value::From(std::string("taro!")), 0, "{0}!"},
      {T::UpperCaseString, Value::From("Taro"), Value::From(std::string("TARO"))},
      {T::CapitalizedString, Value::From("brown sugar"), Value::From(std::string("brown sugar"))},
      {T(42), Value::From(5), Value::From(5)},
  };
  for (const ConversionCase& c : cases) {
    DataConverter converter;
    converter.type = c.type;
    converter.format = c.format;
    converter.defaultValue = c.defaultValue;
    SCOPED_TRACE(int(c.type));
    SCOPED_TRACE(c.data.ToString());
    // Converting through a clone also proves that Clone carries over the type, the format and the
    // default.
    const Value result = converter.Clone().Convert(c.data);
    // The result's type is checked besides its value, so Int has to yield an int and Long a 64-bit
    // integer.
    EXPECT_EQ(result.GetType(), c.expected.GetType());
    EXPECT_EQ(result, c.expected) << result.ToString();
  }
  EXPECT_TRUE(DataConverter::IsNumericType(&Engine::TypeOf<std::uint16_t>()));
  EXPECT_FALSE(DataConverter::IsNumericType(&Engine::TypeOf<std::string>()));
  // C++ counts bool as arithmetic, but the converter does not treat it as numeric.
  EXPECT_FALSE(DataConverter::IsNumericType(&Engine::TypeOf<bool>()));
}

}  // namespace BinderTesting
