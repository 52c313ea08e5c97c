#include "framework/core/save/persistent_data_helper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/preferences.h"
#include "framework/core/save/prefs_manager.h"

namespace {

using namespace Lumora::Core::Data;

struct Slot : IDataPersistent {
  int value = -1;
  int loads = 0;
  std::string Key() const override { return "slot"; }
  void SavePersistentData(PersistentData& data) override { data.Set("value", value); }
  void LoadPersistentData(PersistentData& data) override {
    value = data.Get("value", -2);
    ++loads;
  }
};

std::vector<Slot> Slots(std::vector<int> values) {
  std::vector<Slot> slots(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) slots[i].value = values[i];
  return slots;
}

TEST(PersistentDataHelper, ListsLoadPositionByPositionUpToTheShorterSide) {
  PersistentData data;
  data.Set("slots", 5);  // replaced by the list
  std::vector<Slot> saved = Slots({10, 20, 30});
  PersistentDataHelper::SaveList(data, "slots", saved);
  ASSERT_EQ(PersistentDataHelper::ReadList(data, "slots")->size(), 3u);

  std::vector<Slot> two = Slots({0, 0});
  PersistentDataHelper::LoadList(data, "slots", two);
  EXPECT_EQ(two[0].value, 10);
  EXPECT_EQ(two[1].value, 20);

  std::vector<Slot*> four;
  std::vector<Slot> owned = Slots({0, 0, 0, 7});
  for (Slot& s : owned) four.push_back(&s);
  PersistentDataHelper::LoadList(data, "slots", four);
  EXPECT_EQ(owned[2].value, 30);
  EXPECT_EQ(owned[3].value, 7);
  EXPECT_EQ(owned[3].loads, 0);
}

TEST(PersistentDataHelper, AnAbsentKeyLoadsNothingAndAForeignValueThrows) {
  PersistentData data;
  std::vector<Slot> slots = Slots({1});
  PersistentDataHelper::LoadList(data, "missing", slots);
  EXPECT_EQ(slots[0].loads, 0);
  EXPECT_EQ(PersistentDataHelper::ReadList(data, "missing"), nullptr);

  data.Set("number", 3);
  EXPECT_THROW(PersistentDataHelper::LoadList(data, "number", slots), ConversionError);
}

TEST(PrefsManager, CurrentLevelLivesInThePreferencesStore) {
  Engine::Preferences::DeleteAll();
  EXPECT_EQ(PrefsManager::CurrentLevel(), 0);
  PrefsManager::SetCurrentLevel(12);
  EXPECT_EQ(Engine::Preferences::GetInt("current_level"), 12);
  EXPECT_EQ(PrefsManager::CurrentLevel(), 12);
  Engine::Preferences::DeleteAll();
}

}  // namespace
