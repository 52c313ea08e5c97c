#pragma once
// A small set of described types for the content tests (a data asset with every kind of member,
// a component with references, events and a call list), and a fixture that gives each test an
// empty content folder of its own, a clean scene world and a clean asset store.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace ContentTesting {

enum class Flavor { Plain, Taro, Matcha };
enum class Extra : unsigned { None = 0, Pearls = 1, Jelly = 2, Foam = 4 };

struct Recipe {
  int sugar = 0;
  float ice = 0;
  Flavor flavor = Flavor::Plain;
  bool operator==(const Recipe&) const = default;
  static void Describe(Engine::TypeBuilder<Recipe>& type);
};

class Note {
 public:
  virtual ~Note() = default;
  std::string text;
  static void Describe(Engine::TypeBuilder<Note>& type);
};

class LongNote : public Note {
 public:
  int pages = 0;
  static void Describe(Engine::TypeBuilder<LongNote>& type);
};

class ShopConfig : public Engine::DataAsset {
 public:
  int days = 0;
  float price = 0;
  std::string title;
  Flavor flavor = Flavor::Plain;
  Extra extras = Extra::None;
  Engine::Vector3 spot;
  Engine::Color tint;
  std::vector<int> goals;
  std::map<std::string, int> prices;
  std::vector<Recipe> recipes;
  std::shared_ptr<Note> note;
  Engine::Ref<ShopConfig> next;
  Engine::Ref<Engine::Template> button;
  int loadedCalls = 0;  // OnLoaded runs once, after the members

  void OnLoaded() override { ++loadedCalls; }
  // Editor-time check: a shop needs at least one day.
  void OnValidate() override;
  static void Describe(Engine::TypeBuilder<ShopConfig>& type);
};

class Counter : public Engine::Component {
 public:
  int count = 0;
  std::string label;
  Engine::Ref<Counter> other;
  Engine::Ref<Engine::SceneObject> target;
  Engine::Ref<ShopConfig> config;
  std::vector<Engine::Ref<Counter>> friends;
  Engine::PersistentCallList onPress;
  Engine::Event<int> OnChanged;
  std::vector<std::string> heard;  // what the methods below were called with
  std::string labelSeenOnLoad;

  void Add(int n) {
    heard.push_back("Add(" + std::to_string(n) + ")");
    count += n;
  }
  void Bump() {
    heard.push_back("Bump");
    ++count;
  }
  void Press() { onPress.Invoke(); }
  void Change(int n) { OnChanged.Invoke(n); }
  static inline int loads = 0;  // OnLoaded calls over all counters
  static inline std::vector<bool> validatedWhilePlaying;
  void OnValidate() override;
  void OnLoaded() override {
    labelSeenOnLoad = label;
    ++loads;
  }
  static void Describe(Engine::TypeBuilder<Counter>& type);
};

void RegisterTypes();

class ContentTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file under the test's content folder ("templates/button.json").
  void Write(const std::string& path, const std::string& text) const;

  static Counter& CounterOf(Engine::SceneObject& object, std::string_view path = "");
};

}  // namespace ContentTesting
