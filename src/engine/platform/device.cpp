/*
 * Answers questions about the device and passes keep-awake and vibration requests on to SDL. The
 * id, the switch, the request count and the haptic device are shared by the whole process. The id
 * and haptic device are found on first need and then remembered, until Reset forgets them.
 */
#include "engine/platform/device.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <random>

#include "engine/base/culture.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace Engine::Device {
namespace {

std::string identifier;
bool keepAwake = false;
int vibrationRequests = 0;
// The first haptic device that can rumble, once looked for; SDL closes it when it quits.
SDL_Haptic* rumble = nullptr;
bool rumbleSearched = false;

SDL_Haptic* Rumble() {
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
    rumble = nullptr;  // never opened, or closed with the rest of SDL
    rumbleSearched = false;
  }
  // A search that found nothing is remembered too, so the devices are not opened again on every
  // call.
  if (rumbleSearched) return rumble;
  // A failed start is not recorded as a search, so the next request tries again.
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  rumbleSearched = true;
  for (int i = 0; i < SDL_NumHaptics() && !rumble; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      rumble = haptic;
    } else {
      SDL_HapticClose(haptic);
    }
  }
  return rumble;
}

}  // namespace

Vector2Int ScreenSize(const Window& window) { return window.DrawableSize(); }

float Dpi(const Window& window) {
  float diagonal = 0, horizontal = 0, vertical = 0;
  int display = 0;
  if (SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) == 0 && diagonal > 0) {
    return diagonal;
  }
  // A pixel scale of 2 gives 192.
  return 96.0f * window.PixelScale();
}

Rect SafeArea(const Window& window) {
  Vector2Int size = window.DrawableSize();
  return Rect{0, 0, float(size.x), float(size.y)};
}

std::string CultureName() {
  std::string name = CultureInfo::DeviceCultureName();
  return name.empty() ? "en-US" : name;
}

namespace {

// Strict on purpose of matching what Identifier writes: uppercase digits or a trailing newline
// make the stored id invalid.
bool ValidIdentifier(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string Identifier() {
  if (!identifier.empty()) return identifier;
  std::filesystem::path path = DataPaths::InData("device-id");
  std::string stored;
  if (ReadFile(path, stored) && ValidIdentifier(stored)) {
    identifier = stored;
    return identifier;
  }
  std::random_device entropy;
  static const char kHex[] = "0123456789abcdef";
  // The id is empty here, so this appends exactly 32 digits. Sixteen divides the generator's range
  // evenly, so no digit is favoured.
  for (int i = 0; i < 32; ++i) identifier += kHex[entropy() % 16];
  if (FileResult written = WriteFileAtomic(path, identifier); !written) {
    Log::Warning("the device id is not kept: " + written.error);
  }
  return identifier;
}

// The stored file stays, so the next Identifier call reads the same id back if it was saved.
void Reset() {
  identifier.clear();
  keepAwake = false;
  vibrationRequests = 0;
  // When the haptic subsystem has already quit, SDL has closed the device and closing it again
  // would use a dead handle.
  if (rumble && SDL_WasInit(SDL_INIT_HAPTIC)) SDL_HapticClose(rumble);
  rumble = nullptr;
  rumbleSearched = false;
}

void SetKeepAwake(bool on) {
  keepAwake = on;
  // The switch is recorded even without video, but SDL is told only while video is running.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool KeepAwake() { return keepAwake; }

void Vibrate(int milliseconds) {
  // Counted before any check, so requests that cannot buzz are included.
  ++vibrationRequests;
  // Only a windowed run buzzes: an offscreen or windowless one stays still.
  if (milliseconds <= 0 || !Platform::Initialised() || Platform::Mode() != VideoMode::Windowed) {
    return;
  }
  if (SDL_Haptic* haptic = Rumble()) {
    if (SDL_HapticRumblePlay(haptic, 0.6f, Uint32(milliseconds)) != 0) {
      Log::Warning(std::string("the device did not vibrate: ") + SDL_GetError());
    }
  }
}

int VibrationRequests() { return vibrationRequests; }

}  // namespace Engine::Device
