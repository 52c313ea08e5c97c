#pragma once
// The player's settings (sound, music and vibration switches, last login, name), saved with the
// registry, and the game configuration whose speed divides the day's timings.

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/data_asset.h"
#include "framework/core/data/composed_so.h"

namespace Mirou {

class UserConfigManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  bool HasSound = true;
  bool HasMusic = true;
  bool HasVibration = true;
  Engine::DateTime LastLoginToday;
  std::string Username = "#PlayerName";

  void ChangeSound() { HasSound = !HasSound; }
  void ChangeMusic() { HasMusic = !HasMusic; }
  void ChangeVibration() { HasVibration = !HasVibration; }
  void SetLastLoginToday(Engine::DateTime time) { LastLoginToday = time; }
  // Keeps the first 12 UTF-16 units of a longer name.
  void SetUsername(const std::string& username);

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<UserConfigManagerCSO>& type);
};

class GameConfigSO : public Engine::DataAsset {
 public:
  float GameSpeed = 1;

  static void Describe(Engine::TypeBuilder<GameConfigSO>& type);
};

}  // namespace Mirou
