#pragma once
// The window system's key codes in our own terms; only the platform's .cpp files include this.

#include <SDL2/SDL_keycode.h>

#include "engine/platform/key.h"

namespace Engine {

Key KeyFromSdl(SDL_Keycode code);

}  // namespace Engine
