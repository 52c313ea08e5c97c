#pragma once
// A saved record type for the store's tests, known key material, and a fresh run of the store
// for each test.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"
#include "plugin_fixture.h"
#include "plugins/bao_mat.h"
#include "plugins/base_data.h"

namespace PluginTesting {

struct Progress : Tarnel::BaseData<Progress> {
  int coins = 500;
  std::string shop = "Corner";
  std::vector<int> days;

  static void Describe(Engine::TypeBuilder<Progress>& type) {
    type.Base<Tarnel::BaseData<Progress>>()
        .Attr("Serializable")
        .Constructor<>()
        .Field("coins", &Progress::coins)
        .Field("shop", &Progress::shop)
        .Field("days", &Progress::days);
  }
};

// The module under which the test records are described, as a host's are under its own.
inline constexpr const char* kRecordModule = "TarnelStoreTest";

inline Tarnel::Key TestKey() {
  Tarnel::Key k;
  for (int i = 0; i < 32; ++i) k.key.push_back(static_cast<std::uint8_t>(i * 7 + 3));
  for (int i = 0; i < 16; ++i) k.vector.push_back(static_cast<std::uint8_t>(200 - i * 5));
  k.keyFactor = 13;
  k.vectorFactor = 7;
  return k;
}

class StoreTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    Tarnel::Key::Set(TestKey());
    NewRun();
    Engine::TypeRegistry::ModuleScope module(kRecordModule);
    Engine::Register<Progress>();
  }
  void TearDown() override {
    NewRun();
    Tarnel::Key::Clear();
    PluginTest::TearDown();
  }
  // What a new launch of the app sees: nothing in memory, the files as they are.
  static void NewRun() {
    Tarnel::LocalData::Reset();
    Progress::Forget();
  }
};

// While it lives, the store has no key material: none of the host's, and a content folder that
// ships none.
class NoKeyMaterial {
 public:
  NoKeyMaterial() {
    Tarnel::Key::Clear();
    std::filesystem::create_directories(empty_);
    Engine::Resources::Unload();
    Engine::Resources::SetContentRoot(empty_);
  }
  ~NoKeyMaterial() {
    Engine::Resources::SetContentRoot({});
    Engine::Resources::Unload();
  }

 private:
  std::filesystem::path empty_ = Engine::DataPaths::InData("no-content");
};

}  // namespace PluginTesting
