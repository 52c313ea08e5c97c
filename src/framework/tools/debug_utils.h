#pragma once
// Drawing aids and switches for developers: a wire box as timed debug lines, wiping the
// preferences, and the cheat hooks that release builds keep empty.

#include <optional>

#include "engine/base/color.h"
#include "engine/base/vector.h"

namespace Lumora::DebugUtils {

// The box's twelve edges as debug lines, in the order of the box edge helper.
void DrawWireCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color, float duration,
                  bool depthTest);
// Deletes every key of the preferences store.
void ClearData();

inline constexpr bool IsDebug = true;
inline bool IsGod() { return false; }
inline void SetIsGod(bool) {}
inline bool ToggleGodMode() { return false; }
inline void ToggleDebugUI(std::optional<bool> forceValue = {}) { (void)forceValue; }
inline void UnlockAll() {}
inline void AddCoins() {}
inline void AddMoreCoins() {}

}  // namespace Lumora::DebugUtils
