/*
 * Folds platform events into two kinds of state: what is held, which lasts across frames, and what
 * changed, which BeginFrame wipes. Apply sorts events by their variant type and passes pointers
 * and keys on to helpers of their own. BeginFrame must run before a frame's first Apply, or the
 * last frame's presses, scroll and text would still show.
 */
#include "engine/platform/input_state.h"

#include <algorithm>

namespace Engine {

void InputState::BeginFrame() {
  down_.reset();
  up_.reset();
  buttonsDown_.fill(false);
  buttonsUp_.fill(false);
  touchesDown_.clear();
  scroll_ = Vector2();
  text_.clear();
}

// The mouse position and a quit request outlive this.
void InputState::Reset() {
  BeginFrame();
  held_.reset();
  buttons_.fill(false);
  touches_.clear();
}

void InputState::Apply(const PlatformEvent& event) {
  if (auto* pointer = std::get_if<PointerEvent>(&event)) {
    ApplyPointer(*pointer);
  } else if (auto* key = std::get_if<KeyEvent>(&event)) {
    ApplyKey(*key);
  } else if (auto* text = std::get_if<TextEvent>(&event)) {
    text_ += text->text;
  } else if (auto* scroll = std::get_if<ScrollEvent>(&event)) {
    // Wheel events within one frame add up: deltas of (0, 1) and (0, 2) give (0, 3).
    scroll_ = scroll_ + scroll->delta;
  } else if (auto* state = std::get_if<WindowStateEvent>(&event)) {
    // Keys released while another window had the focus never report it; drop them all.
    if (state->state == WindowStateEvent::State::FocusLost) {
      held_.reset();
      buttons_.fill(false);
      touches_.clear();
      touchesDown_.clear();
    }
  } else if (std::holds_alternative<QuitEvent>(event)) {
    quit_ = true;
  }
}

void InputState::ApplyPointer(const PointerEvent& e) {
  if (e.touch) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const TouchPoint& t) { return t.id == e.id; });
    if (e.phase == PointerEvent::Phase::Up) {
      // A finger that lands and lifts within one frame leaves touches_ but stays in touchesDown_,
      // so a quick tap is still seen.
      if (it != touches_.end()) touches_.erase(it);
    } else if (it != touches_.end()) {
      it->position = e.position;
    } else {
      // An unknown finger is added on a Move too, but only a Down makes it a new touch of this
      // frame.
      touches_.push_back({e.id, e.position});
      if (e.phase == PointerEvent::Phase::Down) touchesDown_.push_back({e.id, e.position});
    }
    return;
  }
  mouse_ = e.position;
  std::size_t b = Index(e.button);
  if (e.button == PointerButton::None || b >= buttons_.size()) return;
  if (e.phase == PointerEvent::Phase::Down) {
    buttons_[b] = true;
    buttonsDown_[b] = true;
  } else if (e.phase == PointerEvent::Phase::Up) {
    buttons_[b] = false;
    buttonsUp_[b] = true;
  }
}

void InputState::ApplyKey(const KeyEvent& e) {
  std::size_t k = std::size_t(e.key);
  if (e.key == Key::None || k >= kKeys) return;
  if (e.down) {
    // A repeat is not a new press.
    if (!held_[k]) down_[k] = true;
    held_[k] = true;
  } else {
    // Once a focus loss has cleared held_, a late release finds nothing held and raises no KeyUp.
    if (held_[k]) up_[k] = true;
    held_[k] = false;
  }
}

}  // namespace Engine
