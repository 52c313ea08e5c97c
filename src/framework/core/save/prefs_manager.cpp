/*
 * Reads and writes the level under one preferences key, with 0 as the default when reading.
 */
#include "framework/core/save/prefs_manager.h"

#include "engine/base/preferences.h"

namespace Lumora::Core::Data::PrefsManager {

int CurrentLevel() { return Engine::Preferences::GetInt(PREFS_CURRENT_LEVEL, 0); }

void SetCurrentLevel(int value) { Engine::Preferences::SetInt(PREFS_CURRENT_LEVEL, value); }

}  // namespace Lumora::Core::Data::PrefsManager
