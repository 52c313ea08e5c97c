// The JSON data saver: paths, a save root of mixed records that loads back with its types, the
// missing file, and every way a save or a load can fail without harming the file on disk.

#include "framework/tools/data_saver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/base/files.h"
#include "framework/tools/data_object.h"
#include "framework/util/increment_value.h"
#include "framework/util/register_types.h"
#include "log_lines.h"
#include "save_records.h"
#include "support/log_capture.h"

namespace {

using namespace Lumora;
using SaveTesting::Coins;
using SaveTesting::Level;
namespace fs = std::filesystem;

// The types are registered before each test so that the "$type" names in a file can be resolved.
// The fault hook is global, so it is cleared even when a test stops early; otherwise it would go
// on failing the writes of later tests.
class DataSaverTest : public testing::Test {
 protected:
  void SetUp() override { SaveTesting::RegisterTypes(); }
  void TearDown() override { Engine::SetWriteFaultHook(nullptr); }

  // ASSERT_TRUE needs a function that returns void, so a failed read is reported here with
  // EXPECT_TRUE and the caller still gets a string.
  static std::string Read(const std::string& path) {
    std::string text;
    EXPECT_TRUE(Engine::ReadFile(path, text));
    return text;
  }
  // A failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but runs
  // on.
  static void Write(const std::string& path, const std::string& text) {
    ASSERT_TRUE(Engine::WriteFileAtomic(path, text));
  }
};

TEST_F(DataSaverTest, BlankNamesSaveToTheDefaultFile) {
  const std::string expected = DataSaverBase::GetDataFolder() + "/gameData.dat";
  EXPECT_EQ(DataSaverBase::GetDataPath(""), expected);
  // A name of nothing but spaces counts as blank too.
  EXPECT_EQ(DataSaverBase::GetDataPath("   "), expected);
  EXPECT_EQ(DataSaver<DataObject>().filePath, DataSaver<DataObject>("gameData.dat").filePath);
  EXPECT_EQ(DataSaverBase::GetDataPath("universe.dat"),
            DataSaverBase::GetDataFolder() + "/universe.dat");
}

TEST_F(DataSaverTest, ASaveRootLoadsBackWithEachRecordsType) {
  // Nothing here creates these two levels, so the save has to make the missing folders itself.
  const fs::path folder = Engine::DataPaths::DataFolder() / "not" / "yet";
  Engine::DataPaths::SetDataFolder(folder);
  DataSaver<DataObject> saver("world1.dat");

  DataObject root;
  root.SetObject("a", std::make_shared<Coins>(Coins{12, "gold"}));
  auto level = std::make_shared<Level>();
  level->day = 3;
  level->stars = {1.5f, 2};
  level->bonus = std::make_shared<Coins>(Coins{7, "tip"});
  root.SetObject("b", level);
  root.SetObject("n", 41);
  root.SetObject("n", 42);  // the second value replaces the first
  root.SetObject("t", std::string("text"));
  {
    // The block ends this collector before the next one starts, so each list holds the lines of
    // one operation: the save here, the load below.
    SaveTesting::LogLines log;
    saver.SaveData(root);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Data saved at " + saver.filePath});
  }
  EXPECT_TRUE(fs::exists(saver.filePath));
  EXPECT_NE(Read(saver.filePath).find("\n  \"dict\": {"), std::string::npos);  // indented

  SaveTesting::LogLines log;
  const std::shared_ptr<DataObject> loaded = saver.LoadData();
  EXPECT_EQ(log.lines, std::vector<std::string>{"Data loaded from " + saver.filePath});
  ASSERT_TRUE(loaded);
  // Five SetObject calls leave four entries, because "n" was set twice.
  EXPECT_EQ(loaded->dict.Count(), 4u);
  const auto coins = loaded->GetObject<std::shared_ptr<Coins>>("a", nullptr);
  ASSERT_TRUE(coins);
  EXPECT_EQ(coins->amount, 12);
  EXPECT_EQ(coins->label, "gold");
  const auto back = loaded->GetObject<std::shared_ptr<Level>>("b", nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->day, 3);
  EXPECT_EQ(back->stars, (std::vector<float>{1.5f, 2}));
  ASSERT_TRUE(back->bonus);
  EXPECT_EQ(back->bonus->label, "tip");
  // The next pointer was never set, and a null pointer must come back null rather than as a
  // default Level.
  EXPECT_FALSE(back->next);
  EXPECT_EQ(loaded->GetObject<int>("n", 0), 42);
  EXPECT_EQ(loaded->GetObject<std::string>("t", ""), "text");
  // A value of another type, or no value, gives the caller's default.
  EXPECT_EQ(loaded->GetObject<int>("t", 5), 5);
  EXPECT_EQ(loaded->GetObject<int>("x", 5), 5);
  // "a" holds Coins, so asking for a Level gives the null default instead of a pointer to the
  // wrong type.
  EXPECT_FALSE(loaded->GetObject<std::shared_ptr<Level>>("a", nullptr));
  // An empty Value stored under a name reads like a missing one, so the caller's 9 comes back.
  root.SetObject("gone", Engine::Value());
  EXPECT_EQ(root.GetObject<int>("gone", 9), 9);
}

TEST_F(DataSaverTest, SettingsRecordsKeepTheirEnumsAndNestedValues) {
  Lumora::Util::RegisterTypes();
  DataSaver<DataObject> saver("settings.dat");
  auto cost = std::make_shared<IncrementValue>();
  cost->type = IncrementValue::Type::Mult;
  cost->start = 10;
  cost->delta = 1.5f;
  cost->clampType = IncrementValue::ClampType::Both;
  // The range is given high end first. The check on range.a below shows that the ends keep their
  // order through the save.
  cost->range = RangeFloat(100, 0);
  DataObject root;
  root.SetObject("cost", cost);
  saver.SaveData(root);
  // The loaded root is a temporary that dies at the end of this statement; back shares ownership
  // of the record, which therefore outlives it.
  const auto back = saver.LoadData()->GetObject<std::shared_ptr<IncrementValue>>("cost", nullptr);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->type, IncrementValue::Type::Mult);
  EXPECT_EQ(back->clampType, IncrementValue::ClampType::Both);
  EXPECT_EQ(back->range.a, 100);
  // Start 10 multiplied twice by 1.5 is 10 * 1.5 * 1.5 = 22.5, which lies between 0 and 100, so
  // the clamp leaves it alone.
  EXPECT_EQ(back->GetValue(2), 22.5f);
}

TEST_F(DataSaverTest, PlainValuesUnderASaveRootKeepTheirTypes) {
  Lumora::Util::RegisterTypes();
  DataSaver<DataObject> saver("plain.dat");
  DataObject root;
  root.SetObject("speed", 2.5f);
  // The cast makes the stored value 64 bits wide, where a bare 7 would be an int; it is read back
  // below at the same width.
  root.SetObject("coins", std::int64_t(7));
  root.SetObject("kind", IncrementValue::Type::Pow);
  root.SetObject("flag", true);
  saver.SaveData(root);
  const std::shared_ptr<DataObject> back = saver.LoadData();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetObject<float>("speed", 0), 2.5f);
  EXPECT_EQ(back->GetObject<std::int64_t>("coins", 0), 7);
  // The default differs from the stored value in each of these reads, here Add against Pow, so a
  // lost value cannot pass for a loaded one.
  EXPECT_EQ(back->GetObject("kind", IncrementValue::Type::Add), IncrementValue::Type::Pow);
  EXPECT_TRUE(back->GetObject("flag", false));

  // A type name that is no plain value does not pass as one.
  Write(saver.filePath, R"({"dict": {"a": {"$type": "SaveTesting.Coins", "$value": 1}}})");
  // Coins is a registered name, so this failure is not that of an unknown type.
  EXPECT_THROW(saver.LoadData(), SaveFormatError);

  // A bare list could not be told apart on load, so it is refused, logged, and nothing written.
  saver.SaveData(root);
  // The save just above has replaced the malformed text, so this holds a good file to compare
  // with.
  const std::string before = Read(saver.filePath);
  root.SetObject("list", std::vector<int>{1, 2});
  TestSupport::ExpectLogError("cannot stand in a save root");
  saver.SaveData(root);
  EXPECT_EQ(Read(saver.filePath), before);
}

TEST_F(DataSaverTest, RemovedOrMissingFilesLoadAsNothing) {
  DataSaver<DataObject> saver;
  // Saving an empty root makes sure there is a file to remove. The collector starts after it, so
  // the list below has no "Data saved" line.
  saver.SaveData(DataObject());
  SaveTesting::LogLines log;
  saver.RemoveData();
  EXPECT_FALSE(saver.LoadData());
  // The file is already gone, yet removing it again is no error and logs the same line, the third
  // in the list below.
  saver.RemoveData();
  // A file that holds only a JSON null loads, as nothing.
  Write(saver.filePath, "null");
  EXPECT_FALSE(saver.LoadData());
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Removed data at " + saver.filePath, "No file to load data",
                                      "Removed data at " + saver.filePath,
                                      "Data loaded from " + saver.filePath}));
}

TEST_F(DataSaverTest, OnlyMarkedTypesMakeASaver) {
  try {
    // The refusal comes from the constructor, before any file is touched. A try block is used
    // instead of EXPECT_THROW so that the message can be compared as well.
    DataSaver<SaveTesting::Unmarked> saver;
    FAIL() << "an unmarked type made a saver";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Data type class must be Serializable.");
  }
}

TEST_F(DataSaverTest, BadFilesThrowAndStayAsTheyWere) {
  DataSaver<DataObject> saver("bad.dat");
  // Only the first text is broken JSON. The others parse, and must be refused for their shape,
  // their type names or, in the last, a string where amount is an int.
  const char* files[] = {
      "{ not json",
      "[1, 2]",                                                 // not a record
      R"({"dict": {"a": {"$type": "No.Such.Type"}}})",          // unknown type name
      R"({"dict": {"a": {"$type": "SaveTesting.Unmarked"}}})",  // not a save record
      R"({"dict": {"a": {"$type": "std::string"}}})",           // not a record either
      R"({"dict": {"a": {"amount": 3}}})",                      // a record needs its type
      R"({"dict": {"a": {"$type": "SaveTesting.Coins", "amount": "many"}}})",
  };
  for (const char* text : files) {
    Write(saver.filePath, text);
    // The text is streamed into the message so that a failure names the entry of the list that
    // caused it.
    EXPECT_THROW(saver.LoadData(), SaveFormatError) << text;
    EXPECT_EQ(Read(saver.filePath), text);
  }
}

TEST_F(DataSaverTest, NestingIsBounded) {
  DataSaver<DataObject> saver("deep.dat");
  std::string deep = R"({"$type": "SaveTesting.Level", "day": 1})";
  // Each pass wraps the text in one more Level, so 100 passes around the innermost one give 101
  // nested records.
  for (int i = 0; i < 100; ++i) {
    deep = R"({"$type": "SaveTesting.Level", "next": )" + deep + "}";
  }
  Write(saver.filePath, R"({"dict": {"a": )" + deep + "}}");
  EXPECT_THROW(saver.LoadData(), SaveFormatError);

  // Saving a loop of records fails the same way, logged, with nothing written.
  auto loop = std::make_shared<Level>();
  // The record now owns itself through next, so a save that followed the pointers without a limit
  // would never end.
  loop->next = loop;
  DataObject root;
  root.SetObject("loop", loop);
  TestSupport::ExpectLogError("nested too deeply");
  saver.SaveData(root);
  // The hand-written text has "dict" straight after the brace, while a save puts a line break and
  // two spaces there. These nine characters therefore show that the old file is still in place.
  EXPECT_EQ(Read(saver.filePath).substr(0, 9), R"({"dict": )");
  // Breaks the cycle; otherwise the reference count would never reach zero and the record would
  // leak.
  loop->next.reset();
}

TEST_F(DataSaverTest, FailedSavesKeepTheOldFile) {
  DataSaver<DataObject> saver;
  DataObject first;
  first.SetObject("a", std::make_shared<Coins>(Coins{1, "one"}));
  saver.SaveData(first);
  const std::string before = Read(saver.filePath);

  // A record that cannot be serialised is logged, and nothing is written.
  DataObject unmarked;
  // Unmarked is registered but lacks the Serializable attribute, so the error concerns the mark
  // and not an unknown type.
  unmarked.SetObject("u", std::make_shared<SaveTesting::Unmarked>());
  TestSupport::ExpectLogError("is not marked Serializable");
  SaveTesting::LogLines log;
  saver.SaveData(unmarked);
  EXPECT_EQ(Read(saver.filePath), before);

  // A write that fails partway leaves the whole old file.
  Engine::SetWriteFaultHook(
      [](Engine::WriteStep step, const fs::path&) { return step == Engine::WriteStep::Rename; });
  DataObject second;
  second.SetObject("b", 2);
  // A failed write reaches the caller as an exception, whereas the record refused above was only
  // logged and SaveData returned normally.
  EXPECT_THROW(saver.SaveData(second), std::runtime_error);
  Engine::SetWriteFaultHook(nullptr);
  EXPECT_EQ(Read(saver.filePath), before);
  // The collector has been alive since before both failed saves, so neither of them may have
  // claimed success.
  for (const std::string& line : log.lines) EXPECT_EQ(line.find("Data saved"), std::string::npos);
}

}  // namespace
