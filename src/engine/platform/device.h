#pragma once
// Facts about the device that the game reads (screen, density, safe area, culture, identity) and
// the few things it asks of the device (stay awake, vibrate). On a desktop some are fixed.

#include <string>

#include "engine/base/rect.h"
#include "engine/base/vector.h"

namespace Engine {

class Window;

namespace Device {

// The drawable area in pixels.
Vector2Int ScreenSize(const Window& window);
// Dots per inch of the window's display; 96 times the pixel scale when the display does not say.
float Dpi(const Window& window);
// The part of the screen, in pixels from the bottom left, that no notch or rounded corner covers:
// the whole window on a desktop.
Rect SafeArea(const Window& window);

// The user's culture as a language tag ("pt-BR", "th-TH") from the environment's locale;
// "en-US" when the locale names none.
std::string CultureName();

// A random id for this installation, 32 hex digits, made on first use and kept in the data
// folder as "device-id"; when that file cannot be written the id lasts for this run only.
std::string Identifier();
// Forgets the id read, the keep-awake switch and the vibration count, and lets go of the
// haptic device (tests share one process).
void Reset();

// Keeps the screen from dimming or locking while on.
void SetKeepAwake(bool on);
bool KeepAwake();
// Buzzes the device for about the given time through its first haptic device that can rumble;
// nothing where there is none, and nothing in an offscreen or windowless run.
void Vibrate(int milliseconds = 40);
// How many times Vibrate was asked since the last Reset, whether or not anything buzzed.
int VibrationRequests();

}  // namespace Device
}  // namespace Engine
