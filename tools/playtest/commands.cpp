/*
 * Turns a line of text into an answer: Run trims the line and splits off the verb, Dispatch picks
 * the handler for it, and what a handler throws travels back to Run, which makes it the error
 * answer. Handlers therefore refuse bad input by throwing and build an answer only once their work
 * is done. Those here look up and write values, list the screen, save pictures and read counters;
 * waits, presses and drags go on to the methods that run the session's frames.
 */
#include "tools/playtest/commands.h"

#include "app/runtime/session.h"
#include "engine/base/files.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/graphics/render_system.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/task_scheduler.h"
#include "engine/tween/tween_manager.h"
#include "tools/playtest/address.h"
#include "tools/playtest/command_words.h"
#include "tools/playtest/screen.h"

namespace Mirou::Playtest {

using namespace Words;

namespace {

Json Ok() { return Json{{"ok", true}}; }

Json RectJson(const Engine::Rect& r) {
  return Json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

}  // namespace

// The session is kept by reference, so it must outlive this object.
Commands::Commands(Runtime::Session& session, bool render) : session_(session), render_(render) {}

// A carriage return is stripped because Word splits at spaces and tabs only: "pause\r" would
// otherwise be an unknown verb. The rest of the line stays a view into the caller's text, which
// must live until the call returns.
Json Commands::Run(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  const auto [verb, rest] = Word(line);
  try {
    if (verb.empty()) throw std::invalid_argument("empty command");
    return Dispatch(verb, rest);
  } catch (const std::exception& error) {
    // Nothing is rolled back: frames already run or a press already made before the throw stay
    // done.
    return Json{{"ok", false}, {"error", error.what()}};
  } catch (...) {
    // Catches what does not derive from std::exception, so that Run keeps its promise not to
    // throw.
    return Json{{"ok", false}, {"error", "the command failed with an unknown exception"}};
  }
}

Json Commands::Dispatch(const std::string& verb, std::string_view rest) {
  if (verb == "wait") {
    const double seconds = Number(Word(rest).first, "wait's seconds");
    // A negative count would simply run no frames, so without this check the mistake would be
    // answered with ok.
    if (seconds < 0) throw std::invalid_argument("wait takes seconds of 0 or more");
    Wait(seconds);
    return Ok();
  }
  if (verb == "get") return Get(rest);
  if (verb == "set") return Set(rest);
  if (verb == "tap") return Tap(rest, false);
  if (verb == "hold") return Tap(rest, true);
  if (verb == "slide") return Slide(rest);
  if (verb == "drag") return DragBy(rest);
  if (verb == "type") return Type(rest);
  if (verb == "ui") return Ui();
  if (verb == "shot") return Shot(rest);
  if (verb == "pause" || verb == "resume") {
    SetPaused(verb == "pause");
    // Answers with the frame loop's own state, read after the change, rather than with what was
    // asked for.
    return Json{{"ok", true}, {"paused", Engine::FrameLoop::IsPaused()}};
  }
  if (verb == "stats") return Stats();
  throw std::invalid_argument("unknown command " + verb);
}

Json Commands::Get(std::string_view rest) {
  const Place place = Resolve(Word(rest).first);
  return Json{{"ok", true}, {"value", ToJson(place.value)}};
}

// The value is everything after the address, so JSON may contain spaces. It is parsed before the
// address is resolved, and converted to the type that WriteType gives for the place before
// anything is written.
Json Commands::Set(std::string_view rest) {
  const auto [address, text] = Word(rest);
  if (text.empty()) throw std::invalid_argument("set takes an address and a JSON value");
  const Json json = Engine::JsonText::ParseOrdered(text);
  if (json.is_discarded()) throw std::invalid_argument("not JSON: " + std::string(text));
  const Place place = Resolve(address);
  Write(place, FromJson(json, WriteType(place)));
  return Ok();
}

Json Commands::Ui() {
  const ScreenSurvey survey = SurveyScreen();
  Json widgets = Json::array();
  for (const WidgetInfo& w : survey.widgets) {
    Json item{{"path", w.path}, {"kind", w.kind}, {"rect", RectJson(w.rect)}};
    // An optional property that the survey left unset is omitted from the answer, not written as
    // null or false.
    if (w.text) item["text"] = *w.text;
    if (w.interactable) item["interactable"] = *w.interactable;
    if (w.clipped) item["clipped"] = *w.clipped;
    if (w.missingGlyphs) item["missingGlyphs"] = *w.missingGlyphs;
    if (w.wired) item["wired"] = *w.wired;
    widgets.push_back(std::move(item));
  }
  Json frames = Json::array();
  for (const PopupFrame& f : survey.frames)
    frames.push_back(Json{{"popup", f.popup}, {"path", f.path}, {"rect", RectJson(f.rect)}});
  return Json{{"ok", true},
              {"popups", survey.popups},
              {"frames", std::move(frames)},
              {"widgets", std::move(widgets)}};
}

// The whole rest of the line is the file name, so it may contain spaces.
Json Commands::Shot(std::string_view rest) {
  const std::string file(rest);
  if (file.empty()) throw std::invalid_argument("shot takes a file name");
  const auto size = ScreenSize();
  // A picture is not player data: a missing folder is the caller's mistake, not made for it.
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A bare file name has an empty folder and passes. The error_code overload makes a failed lookup
  // count as no folder instead of throwing its own message.
  if (std::error_code error; !folder.empty() && !std::filesystem::is_directory(folder, error))
    throw std::runtime_error("cannot write " + file + ": there is no folder " + folder.string());
  const auto png = session_.CapturePng();
  // The view only borrows the PNG's bytes, so png must stay alive until the write returns.
  const auto result = Engine::WriteFileAtomic(
      file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  if (!result) throw std::runtime_error("cannot write " + file + ": " + result.error);
  return Json{{"ok", true}, {"file", file}, {"width", size.x}, {"height", size.y}};
}

// Runs no frame of its own, so the render figures are those of an earlier draw.
Json Commands::Stats() {
  const auto& render = Engine::RenderSystem::LastStats();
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
