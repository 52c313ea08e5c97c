#include "tools/playtest/commands.h"

#include <cmath>
#include <sstream>

#include "app/runtime/session.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/task_scheduler.h"
#include "engine/tween/tween_manager.h"
#include "tools/playtest/address.h"
#include "tools/playtest/screen.h"

namespace Mirou::Playtest {

using Engine::PointerEvent;
using Engine::Vector2;

namespace {

constexpr double kFramesPerSecond = 60.0;

// Splits off the first word; the rest keeps its inner spaces (JSON and typed text have them).
std::pair<std::string, std::string_view> Word(std::string_view text) {
  const auto start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {"", {}};
  text.remove_prefix(start);
  const auto end = text.find_first_of(" \t");
  if (end == std::string_view::npos) return {std::string(text), {}};
  std::string_view rest = text.substr(end);
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  return {std::string(text.substr(0, end)), rest};
}

double Number(const std::string& word, const char* what) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != word.size() || !std::isfinite(value))
    throw std::invalid_argument(std::string(what) + " must be a number, not '" + word + "'");
  return value;
}

std::optional<double> MaybeNumber(const std::string& word) {
  try {
    return Number(word, "");
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

Json Ok() { return Json{{"ok", true}}; }

void Pointer(Engine::EventPump& pump, PointerEvent::Phase phase, Vector2 at, Vector2 delta) {
  PointerEvent event;
  event.phase = phase;
  event.position = at;
  event.delta = delta;
  if (phase != PointerEvent::Phase::Move) event.button = Engine::PointerButton::Left;
  pump.Inject(event);
}

}  // namespace

Commands::Commands(Runtime::Session& session, bool render) : session_(session), render_(render) {}

Engine::Vector2Int Commands::ScreenSize() const { return session_.Window().DrawableSize(); }

void Commands::Frames(long count) {
  for (long i = 0; i < count && !session_.QuitRequested(); ++i) session_.RunFrame(render_);
}

void Commands::Wait(double seconds) { Frames(std::lround(seconds * kFramesPerSecond)); }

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
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Vector2 at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    Pointer(session_.Pump(), PointerEvent::Phase::Move, at, Vector2(at.x - last.x, at.y - last.y));
    Frames(1);
    last = at;
  }
  Pointer(session_.Pump(), PointerEvent::Phase::Up, to, {});
  Frames(1);
}

void Commands::SetPaused(bool paused) {
  using State = Engine::WindowStateEvent::State;
  session_.Handle(Engine::WindowStateEvent{paused ? State::Minimised : State::Restored});
}

Json Commands::Run(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  const auto [verb, rest] = Word(line);
  try {
    if (verb.empty()) throw std::invalid_argument("empty command");
    return Dispatch(verb, rest);
  } catch (const std::exception& error) {
    return Json{{"ok", false}, {"error", error.what()}};
  } catch (...) {
    return Json{{"ok", false}, {"error", "the command failed with an unknown exception"}};
  }
}

Json Commands::Dispatch(const std::string& verb, std::string_view rest) {
  if (verb == "wait") {
    const double seconds = Number(Word(rest).first, "wait's seconds");
    if (seconds < 0) throw std::invalid_argument("wait takes seconds of 0 or more");
    Wait(seconds);
    return Ok();
  }
  if (verb == "get") return Get(rest);
  if (verb == "set") return Set(rest);
  if (verb == "tap") return Tap(rest, false);
  if (verb == "hold") return Tap(rest, true);
  if (verb == "slide" || verb == "type") {
    Target(Word(rest).first);  // says why the target cannot be reached
    throw std::invalid_argument(verb + " needs a slider or an input field on screen");
  }
  if (verb == "ui") return Ui();
  if (verb == "shot") return Shot(rest);
  if (verb == "pause" || verb == "resume") {
    SetPaused(verb == "pause");
    return Json{{"ok", true}, {"paused", Engine::FrameLoop::IsPaused()}};
  }
  if (verb == "stats") return Stats();
  throw std::invalid_argument("unknown command " + verb);
}

Vector2 Commands::Target(std::string_view address) {
  return CentreOnScreen(Resolve(address), ScreenSize());
}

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
    if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y)
      throw std::invalid_argument("the point lies off the screen");
  } else if (words.size() == 1) {
    at = Target(words[0]);
  } else {
    throw std::invalid_argument("tap takes an address or X Y");
  }
  Press(at, seconds);
  return Json{{"ok", true}, {"x", at.x}, {"y", at.y}};
}

Json Commands::Get(std::string_view rest) {
  const Place place = Resolve(Word(rest).first);
  return Json{{"ok", true}, {"value", ToJson(place.value)}};
}

Json Commands::Set(std::string_view rest) {
  const auto [address, text] = Word(rest);
  if (text.empty()) throw std::invalid_argument("set takes an address and a JSON value");
  Json json;
  try {
    json = Json::parse(text);
  } catch (const std::exception&) {
    throw std::invalid_argument("not JSON: " + std::string(text));
  }
  const Place place = Resolve(address);
  Write(place, FromJson(json, WriteType(place)));
  return Ok();
}

Json Commands::Ui() {
  const ScreenSurvey survey = SurveyScreen();
  Json widgets = Json::array();
  for (const WidgetInfo& w : survey.widgets) {
    Json item{
        {"path", w.path},
        {"kind", w.kind},
        {"rect",
         {{"x", w.rect.x}, {"y", w.rect.y}, {"width", w.rect.width}, {"height", w.rect.height}}}};
    if (w.text) item["text"] = *w.text;
    if (w.interactable) item["interactable"] = *w.interactable;
    if (w.clipped) item["clipped"] = *w.clipped;
    if (w.missingGlyphs) item["missingGlyphs"] = *w.missingGlyphs;
    widgets.push_back(std::move(item));
  }
  return Json{{"ok", true}, {"popups", survey.popups}, {"widgets", std::move(widgets)}};
}

Json Commands::Shot(std::string_view rest) {
  const std::string file(rest);
  if (file.empty()) throw std::invalid_argument("shot takes a file name");
  const auto size = ScreenSize();
  const auto png =
      Engine::Screenshot::CapturePng(session_.Renderer(), session_.BuildFrame(), size.x, size.y);
  const auto result = Engine::WriteFileAtomic(
      file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  if (!result) throw std::runtime_error("cannot write " + file + ": " + result.error);
  return Json{{"ok", true}, {"file", file}, {"width", size.x}, {"height", size.y}};
}

Json Commands::Stats() {
  const auto& render = session_.Renderer().Stats();
  auto& tasks = Engine::TaskScheduler::Current();
  return Json{{"ok", true},
              {"frames", session_.FramesRun()},
              {"errors", Engine::Log::ErrorCount()},
              {"objects", Engine::Object::LiveCount()},
              {"tweens", Engine::TweenManager::Current().Count()},
              {"tasks", tasks.WaitingCount() + tasks.ForgottenCount()},
              {"drawCalls", render.drawCalls},
              {"triangles", render.triangles}};
}

}  // namespace Mirou::Playtest
