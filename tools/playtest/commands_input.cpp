/*
 * Plays a player's part by injecting events into the session's pump and running frames after them,
 * since an injected event alone moves no time forward. Press and Drag build whole gestures this
 * way; the command handlers parse their words, work out and check the points, and only then start
 * a gesture, so a refused command leaves the pointer untouched. Durations in seconds are turned
 * into frame counts.
 */
#include "tools/playtest/commands.h"

#include "engine/input/event_system.h"

#include "app/runtime/session.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/ui/slider.h"
#include "tools/playtest/address.h"
#include "tools/playtest/command_words.h"
#include "tools/playtest/screen.h"

// The commands that act as a player would: time passing, presses, drags, typing and the pause
// that the window system gives.

namespace Mirou::Playtest {

using Engine::PointerEvent;
using Engine::Vector2;
using namespace Words;

namespace {

constexpr double kFramesPerSecond = 60.0;

// A Move leaves the button at its default, as only Down and Up concern one. No frame runs here, so
// the caller follows with Frames.
void Pointer(Engine::EventPump& pump, PointerEvent::Phase phase, Vector2 at, Vector2 delta) {
  PointerEvent event;
  event.phase = phase;
  event.position = at;
  event.delta = delta;
  if (phase != PointerEvent::Phase::Move) event.button = Engine::PointerButton::Left;
  pump.Inject(event);
}

}  // namespace

Engine::Vector2Int Commands::ScreenSize() const { return session_.Window().DrawableSize(); }

// Stops early once the session is asked to quit, so fewer frames than count may run; a count of
// zero or less runs none.
void Commands::Frames(long count) {
  for (long i = 0; i < count && !session_.QuitRequested(); ++i) session_.RunFrame(render_);
}

// Rounds to the nearest frame: 0.5 seconds gives 30 frames, while 0.005 gives 0.3 and so none.
void Commands::Wait(double seconds) { Frames(std::lround(seconds * kFramesPerSecond)); }

// At least one frame runs between Down and Up, even for 0 seconds, so the two never fall in the
// same frame. A tap thus takes two frames, and a hold of 0.5 seconds takes 31.
void Commands::Press(Vector2 at, double seconds) {
  Pointer(session_.Pump(), PointerEvent::Phase::Down, at, {});
  Frames(std::max(1L, std::lround(seconds * kFramesPerSecond)));
  Pointer(session_.Pump(), PointerEvent::Phase::Up, at, {});
  Frames(1);
}

void Commands::Drag(Vector2 from, Vector2 to, double seconds) {
  Pointer(session_.Pump(), PointerEvent::Phase::Down, from, {});
  Frames(1);
  const long steps = std::max(1L, std::lround(seconds * kFramesPerSecond));
  Vector2 last = from;
  for (long i = 1; i <= steps; ++i) {
    // Counting from 1 lets t reach exactly 1 on the last step. From x 100 to 220 in 12 steps, each
    // move adds about 10, and the deltas add up to the whole distance.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Vector2 at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    Pointer(session_.Pump(), PointerEvent::Phase::Move, at, Vector2(at.x - last.x, at.y - last.y));
    Frames(1);
    last = at;
  }
  Pointer(session_.Pump(), PointerEvent::Phase::Up, to, {});
  Frames(1);
}

// Handed straight to the session, not the pump, and no frame is run for it.
void Commands::SetPaused(bool paused) {
  using State = Engine::WindowStateEvent::State;
  session_.Handle(Engine::WindowStateEvent{paused ? State::Minimised : State::Restored});
}

Vector2 Commands::Target(std::string_view address) {
  // A path names a widget as ui lists it, so a press goes where the player sees the button.
  if (address.find('/') != std::string_view::npos) return WidgetCentre(address, ScreenSize());
  return CentreOnScreen(Resolve(address), ScreenSize());
}

// For hold the last word is the seconds: "hold 100 200 1.5" leaves 100 and 200 as the point. What
// remains must be two numbers or one target, so a target cannot contain spaces.
Json Commands::Tap(std::string_view rest, bool hold) {
  std::vector<std::string> words;
  for (auto [word, more] = Word(rest); !word.empty(); std::tie(word, more) = Word(more))
    words.push_back(word);
  double seconds = 0;
  if (hold) {
    if (words.size() < 2) throw std::invalid_argument("hold takes a target and seconds");
    seconds = Number(words.back(), "hold's seconds");
    words.pop_back();
  }
  Vector2 at;
  if (words.size() == 2 && MaybeNumber(words[0]) && MaybeNumber(words[1])) {
    at = Vector2(static_cast<float>(*MaybeNumber(words[0])),
                 static_cast<float>(*MaybeNumber(words[1])));
    const auto size = ScreenSize();
    // The right and bottom edges are outside: on a screen 1080 wide, x may be 1079 but not 1080.
    if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y)
      throw std::invalid_argument("the point lies off the screen");
  } else if (words.size() == 1) {
    at = Target(words[0]);
  } else {
    throw std::invalid_argument("tap takes an address or X Y");
  }
  // Whatever covers the spot takes the press, which need not be the target itself.
  // The name is taken before the press, which may destroy what it hit (a button that loads a
  // scene, say).
  const Engine::PointerHit top = Engine::EventSystem::Current().RaycastTop(at);
  Json answer{{"ok", true}, {"x", at.x}, {"y", at.y}, {"hit", nullptr}};
  if (top.object) answer["hit"] = top.object->Name();
  Press(at, seconds);
  return answer;
}

// Takes an address but no widget path, because it needs the slider object and not just a point.
// The address may give the slider itself or the scene object that carries it.
Json Commands::Slide(std::string_view rest) {
  const auto [address, text] = Word(rest);
  const double value = Number(Word(text).first, "slide's value");
  const Place place = Resolve(address);
  Engine::Object* object = place.value.GetObject();
  auto* slider = dynamic_cast<Engine::Slider*>(object);
  if (auto* owner = dynamic_cast<Engine::SceneObject*>(object))
    slider = owner->GetComponent<Engine::Slider>();
  if (!slider) throw AddressError(address + " is not a slider");
  CentreOnScreen(place, ScreenSize());  // throws when it is inactive or off screen
  // The press begins at the point of the current value, and both points are worked out before the
  // drag starts to change it.
  const Vector2 from = slider->ScreenPointForValue(slider->value());
  const Vector2 to = slider->ScreenPointForValue(static_cast<float>(value));
  Drag(from, to, 0.25);
  // Reads the slider again after the drag, so the answer is the value it reached, which may differ
  // from the one asked for.
  return Json{{"ok", true}, {"value", slider->value()}};
}

Json Commands::DragBy(std::string_view rest) {
  double numbers[4];
  const char* names[] = {"drag's X", "drag's Y", "drag's DX", "drag's DY"};
  for (int i = 0; i < 4; ++i) {
    const auto [word, more] = Word(rest);
    // A missing word arrives here empty, so Number refuses it under the name of the number that is
    // absent.
    numbers[i] = Number(word, names[i]);
    rest = more;
  }
  if (!Word(rest).first.empty()) throw std::invalid_argument("drag takes X Y DX DY");
  const Vector2 from(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
  const auto size = ScreenSize();
  // Only the start must be on the screen. DX and DY are offsets, so "drag 100 50 0 -200" is
  // accepted and ends at y -150.
  if (from.x < 0 || from.y < 0 || from.x >= size.x || from.y >= size.y)
    throw std::invalid_argument("the drag starts off the screen");
  const Engine::PointerHit top = Engine::EventSystem::Current().RaycastTop(from);
  Json answer{{"ok", true}, {"hit", nullptr}};
  if (top.object) answer["hit"] = top.object->Name();
  // A quick swipe: a fifth of a second, one move a frame.
  Drag(from,
       Vector2(from.x + static_cast<float>(numbers[2]), from.y + static_cast<float>(numbers[3])),
       0.2);
  return answer;
}

Json Commands::Type(std::string_view rest) {
  const auto [address, text] = Word(rest);
  // The press comes first so that the target can take the focus before the text arrives. The text
  // goes in as a single event with its inner spaces kept, and the frame after it lets the session
  // handle it before the answer.
  Press(Target(address), 0);
  session_.Pump().Inject(Engine::TextEvent{std::string(text)});
  Frames(1);
  return Json{{"ok", true}};
}

}  // namespace Mirou::Playtest
