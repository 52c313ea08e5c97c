#include "engine/platform/device.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <random>

#include "engine/platform/window.h"

namespace Engine::Device {
namespace {

std::string identifier;
bool keepAwake = false;

}  // namespace

Vector2Int ScreenSize(const Window& window) { return window.DrawableSize(); }

float Dpi(const Window& window) {
  float diagonal = 0, horizontal = 0, vertical = 0;
  int display = 0;
  if (SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 && diagonal > 0) {
    return diagonal;
  }
  return 96.0f * window.PixelScale();
}

Rect SafeArea(const Window& window) {
  Vector2Int size = window.DrawableSize();
  return Rect{0, 0, float(size.x), float(size.y)};
}

std::string CultureFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  std::size_t end = locale.find_first_of(".@");
  std::string_view name = locale.substr(0, end);
  if (name.empty() || name == "C" || name == "POSIX") return "en-US";
  std::string tag(name);
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}

std::string CultureName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return CultureFromLocale(value);
  }
  return "en-US";
}

std::string Identifier() {
  if (identifier.empty()) {
    std::random_device entropy;
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) identifier += kHex[entropy() % 16];
  }
  return identifier;
}

void SetIdentifier(std::string id) { identifier = std::move(id); }

void SetKeepAwake(bool on) {
  keepAwake = on;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool KeepAwake() { return keepAwake; }

void Vibrate(int) {}

}  // namespace Engine::Device
