/*
 * Runs the game's data registry on a single scene object, so that tests can start it, stop it and
 * start it again on the same save file. SetUp brings the engine's global state to a known point,
 * and TearDown stops the registry before clearing that state. Restart also unloads the content, so
 * the next run begins with freshly loaded assets. ReadSave, Node and WriteSave let a test change
 * the file between two runs.
 */
#include "game_data_fixture.h"

#include "app/runtime/register_types.h"
#include "engine/base/culture.h"
#include "engine/base/files.h"
#include "engine/scene/destroy.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/time.h"
#include "framework/core/save/save_file.h"
#include "game/data/currency.h"
#include "game/data/game_event_log.h"

namespace GameDataTesting {

using Lumora::Core::Data::PersistentData;
using Lumora::Core::Data::PersistentDataPtr;

void GameDataTest::SetUp() {
  Engine::Scenes::ResetAll();
  Engine::Resources::Unload();
  Engine::Resources::SetGeneratedRoot(MIROU_GENERATED_DIR);
  Mirou::Runtime::RegisterAllTypes();
  Engine::Schedulers::InstallFrameHooks();
  Engine::Time::SetTimeScale(1);
  Engine::CultureInfo::SetCurrent("en-US");
  // A sink left by an earlier test may refer to that test's local variables, which no longer
  // exist.
  Mirou::GameEventLog::SetSink(nullptr);
}

void GameDataTest::TearDown() {
  Stop();
  Engine::Schedulers::Reset();
  Engine::Scenes::ResetAll();
  Engine::Resources::Unload();
  Engine::CultureInfo::Reset();
}

Mirou::Universe& GameDataTest::Load() {
  universe = Engine::Resources::Load<Mirou::Universe>("data/universe");
  if (!universe) throw std::runtime_error("no registry in content");
  return *universe;
}

Mirou::Universe& GameDataTest::Start() {
  if (!universe) Load();
  host = &Engine::SceneObject::Create("Registry");
  // Kept inactive until the registry is assigned, so that the controller does not wake without
  // one.
  host->SetActive(false);
  host->AddComponent<Mirou::UniverseController>().Universe = universe;
  host->SetActive(true);
  return *universe;
}

void GameDataTest::Stop() {
  // Makes a second call harmless: tests stop the run themselves and TearDown stops it again.
  if (!host) return;
  Engine::DestroyImmediate(host);
  host = nullptr;
}

Mirou::Universe& GameDataTest::Restart() {
  Stop();
  Frame();
  Engine::Resources::Unload();
  universe = nullptr;
  return Start();
}

void GameDataTest::Frame(float dt) { Engine::FrameLoop::RunFrame(dt); }

std::string GameDataTest::SavePath() {
  return (Engine::DataPaths::DataFolder() / "mirou.sav").string();
}

PersistentDataPtr GameDataTest::ReadSave() {
  std::string bytes;
  if (!Engine::ReadFile(SavePath(), bytes)) return nullptr;
  return Lumora::Core::Data::SaveFile::Read(bytes);
}

void GameDataTest::WriteSave(const PersistentData& root) {
  std::string bytes;
  Lumora::Core::Data::SaveFile::Write(root, bytes);
  if (!Engine::WriteFileAtomic(SavePath(), bytes)) throw std::runtime_error("cannot write save");
}

PersistentData& GameDataTest::Node(PersistentData& root, std::initializer_list<std::string> ids) {
  PersistentData* node = &root;
  for (const std::string& id : ids) {
    // A missing ID throws with its name, so a wrong path fails here and not at a later check.
    PersistentDataPtr child = node->Get<PersistentDataPtr>(id, nullptr);
    if (!child) throw std::runtime_error("no node " + id);
    node = child.get();
  }
  return *node;
}

double GameDataTest::Coins() {
  return Mirou::CurrencyExtensions::GetValue(Mirou::CurrencyType::Coin);
}

}  // namespace GameDataTesting
