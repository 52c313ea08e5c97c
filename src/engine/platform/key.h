#pragma once
// The keys the game and its tools know, independent of the window system's codes. Letters and
// digits follow the keyboard layout, so Key::A is the key that types "a".

#include <cstdint>
#include <string_view>

namespace Engine {

enum class Key : std::uint8_t {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Escape,
  Enter,
  Space,
  Backspace,
  Tab,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  Left,
  Right,
  Up,
  Down,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Minus,
  Equals,
  Comma,
  Period,
  Slash,
  Back,  // a phone's back button; Escape on a desktop also means back
  Count
};

// The key's name as the playtest tool writes it ("A", "Digit1", "Escape"); "" for None.
std::string_view KeyName(Key key);
// The key of a name, case-insensitive; Key::None when there is no such key.
Key KeyFromName(std::string_view name);

}  // namespace Engine
