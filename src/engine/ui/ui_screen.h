#pragma once
// The screen that the interface lays itself out on: its size in pixels and the part that no
// notch covers. The application sets both after each resize; tests set them directly.

#include "engine/base/rect.h"
#include "engine/base/vector.h"

namespace Engine::UiScreen {

Vector2Int Size();
// Pixels from the bottom left; the whole screen unless set.
Rect SafeArea();
// Sets the size; the safe area becomes the whole screen unless one is given.
void Set(Vector2Int size);
void Set(Vector2Int size, Rect safeArea);
// Back to 1080 x 1920 with no notch.
void Reset();

}  // namespace Engine::UiScreen
