#pragma once
// Facts about the device that the game reads (screen, density, safe area, culture, identity) and
// the few things it asks of the device (stay awake, vibrate). On a desktop some are fixed.

#include <string>
#include <string_view>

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

// The user's culture as a language tag ("pt-BR", "th-TH", "en"), from LC_ALL, LC_MESSAGES or
// LANG, whichever is set first; "en-US" when none is, or the locale is "C" or "POSIX".
std::string CultureName();
// The tag for one locale string such as "pt_BR.UTF-8@euro".
std::string CultureFromLocale(std::string_view locale);

// A random id for this installation, 32 hex digits. It is made on first use; SetIdentifier lets
// the code that owns the data folder restore the stored one.
std::string Identifier();
void SetIdentifier(std::string id);

// Keeps the screen from dimming or locking while on.
void SetKeepAwake(bool on);
bool KeepAwake();
// Buzzes the device for about the given time; a desktop has nothing to buzz.
void Vibrate(int milliseconds = 40);

}  // namespace Device
}  // namespace Engine
