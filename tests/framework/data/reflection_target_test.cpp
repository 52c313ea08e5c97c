/*
 * Tests how a path of member names is resolved on an object and then used to read, write or
 * describe the last member. A small family of described types supplies nested, inherited, private
 * and static members, and the fixture points targets at one instance. The resolved chain is
 * cached, failures included, so several tests depend on when it is dropped. Value conversion by
 * kind and the parsing of index lists are checked at the end.
 */
#include "framework/data/reflection/reflection_target.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/data_asset.h"
#include "framework/data/reflection/converter.h"
#include "framework/data/reflection/reflection_viewers.h"
#include "framework/data/register_types.h"
#include "support/log_capture.h"

namespace ReflectionTesting {

using Lumora::DataArchitecture::Converter;
using Lumora::DataArchitecture::ReflectionTarget;
using Lumora::DataArchitecture::ReflectionTargetViewerMulti;
using Lumora::DataArchitecture::SingleReflectionTarget;

// Second link of the paths: a target goes through the pointer in Shelf to reach text, so it covers
// both nested access and a null link.
struct Note {
  std::string text;
  static void Describe(Engine::TypeBuilder<Note>& type) {
    type.Name("ReflectionTesting.Note").Constructor<>().Field("text", &Note::text);
  }
};

// Base type whose members a Jar inherits; the filter tests rely on hidden being described as
// private here and not in Jar.
class Shelf : public Engine::DataAsset {
 public:
  int hidden = 1;  // described as private to the base
  std::shared_ptr<Note> note;
  static void Describe(Engine::TypeBuilder<Shelf>& type) {
    type.Name("ReflectionTesting.Shelf")
        .Base<Engine::DataAsset>()
        .Constructor<>()
        .Field("hidden", &Shelf::hidden)
        .Private()
        .Field("note", &Shelf::note);
  }
};

// Adds the other member forms a path can end in or pass through: a plain field, a static one, a
// method with a result and a method that takes one argument.
class Jar : public Shelf {
 public:
  int count = 0;
  static inline int total = 7;
  std::shared_ptr<Note> Label() const { return note; }
  void Fill(int n) { count += n; }
  static void Describe(Engine::TypeBuilder<Jar>& type) {
    type.Name("ReflectionTesting.Jar")
        .Base<Shelf>()
        .Constructor<>()
        .Field("count", &Jar::count)
        .Field("total", &Jar::total)
        .Method("Label", &Jar::Label)
        .Method("Fill", &Jar::Fill);
  }
};

class ReflectionTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    Lumora::Data::RegisterTypes();
    Engine::Register<Jar>();
  }
  // One test turns the playing flag off; resetting it here keeps that from reaching the next test.
  void TearDown() override { Engine::ContentFlags::Reset(); }

  // The target holds a plain pointer to the fixture's jar, so it must not be used after the test
  // has ended.
  ReflectionTarget On(std::vector<std::string> path) {
    ReflectionTarget t;
    t.target = &jar;
    t.path = std::move(path);
    return t;
  }
  Jar jar;
};

TEST_F(ReflectionTargetTest, ReadsAndWritesAlongAPath) {
  // note starts out null and has to be filled before a path can pass through it.
  jar.note = std::make_shared<Note>();
  jar.note->text = "taro";
  EXPECT_EQ(On({"note", "text"}).Value().As<std::string>(), "taro");
  On({"note", "text"}).SetValue(Engine::Value::From("matcha"));
  EXPECT_EQ(jar.note->text, "matcha");
  // A method without parameters is read as its result; one with a parameter takes the write.
  EXPECT_EQ(On({"Label", "text"}).Value().As<std::string>(), "matcha");
  // Writing calls Fill(3), which adds to the count of 0; a second write would give 6, unlike a
  // write to a field.
  On({"Fill"}).SetValue(Engine::Value::From(3));
  EXPECT_EQ(jar.count, 3);
  EXPECT_EQ(On({"count"}).ValueType(), &Engine::TypeOf<int>());
}

TEST_F(ReflectionTargetTest, EmptyPathsAndNullLinksAreQuiet) {
  // With no path the target stands for the object itself, so there is a value and a type to read
  // but no member to write.
  ReflectionTarget self = On({});
  EXPECT_EQ(self.Value().As<Jar*>(), &jar);
  EXPECT_EQ(self.ValueType(), &Engine::TypeOf<Jar>());
  self.SetValue(Engine::Value::From(5));  // does nothing
  ReflectionTarget through = On({"note", "text"});
  EXPECT_TRUE(through.Value().IsNull());
  // The link is null, so the write is dropped and no Note is created on the way.
  through.SetValue(Engine::Value::From("x"));
  EXPECT_EQ(jar.note, nullptr);
}

TEST_F(ReflectionTargetTest, AnInvalidPathIsLoggedOncePerResolutionWhilePlaying) {
  // A single error is expected for two reads, because the failed chain is kept and not resolved
  // again. The missing member is found from the described types, even though note itself is null.
  TestSupport::ExpectLogError("Invalid path ReflectionTesting.Jar - note.colour");
  ReflectionTarget t = On({"note", "colour"});
  EXPECT_TRUE(t.Value().IsNull());
  EXPECT_TRUE(t.Value().IsNull());
  EXPECT_EQ(t.FinalTarget().As<Jar*>(), &jar);
  EXPECT_EQ(t.ValueType(), nullptr);
  // A changed path is only seen once the chain is dropped.
  t.path = {"count"};
  EXPECT_TRUE(t.Value().IsNull());
  t.LiquifyReflected();
  EXPECT_EQ(t.Value().As<int>(), 0);

  // Outside play the path is resolved again at each read, so two reads log two errors.
  Engine::ContentFlags::SetPlaying(false);
  TestSupport::ExpectLogError("Invalid path ReflectionTesting.Jar - nothing", 2);
  ReflectionTarget editing = On({"nothing"});
  editing.Value();
  editing.Value();
}

TEST_F(ReflectionTargetTest, FilterSwitchesDecideWhatIsFound) {
  // The two errors come from the first lookup, a base's private field without a switch, and the
  // last one, an inherited field under allFlags. The lookups between them succeed.
  TestSupport::ExpectLogError("Invalid path", 2);
  EXPECT_TRUE(On({"hidden"}).Value().IsNull());
  ReflectionTarget parents = On({"hidden"});
  parents.includeParentPrivate = true;
  EXPECT_EQ(parents.Value().As<int>(), 1);
  ReflectionTarget all = On({"total"});
  all.allFlags = true;
  EXPECT_EQ(all.Value().As<int>(), 7);  // static members are found
  ReflectionTarget inherited = On({"note"});
  inherited.allFlags = true;  // declared-only: the base's field is not offered
  EXPECT_TRUE(inherited.Value().IsNull());
}

// This simpler target takes one member name instead of a path and finds a base's private member
// without any switch. A missing object or member is logged; reading then gives null and writing
// does nothing.
TEST_F(ReflectionTargetTest, SingleTargetNeedsAnObjectAndAMember) {
  SingleReflectionTarget single;
  TestSupport::ExpectLogError("No target object");
  EXPECT_TRUE(single.GetValue().IsNull());
  single.obj = &jar;
  single.path = "hidden";  // a base's private member is found
  EXPECT_EQ(single.GetValue().As<int>(), 1);
  single.SetValue(Engine::Value::From(4));
  EXPECT_EQ(jar.hidden, 4);
  SingleReflectionTarget missing;
  missing.obj = &jar;
  missing.path = "lid";
  TestSupport::ExpectLogError("No MemberInfo");
  missing.SetValue(Engine::Value::From(1));
}

TEST(ConverterTest, ConvertsByKind) {
  auto convert = [](Converter::Type t, Engine::Value v) { return Converter{t}.Convert(v); };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is trimmed before it is
  // parsed, but text that is no number throws, as the last check shows.
  EXPECT_EQ(convert(Converter::Type::Int, Engine::Value::From(2.5)).As<int>(), 2);
  EXPECT_EQ(convert(Converter::Type::Int, Engine::Value::From(3.5)).As<int>(), 4);
  EXPECT_EQ(convert(Converter::Type::Int, Engine::Value::From(" 12 ")).As<int>(), 12);
  // Null counts as false, so its negation is true.
  EXPECT_TRUE(convert(Converter::Type::NotBool, {}).As<bool>());
  EXPECT_TRUE(convert(Converter::Type::Bool, Engine::Value::From("TRUE")).As<bool>());
  EXPECT_FALSE(convert(Converter::Type::Bool, Engine::Value::From(0.0)).As<bool>());
  EXPECT_EQ(convert(Converter::Type::String, Engine::Value::From(true)).As<std::string>(), "True");
  EXPECT_EQ(
      convert(Converter::Type::StringUpperCase, Engine::Value::From("Taro")).As<std::string>(),
      "TARO");
  EXPECT_EQ(convert(Converter::Type::StringUpperCase, Engine::Value::From("thé")).As<std::string>(),
            "THÉ");  // letters beyond ASCII change case too
  EXPECT_EQ(convert(Converter::Type::StringLowerCase, Engine::Value::From("ÇAY")).As<std::string>(),
            "çay");
  EXPECT_EQ(convert(Converter::Type::String, {}).As<std::string>(), "");
  EXPECT_EQ(convert(Converter::Type::Float, Engine::Value::From(0.1)).As<float>(), 0.1f);
  // A string is no engine object and gives null instead of throwing.
  EXPECT_TRUE(convert(Converter::Type::EngineObject, Engine::Value::From("x")).IsNull());
  const Engine::Value array = Engine::Value::From(std::vector<int>{1, 2});
  // A value that is already a list passes through unchanged, while a single value is wrapped in a
  // list of one.
  EXPECT_EQ(convert(Converter::Type::Array, array), array);
  const Engine::Value wrapped = convert(Converter::Type::Array, Engine::Value::From(5));
  // Stops the test here if no list came back, since the count below is asked of the list type.
  ASSERT_EQ(wrapped.GetType()->Kind(), Engine::TypeKind::List);
  EXPECT_EQ(wrapped.GetType()->Count(wrapped), 1u);
  const Engine::Value same = Engine::Value::From(8);
  EXPECT_EQ(convert(Converter::Type::None, same), same);
  EXPECT_THROW(convert(Converter::Type::Int, Engine::Value::From("x")), std::exception);
}

TEST(ReflectionTargetViewerMultiTest, ReadsTheIndexesThatParse) {
  ReflectionTargetViewerMulti viewer;
  // Spaces around a number are accepted and the entry that is no number is skipped, leaving 1, 2
  // and 3.
  viewer.arrayIndexes = "1, 2,x,3";
  EXPECT_EQ(viewer.GetArrayIndexes(), (std::vector<int>{1, 2, 3}));
  viewer.arrayIndexes = "";
  EXPECT_TRUE(viewer.GetArrayIndexes().empty());
}

}  // namespace ReflectionTesting
