#include <gtest/gtest.h>

#include "framework/core/save/nrbf_reader.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"
#include "sample_records.h"

namespace {

using namespace Lumora::Core::Data;

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    SaveTypes::Reset();
    SaveSample::RegisterSaveTypes();
  }
  void TearDown() override { SaveTypes::Reset(); }
};

TEST_F(SaveFileTest, ReadsTheFixtureToItsListing) {
  PersistentDataPtr root = SaveFile::Read(SaveSample::ReadData("every-kind.sav"));
  EXPECT_EQ(SaveSample::Dump(*root), SaveSample::ReadData("every-kind.txt"));
}

}  // namespace
