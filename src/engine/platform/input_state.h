#pragma once
// What is held and what changed in the current frame, built from the frame's platform events.
// The frame loop calls BeginFrame, then Apply for each event, then the game asks.

#include <array>
#include <bitset>
#include <vector>

#include "engine/platform/platform_event.h"

namespace Engine {

struct TouchPoint {
  int id = 0;
  Vector2 position;
};

class InputState {
 public:
  // Forgets what happened last frame; held keys, buttons and touches stay.
  void BeginFrame();
  void Apply(const PlatformEvent& event);
  // Forgets everything, as after a loss of focus.
  void Reset();

  bool MouseButton(PointerButton button) const { return buttons_[Index(button)]; }
  bool MouseButtonDown(PointerButton button) const { return buttonsDown_[Index(button)]; }
  bool MouseButtonUp(PointerButton button) const { return buttonsUp_[Index(button)]; }
  Vector2 MousePosition() const { return mouse_; }
  Vector2 ScrollDelta() const { return scroll_; }

  int TouchCount() const { return int(touches_.size()); }
  const std::vector<TouchPoint>& Touches() const { return touches_; }
  // The fingers that touched the screen in this frame, in the order they came.
  const std::vector<TouchPoint>& TouchesDown() const { return touchesDown_; }

  bool KeyHeld(Key key) const { return held_[std::size_t(key)]; }
  bool KeyDown(Key key) const { return down_[std::size_t(key)]; }
  bool KeyUp(Key key) const { return up_[std::size_t(key)]; }
  // The text typed this frame, UTF-8.
  const std::string& Text() const { return text_; }

  bool QuitRequested() const { return quit_; }

 private:
  static std::size_t Index(PointerButton button) { return std::size_t(button); }
  void ApplyPointer(const PointerEvent& e);
  void ApplyKey(const KeyEvent& e);

  static constexpr std::size_t kKeys = std::size_t(Key::Count);
  std::bitset<kKeys> held_, down_, up_;
  std::array<bool, 4> buttons_{}, buttonsDown_{}, buttonsUp_{};
  std::vector<TouchPoint> touches_, touchesDown_;
  Vector2 mouse_, scroll_;
  std::string text_;
  bool quit_ = false;
};

}  // namespace Engine
