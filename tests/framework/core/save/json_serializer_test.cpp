#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "framework/core/save/nrbf_reader.h"
#include "framework/core/save/persistent_data_storage.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"
#include "sample_records.h"

namespace {

using namespace Lumora::Core::Data;
using Lumora::Nrbf::FormatError;

class JsonSerializerTest : public testing::Test {
 protected:
  void SetUp() override { SaveSample::RegisterSaveTypes(); }
  void TearDown() override { SaveTypes::Reset(); }
  JsonSerializer json_;
};

TEST_F(JsonSerializerTest, TheFixtureTreeRoundTripsWithItsTypes) {
  PersistentDataPtr tree = SaveFile::Read(SaveSample::ReadData("every-kind.sav"));
  tree->Set("whole", 7.0);
  tree->Set("float", 0.25f);
  std::string text;
  json_.Serialize(Engine::Value::From(tree), text);
  EXPECT_NE(text.find("\n  \"$type\": \"Core.Data.PersistentData\""), std::string::npos);
  PersistentDataPtr back = json_.Deserialize(text).As<PersistentDataPtr>();
  EXPECT_EQ(SaveSample::Dump(*back), SaveSample::Dump(*tree));

  // Through a storage, as the binary form goes.
  const std::string path = Engine::DataPaths::InData("save.json").string();
  PersistentDataStorage(path, std::make_shared<JsonSerializer>()).Save(tree);
  EXPECT_EQ(
      SaveSample::Dump(*PersistentDataStorage(path, std::make_shared<JsonSerializer>()).Data()),
      SaveSample::Dump(*tree));
}

TEST_F(JsonSerializerTest, ReadsOnlyListedTypesToABoundedDepth) {
  const std::string node = R"({"$type": "Core.Data.PersistentData", "data": )";
  EXPECT_EQ(json_.Deserialize(node + R"({"a": 1}})").As<PersistentDataPtr>()->Get("a", 0), 1);
  for (const std::string& bad : {
           node + R"({"a": {"$type": "Engine.Object"}}})",
           node + R"({"a": {"$type": "Mirou.Secret", "x": 1}}})",
           node + R"({"a": [1, 2]}})",
           node + R"({"a": 1e400}})",
           std::string("[]"),
           std::string(R"({"$type": "Core.Data.PersistentData", "data": {"a": )"),
       }) {
    EXPECT_THROW(json_.Deserialize(bad), FormatError) << bad;
  }
  std::string deep = node;
  for (int i = 0; i < 200; ++i) deep += R"({"n": )" + node;
  EXPECT_THROW(json_.Deserialize(deep), FormatError);
}

}  // namespace
