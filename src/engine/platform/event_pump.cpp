/*
 * Gathers injected events, SDL's queue and a pending quit signal into one list per Poll, and
 * applies that list to the input state before returning it. Translate turns each SDL event it
 * knows into a platform event and drops the others. The last mouse position and the table of
 * fingers live on between polls, because movement deltas and touch ids depend on earlier events.
 * Pointer positions are in drawable pixels, measured up from the bottom left.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/platform/quit_signal.h"
#include "engine/platform/sdl_keys.h"
#include "engine/platform/window.h"

namespace Engine {
namespace {

// Builds each event in place: moving a whole variant trips a false uninitialised-use warning.
template <class T, class... A>
void Emit(std::vector<PlatformEvent>& out, A&&... args) {
  out.emplace_back(std::in_place_type<T>, std::forward<A>(args)...);
}

}  // namespace

EventPump::EventPump(const Window& window) : window_(window) {}

void EventPump::Inject(PlatformEvent event) { injected_.push_back(std::move(event)); }

void EventPump::WaitForEvent(double seconds) {
  // Injected events are already waiting for Poll, so there is no reason to sleep. The negated test
  // also turns away NaN.
  if (!injected_.empty() || !(seconds > 0)) return;
  // The null pointer leaves the event in SDL's queue for Poll to take. The cap of an hour keeps
  // the milliseconds within an int, and adding 0.5 rounds: 0.0166 s becomes 17 ms.
  SDL_WaitEventTimeout(nullptr, int(std::min(seconds, 3600.0) * 1000.0 + 0.5));
}

void EventPump::SetTextInput(bool on) {
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

std::vector<PlatformEvent> EventPump::Poll() {
  std::vector<PlatformEvent> events(injected_.begin(), injected_.end());
  // Cleared after copying, so each injected event is delivered once.
  injected_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(&e, events);
  if (QuitSignal::Pending()) {
    // Clearing the signal makes it yield a single quit event rather than one on every poll.
    QuitSignal::Clear();
    Emit<QuitEvent>(events);
  }
  // The new frame must begin before its events are applied to it.
  input_.BeginFrame();
  for (const PlatformEvent& event : events) input_.Apply(event);
  return events;
}

// Scales window units to pixels and flips y. With scale 2 and a drawable height of 1200, the mouse
// at (100, 50) becomes (200, 1100).
Vector2 EventPump::MousePixels(int x, int y) const {
  float scale = window_.PixelScale();
  float height = float(window_.DrawableSize().y);
  return Vector2(float(x) * scale, height - float(y) * scale);
}

// Maps SDL's finger id to a small one that stays the same while the finger is down. A new finger
// takes the lowest free id: with 0, 1 and 2 down, lifting 1 gives the next finger 1. An unknown
// finger gets -2 unless it may claim an id.
int EventPump::FingerId(std::int64_t system, bool claim) {
  for (const Finger& f : fingers_) {
    if (f.system == system) return f.id;
  }
  if (!claim) return -2;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; }))
    ++id;
  fingers_.push_back({system, id, {}});
  return id;
}

void EventPump::Translate(const void* raw, std::vector<PlatformEvent>& out) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_QUIT:
      Emit<QuitEvent>(out);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // Button and motion events keep this field in the same place, so one read serves both.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
      PointerEvent p;
      bool motion = e.type == SDL_MOUSEMOTION;
      p.position =
          motion ? MousePixels(e.motion.x, e.motion.y) : MousePixels(e.button.x, e.button.y);
      p.delta = p.position - lastMouse_;
      // Updated even when the button turns out to be unmapped, so the next delta starts from the
      // latest position.
      lastMouse_ = p.position;
      if (motion) {
        p.phase = PointerEvent::Phase::Move;
      } else {
        p.phase =
            e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down : PointerEvent::Phase::Up;
        p.button = e.button.button == SDL_BUTTON_LEFT     ? PointerButton::Left
                   : e.button.button == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                   : e.button.button == SDL_BUTTON_RIGHT  ? PointerButton::Right
                                                          : PointerButton::None;
        // Leaves the switch without emitting anything for extra buttons.
        if (p.button == PointerButton::None) break;
      }
      Emit<PointerEvent>(out, p);
      break;
    }
    case SDL_MOUSEWHEEL:
      Emit<ScrollEvent>(out, ScrollEvent{Vector2(e.wheel.preciseX, e.wheel.preciseY)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      bool down = e.type == SDL_FINGERDOWN;
      // Only a press may claim an id; a move or lift must find one already there.
      int id = FingerId(e.tfinger.fingerId, down);
      if (id < 0) break;  // a finger that went down before we started
      auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                                 [&](const Finger& f) { return f.id == id; });
      Vector2Int pixels = window_.DrawableSize();
      PointerEvent p;
      p.touch = true;
      p.id = id;
      // SDL gives finger positions as fractions from the top left. On an 800 by 600 drawable,
      // (0.25, 0.25) becomes (200, 450).
      p.position = Vector2(e.tfinger.x * float(pixels.x), (1.0f - e.tfinger.y) * float(pixels.y));
      // A press has no earlier position, so its delta is zero.
      p.delta = down ? Vector2() : p.position - finger->position;
      finger->position = p.position;
      p.phase = down                     ? PointerEvent::Phase::Down
                : e.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                         : PointerEvent::Phase::Move;
      // Erased only after the stored position has been used, which frees the id for the next
      // press; the iterator is invalid from here on.
      if (p.phase == PointerEvent::Phase::Up) fingers_.erase(finger);
      Emit<PointerEvent>(out, p);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key = KeyFromSdl(e.key.keysym.sym);
      // Keys without a mapping produce no key event; typed text arrives separately through
      // SDL_TEXTINPUT.
      if (key == Key::None) break;
      Emit<KeyEvent>(out, KeyEvent{key, e.type == SDL_KEYDOWN, e.key.repeat != 0});
      break;
    }
    case SDL_TEXTINPUT:
      Emit<TextEvent>(out, TextEvent{e.text.text});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Both sizes are sent because window units and pixels can differ on dense displays.
          Emit<ResizeEvent>(out, ResizeEvent{window_.Size(), window_.DrawableSize()});
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          Emit<WindowStateEvent>(out, WindowStateEvent{WindowStateEvent::State::Minimised});
          break;
        case SDL_WINDOWEVENT_RESTORED:
          Emit<WindowStateEvent>(out, WindowStateEvent{WindowStateEvent::State::Restored});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Emit<WindowStateEvent>(out, WindowStateEvent{WindowStateEvent::State::FocusLost});
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Emit<WindowStateEvent>(out, WindowStateEvent{WindowStateEvent::State::FocusGained});
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          Emit<WindowStateEvent>(out, WindowStateEvent{WindowStateEvent::State::Exposed});
          break;
        case SDL_WINDOWEVENT_CLOSE:
          // SDL normally sends SDL_QUIT as well when the last window closes, so one close can
          // produce two quit events.
          Emit<QuitEvent>(out);
          break;
      }
      break;
  }
}

}  // namespace Engine
