/*
 * Describes the test types to the reflection system and gives each content test a fresh start.
 * SetUp clears the scenes and the asset store, registers the types and points Resources at the
 * content folder; a test then writes JSON there and loads it, and the descriptions decide which
 * keys match which members. TearDown clears scenes and assets again, so nothing loaded stays for
 * the next test.
 */
#include "content_fixture.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace ContentTesting {

using Engine::TypeBuilder;

void Recipe::Describe(TypeBuilder<Recipe>& type) {
  type.Name("Test.Recipe")
      .Field("sugar", &Recipe::sugar)
      .Field("ice", &Recipe::ice)
      .Field("flavor", &Recipe::flavor);
}

void Note::Describe(TypeBuilder<Note>& type) { type.Name("Test.Note").Field("text", &Note::text); }

void LongNote::Describe(TypeBuilder<LongNote>& type) {
  type.Name("Test.LongNote").Base<Note>().Field("pages", &LongNote::pages);
}

void ShopConfig::Describe(TypeBuilder<ShopConfig>& type) {
  type.Name("Test.ShopConfig")
      .Base<Engine::DataAsset>()
      .Field("days", &ShopConfig::days)
      .Field("price", &ShopConfig::price)
      .Field("title", &ShopConfig::title)
      .Field("flavor", &ShopConfig::flavor)
      .Field("extras", &ShopConfig::extras)
      .Field("spot", &ShopConfig::spot)
      .Field("tint", &ShopConfig::tint)
      .Field("goals", &ShopConfig::goals)
      .Field("prices", &ShopConfig::prices)
      .Field("recipes", &ShopConfig::recipes)
      .Field("note", &ShopConfig::note)
      .Field("next", &ShopConfig::next)
      .Field("button", &ShopConfig::button);
}

// heard and labelSeenOnLoad are not described, so content cannot set them and a clone's heard
// starts out empty.
void Counter::Describe(TypeBuilder<Counter>& type) {
  type.Name("Test.Counter")
      .Base<Engine::Component>()
      .Field("count", &Counter::count)
      .Field("label", &Counter::label)
      .Field("other", &Counter::other)
      .Field("target", &Counter::target)
      .Field("config", &Counter::config)
      .Field("friends", &Counter::friends)
      .Field("onPress", &Counter::onPress)
      .Event("OnChanged", &Counter::OnChanged)
      .Method("Add", &Counter::Add)
      .Method("Bump", &Counter::Bump);
}

void ShopConfig::OnValidate() {
  // Passing this is what lets a report name the asset, as in "Empty: a shop needs at least one
  // day".
  if (days < 1) Engine::Log::Error("a shop needs at least one day", this);
}

void Counter::OnValidate() {
  validatedWhilePlaying.push_back(Engine::ContentFlags::IsPlaying());
  if (count < 0) Engine::Log::Error("a negative count", this);
}

void RegisterTypes() {
  // SetUp calls this for every test, but the types need describing once per process. Flavor is the
  // first one filled in, so entries on it mean an earlier call has been through.
  if (!Engine::TypeOf<Flavor>().EnumEntries().empty()) return;
  Engine::TypeRegistry::ModuleScope module("Test");
  TypeBuilder<Flavor>()
      .Name("Test.Flavor")
      .Entry("Plain", Flavor::Plain)
      .Entry("Taro", Flavor::Taro)
      .Entry("Matcha", Flavor::Matcha);
  TypeBuilder<Extra>()
      .Name("Test.Extra")
      .Flags()
      .Entry("None", Extra::None)
      .Entry("Pearls", Extra::Pearls)
      .Entry("Jelly", Extra::Jelly)
      .Entry("Foam", Extra::Foam);
  Engine::Register<Recipe>();
  Engine::Register<Note>();
  Engine::Register<LongNote>();
  Engine::Register<ShopConfig>();
  Engine::Register<Counter>();
}

void ContentTest::SetUp() {
  Engine::Scenes::ResetAll();
  Engine::Resources::Reset();
  Engine::SceneTypes::RegisterTypes();
  RegisterTypes();
  // Write and the loads both go by this root, so a derived SetUp has to call this one before it
  // writes.
  Engine::Resources::SetContentRoot(Engine::DataPaths::InData("content"));
}

void ContentTest::TearDown() {
  Engine::Scenes::ResetAll();
  Engine::Resources::Reset();
}

void ContentTest::Write(const std::string& path, const std::string& text) const {
  // ASSERT_TRUE leaves only Write when it fails: the test is marked as failed, but its next
  // statement still runs.
  ASSERT_TRUE(Engine::WriteFileAtomic(Engine::Resources::ContentRoot() / path, text).ok());
}

// An empty path means the object itself, otherwise the path starts below it. It throws rather than
// return null, so callers can use the reference at once and a wrong path ends the test.
Counter& ContentTest::CounterOf(Engine::SceneObject& object, std::string_view path) {
  Engine::Transform* t = path.empty() ? &object.GetTransform() : object.GetTransform().Find(path);
  if (!t) throw std::runtime_error("no object at " + std::string(path));
  Counter* counter = t->Owner().GetComponent<Counter>();
  if (!counter) throw std::runtime_error("no counter at " + std::string(path));
  return *counter;
}

}  // namespace ContentTesting
