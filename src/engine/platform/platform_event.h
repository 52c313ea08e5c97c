#pragma once
// What the window system tells the game, as plain values. Positions are in drawable pixels with
// the origin at the bottom left of the window, as everywhere else on screen.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/vector.h"
#include "engine/platform/key.h"

namespace Engine {

enum class PointerButton : std::uint8_t { None, Left, Middle, Right };

// A mouse or a finger. The mouse has id -1; each finger takes the smallest free id from 0, which
// it keeps until it lifts.
struct PointerEvent {
  enum class Phase : std::uint8_t { Down, Move, Up };
  static constexpr int kMouseId = -1;

  Phase phase = Phase::Move;
  int id = kMouseId;
  Vector2 position;
  Vector2 delta;                               // since this pointer's previous event
  PointerButton button = PointerButton::None;  // for the mouse's down and up
  bool touch = false;
};

struct KeyEvent {
  Key key = Key::None;
  bool down = true;
  bool repeat = false;  // held down long enough for the system to repeat it
};

// Typed text, UTF-8, after the keyboard layout and any input method.
struct TextEvent {
  std::string text;
};

// A wheel or a two-finger swipe; positive y scrolls up.
struct ScrollEvent {
  Vector2 delta;
};

struct ResizeEvent {
  Vector2Int size;    // logical
  Vector2Int pixels;  // drawable
};

// Exposed: the window system lost what the window showed (it was uncovered), so it must be drawn.
struct WindowStateEvent {
  enum class State : std::uint8_t { Minimised, Restored, FocusLost, FocusGained, Exposed };
  State state = State::Restored;
};

// The user closed the window or the process got SIGINT or SIGTERM.
struct QuitEvent {};

using PlatformEvent = std::variant<PointerEvent, KeyEvent, TextEvent, ScrollEvent, ResizeEvent,
                                   WindowStateEvent, QuitEvent>;

}  // namespace Engine
