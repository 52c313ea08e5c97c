// The encrypted per-type save store, its cipher checked against the openssl command.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/base/files.h"
#include "plugins/json_wrapper.h"
#include "plugins/local_data.h"
#include "store_fixture.h"
#include "support/log_capture.h"

namespace PluginTesting {
namespace {

using namespace Tarnel;

// Records are saved, reloaded and damaged here, and the cipher and digest are compared with the
// output of the openssl command, which must be installed. The helpers run that command, write its
// key arguments and read raw files. Within a run the store answers from memory, so a test that
// wants the file's content calls NewRun first. The fixture sets a known key and starts a fresh run
// before each test.
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // A command that cannot be started gives an empty string, which then fails the caller's
  // comparison.
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  // The count is needed because decrypted output may end in zero bytes, which a C string would
  // lose.
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// Writes two digits a byte, high half first: 200 gives 12 and 8, so "c8". The 32 key bytes become
// the 64 digits that openssl expects after -K.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) out += {kHex[b >> 4], kHex[b & 15]};
  return out;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::string bytes;
  // A failed read marks the test as failed but does not stop it.
  EXPECT_TRUE(Engine::ReadFile(path, bytes).ok());
  return bytes;
}

TEST_F(StoreTest, CipherAndDigestAgreeWithOpenssl) {
  // The derived key and vector are the stored bytes times their factors, modulo 256.
  Key k = TestKey();
  std::vector<std::uint8_t> key, iv;
  // The cast keeps the low byte: the fourth stored key byte is 24, and 24 * 13 = 312 becomes 56.
  for (std::uint8_t b : k.key) key.push_back(static_cast<std::uint8_t>(b * k.keyFactor));
  for (std::uint8_t b : k.vector) iv.push_back(static_cast<std::uint8_t>(b * k.vectorFactor));
  const std::filesystem::path file = Engine::DataPaths::InData("cipher.bin");

  // 13 bytes of text and the 3 of the byte-order mark fill one block: no padding is added.
  for (std::string text :
       {std::string("thirteen char"), std::string("{\"coins\":12, \"shop\":\"Trà sữa\"}")}) {
    const std::vector<std::uint8_t> cipher = BaoMat::MaHoa(text);
    EXPECT_EQ(cipher.size() % 16, 0u);
    if (text.size() == 13) {
      EXPECT_EQ(cipher.size(), 16u);
    }
    ASSERT_TRUE(
        Engine::WriteFileAtomic(
            file, std::string_view(reinterpret_cast<const char*>(cipher.data()), cipher.size()))
            .ok());
    // With -nopad openssl leaves the zero padding in the output; otherwise it would look for its
    // own padding scheme and report an error.
    std::string plain = Shell("openssl enc -d -aes-256-cbc -nopad -K " + Hex(key) + " -iv " +
                              Hex(iv) + " -in '" + file.string() + "'");
    std::string expected = "\xEF\xBB\xBF" + text;
    // Rounds up to whole blocks of 16 and fills with zeros: 16 bytes stay 16, while 36 become 48.
    expected.resize((expected.size() + 15) / 16 * 16, '\0');
    EXPECT_EQ(plain, expected);
    // GiaiMa takes off the byte-order mark but leaves the zero padding, so the text starts at 0
    // and only zeros may follow it.
    std::string back = BaoMat::GiaiMa(cipher);
    EXPECT_EQ(back.substr(0, text.size()), text);
    EXPECT_EQ(back.find_first_not_of('\0', text.size()), std::string::npos);
    EXPECT_EQ(BaoMat::MaHoa(text), cipher);  // the same text, the same bytes
  }

  // The temporary stream closes at the end of this statement, so the name is on disk before
  // openssl reads it.
  std::ofstream(Engine::DataPaths::InData("name.txt"), std::ios::binary) << "TarnelProgress";
  const std::string digest =
      Shell("openssl md5 -r '" + Engine::DataPaths::InData("name.txt").string() + "'");
  // With -r the digest comes first and the file name after it, so the first 32 characters are the
  // hex digits.
  std::string upper = digest.substr(0, 32);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(BaoMat::GetMD5("TarnelProgress"), upper);
  EXPECT_EQ(LocalData::GetKey<Progress>(), upper.substr(0, 15));
}

TEST_F(StoreTest, CipherRefusesEmptyInputAndUnsetKeys) {
  // The inner catch checks the message and throws again, so that EXPECT_THROW can still check the
  // type.
  EXPECT_THROW(
      {
        try {
          BaoMat::MaHoa("");
        } catch (const std::invalid_argument& e) {
          EXPECT_STREQ(e.what(), "plainText");
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_THROW(BaoMat::GiaiMa({}), std::invalid_argument);
  // 20 bytes are not a whole number of 16-byte blocks.
  std::vector<std::uint8_t> cut(20, 1);
  EXPECT_THROW(BaoMat::GiaiMa(cut), std::runtime_error);
  Key wrong = TestKey();
  wrong.key.pop_back();
  EXPECT_THROW(Key::Set(wrong), std::invalid_argument);
  // Clearing the key alone would not be enough, as the store would fall back on the shipped
  // setting; this also points it to an empty content folder.
  NoKeyMaterial none;
  EXPECT_THROW(BaoMat::MaHoa("x"), std::logic_error);
}

// A host that sets no key of its own saves and loads with the build's key setting.
TEST_F(StoreTest, WithoutAHostKeyTheShippedSettingIsTheKey) {
  // Kept to show that a different key is in use later: the same text under the same key would give
  // the same bytes.
  const std::vector<std::uint8_t> withTestKey = BaoMat::MaHoa("{}");
  Key::Clear();
  std::shared_ptr<Progress> p = Progress::Cache();
  p->coins = 7;
  p->Save();
  ASSERT_TRUE(Key::IsSet());
  EXPECT_NE(BaoMat::MaHoa("{}"), withTestKey);
  // Drops the records but not the key, so the 7 coins below were decrypted from the file.
  NewRun();
  EXPECT_EQ(Progress::Cache()->coins, 7);
}

TEST_F(StoreTest, ARecordSurvivesARunAndStartsFromDefaults) {
  const std::filesystem::path file = LocalData::GetPath(LocalData::GetKey<Progress>());
  // The file name is one character longer than the 15-character key.
  EXPECT_EQ(file.filename().string().size(), 16u);
  EXPECT_EQ(Progress::Cache()->coins, 500);
  EXPECT_FALSE(std::filesystem::exists(file));  // reading writes nothing

  std::shared_ptr<Progress> p = Progress::Cache();
  p->coins = 42;
  p->days = {1, 2};
  p->Save();
  // On the first save there is no earlier session, so the time is still the minimum; the save
  // after NewRun below has one to report.
  EXPECT_EQ(p->lastUpdateInPreviousSession, Engine::DateTime::MinValue);
  const std::string stored = ReadAll(file);
  EXPECT_EQ(stored.find("coins"), std::string::npos);

  NewRun();
  std::shared_ptr<Progress> again = Progress::Cache();
  // p still holds the old object, so its address cannot be reused and the comparison is sound.
  EXPECT_NE(again, p);
  EXPECT_EQ(again->coins, 42);
  EXPECT_EQ(again->days, (std::vector<int>{1, 2}));
  EXPECT_EQ(again->shop, "Corner");
  again->Save();
  EXPECT_GT(*again->lastUpdateInPreviousSession, Engine::DateTime::MinValue);

  // Members the stored JSON lacks keep their defaults.
  LocalData::SaveJson(LocalData::GetKey<Progress>(), "{\"shop\":\"Harbour\"}", "Progress", false);
  NewRun();
  EXPECT_EQ(Progress::Cache()->shop, "Harbour");
  EXPECT_EQ(Progress::Cache()->coins, 500);

  // Delete hands back a record with the defaults, and the new run below shows that Harbour is gone
  // from the disk too.
  std::shared_ptr<Progress> fresh = Progress::Delete();
  EXPECT_EQ(fresh->shop, "Corner");
  NewRun();
  EXPECT_EQ(Progress::Cache()->shop, "Corner");
}

TEST_F(StoreTest, WithinARunTheCachedBytesWinOverTheFile) {
  Progress::Cache()->coins = 7;
  Progress::Cache()->Save();
  const std::filesystem::path file = LocalData::GetPath(LocalData::GetKey<Progress>());
  const std::string first = ReadAll(file);
  Progress::Cache()->coins = 8;
  Progress::Cache()->Save();
  const std::string second = ReadAll(file);
  // Puts the older bytes back without the store knowing. Load still gives 8 from memory, and only
  // after NewRun does it read the file's 7.
  ASSERT_TRUE(Engine::WriteFileAtomic(file, first).ok());
  EXPECT_EQ(Progress::Load()->coins, 8);
  NewRun();
  EXPECT_EQ(Progress::Load()->coins, 7);
  (void)second;
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndAFailedWriteIsLogged) {
  const std::filesystem::path file = LocalData::GetPath(LocalData::GetKey<Progress>());
  // 32 bytes make two whole cipher blocks, so the length alone does not show that the file is no
  // record.
  ASSERT_TRUE(Engine::WriteFileAtomic(file, std::string(32, 'x')).ok());
  TestSupport::ExpectLogError("cannot be read");
  EXPECT_EQ(Progress::Cache()->coins, 500);
  EXPECT_FALSE(std::filesystem::exists(file));
  std::filesystem::path aside = file;
  // += extends the file name itself, where /= would name an entry inside a folder.
  aside += ".unreadable";
  EXPECT_TRUE(std::filesystem::exists(aside));

  // The write fails: the old file stays whole, the run goes on with the new bytes.
  Progress::Cache()->coins = 9;
  Progress::Cache()->Save();
  const std::string saved = ReadAll(file);
  // Fails at the step that would put the new file in place of the old, after the new bytes have
  // been written.
  Engine::SetWriteFaultHook([](Engine::WriteStep step, const std::filesystem::path&) {
    return step == Engine::WriteStep::Rename;
  });
  TestSupport::ExpectLogError("Saving Progress");
  Progress::Cache()->coins = 10;
  EXPECT_FALSE(Progress::Cache()->Write());
  Engine::SetWriteFaultHook(nullptr);
  EXPECT_EQ(ReadAll(file), saved);
  EXPECT_EQ(Progress::Load()->coins, 10);
}

TEST_F(StoreTest, RecordTypesAreFoundInTheirModuleAndKeysStayInTheDataFolder) {
  const auto types = LocalData::GetAllBaseData(kRecordModule);
  // Asserted, because the next line reads the first element.
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0]->Name(), "Progress");
  EXPECT_TRUE(LocalData::GetAllBaseData("Nothing").empty());
  // A key becomes a file name, so separators, parent steps and an empty name are refused with an
  // exception.
  for (const char* key : {"../x", "a/b", "", ".."})
    EXPECT_THROW(LocalData::GetPath(key), std::invalid_argument) << key;
}

}  // namespace
}  // namespace PluginTesting
