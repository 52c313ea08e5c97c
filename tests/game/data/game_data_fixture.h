#pragma once
// The game's registry started as the game scene starts it: the real content, the real save file
// in the test's own data folder, a controller that sets the registry up when enabled and saves
// and tears it down when disabled. Restart quits and starts again from the file alone.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "engine/scene/scene_object.h"
#include "framework/core/save/persistent_data.h"
#include "game/data/formulas.h"
#include "game/data/universe.h"
#include "game/data/universe_controller.h"

namespace GameDataTesting {

// A member of an asset or component as content fills it: by its reflected name, protected ones
// included.
template <class T, class Owner>
T& MemberOf(Owner& owner, std::string_view name) {
  const Engine::Member* member = Engine::TypeOf<Owner>().FindMember(name);
  if (!member) throw std::runtime_error("no member " + std::string(name));
  return *member->Address(Engine::Value::From(&owner)).template TryGet<T>();
}
// Sets such a member; for references to engine objects, which are not kept as plain values.
template <class Owner, class T>
void SetMember(Owner& owner, std::string_view name, T* value) {
  const Engine::Member* member = Engine::TypeOf<Owner>().FindMember(name);
  if (!member) throw std::runtime_error("no member " + std::string(name));
  member->Set(Engine::Value::From(&owner), Engine::Value::From(value));
}

class GameDataTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the registry asset (subscribers may then listen) and enables its controller.
  Mirou::Universe& Load();
  Mirou::Universe& Start();
  // Disables the controller, which saves and tears down.
  void Stop();
  // A new run: every asset loaded anew from content, every saved value from the file.
  Mirou::Universe& Restart();
  static void Frame(float dt = 0.1f);

  static std::string SavePath();
  // The file's tree, as the next start reads it.
  static Lumora::Core::Data::PersistentDataPtr ReadSave();
  static void WriteSave(const Lumora::Core::Data::PersistentData& root);
  // The node of a saved asset (nested under its parents' ids) in a tree.
  static Lumora::Core::Data::PersistentData& Node(Lumora::Core::Data::PersistentData& root,
                                                  std::initializer_list<std::string> ids);

  static double Coins();
  // A recipe as its entries in order, for comparisons.
  static std::vector<std::pair<Mirou::Ingredients, int>> Entries(const Mirou::Recipe& recipe) {
    return {recipe.begin(), recipe.end()};
  }

  Mirou::Universe* universe = nullptr;
  Engine::SceneObject* host = nullptr;
};

}  // namespace GameDataTesting
