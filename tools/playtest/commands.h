#pragma once
// The playtest tool's command language: one command a line in, one JSON answer a line out. A
// command that fails answers {"ok": false, "error": ...} and the session goes on. The commands
// that press a target (tap, hold, type) also take a widget's path as ui lists it.
#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "tools/playtest/value_json.h"

namespace Mirou::Runtime {
class Session;
}

namespace Mirou::Playtest {

class Commands {
 public:
  // With `render` every frame is drawn off screen; otherwise only shot draws.
  Commands(Runtime::Session& session, bool render);

  // Runs one command line; never throws.
  Json Run(std::string_view line);

  // The steps the commands are made of, also used by the monkey.
  void Frames(long count);
  void Wait(double seconds);
  void Press(Engine::Vector2 at, double seconds);
  void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds);
  void SetPaused(bool paused);
  Engine::Vector2Int ScreenSize() const;

 private:
  Json Dispatch(const std::string& verb, std::string_view rest);
  Json Tap(std::string_view rest, bool hold);
  Json Slide(std::string_view rest);
  Json DragBy(std::string_view rest);
  Json Type(std::string_view rest);
  Json Get(std::string_view rest);
  Json Set(std::string_view rest);
  Json Ui();
  Json Shot(std::string_view rest);
  Json Stats();
  Engine::Vector2 Target(std::string_view address);

  Runtime::Session& session_;
  bool render_;
};

}  // namespace Mirou::Playtest
