#pragma once
// One integer kept in the per-installation preferences store: the level the player reached, for
// games that keep their progress there rather than in the save file.

namespace Lumora::Core::Data::PrefsManager {

inline constexpr const char* PREFS_CURRENT_LEVEL = "current_level";

// 0 until something was stored.
int CurrentLevel();
void SetCurrentLevel(int value);

}  // namespace Lumora::Core::Data::PrefsManager
