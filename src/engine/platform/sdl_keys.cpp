/*
 * Translates SDL keycodes into Key values, by arithmetic where both sides number their keys in one
 * run and by a switch for the rest.
 */
#include "engine/platform/sdl_keys.h"

namespace Engine {

Key KeyFromSdl(SDL_Keycode code) {
  // SDLK_c lies two past SDLK_a and so gives Key::A + 2, which is Key::C. A to Z must stay
  // adjacent and in order in the enum, as must the digits, from 0 up, and F1 to F12.
  if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    // The keypad's Enter becomes the main one; after this the two cannot be told apart.
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_EQUALS:
      return Key::Equals;
    case SDLK_COMMA:
      return Key::Comma;
    case SDLK_PERIOD:
      return Key::Period;
    case SDLK_SLASH:
      return Key::Slash;
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      // Keys without a case, such as the keypad's digits, end here, and InputState::ApplyKey
      // ignores None.
      return Key::None;
  }
}

}  // namespace Engine
