/*
 * Holds the interface's screen size and safe area as one global pair, starting at 1080 x 1920;
 * each setter replaces both together.
 */
#include "engine/ui/ui_screen.h"

namespace Engine::UiScreen {
namespace {
Vector2Int size{1080, 1920};
Rect safe{0, 0, 1080, 1920};
}  // namespace

Vector2Int Size() { return size; }
Rect SafeArea() { return safe; }
void Set(Vector2Int s) { Set(s, Rect(0, 0, float(s.x), float(s.y))); }
void Set(Vector2Int s, Rect safeArea) {
  size = s;
  safe = safeArea;
}
void Reset() { Set(Vector2Int{1080, 1920}); }

}  // namespace Engine::UiScreen
