/*
 * Answers input questions by asking one state object shared by the whole process, with a null
 * check before each use so that calls made before SetState are harmless.
 */
#include "engine/input/input.h"

namespace Engine::Input {
namespace {
// Borrowed, not owned: the object must outlive its use here, or be replaced with null first.
const InputState* state = nullptr;
}

void SetState(const InputState* s) { state = s; }
const InputState* State() { return state; }

bool IsPressing() {
  return state && (state->MouseButton(PointerButton::Left) || state->TouchCount() > 0);
}
bool GetMouseButton(PointerButton b) { return state && state->MouseButton(b); }
bool GetMouseButtonDown(PointerButton b) { return state && state->MouseButtonDown(b); }
bool GetMouseButtonUp(PointerButton b) { return state && state->MouseButtonUp(b); }
Vector2 MousePosition() { return state ? state->MousePosition() : Vector2(); }
int TouchCount() { return state ? state->TouchCount() : 0; }
bool GetPrimaryPressDown(Vector2& position) {
  if (!state) return false;
  if (state->MouseButtonDown(PointerButton::Left)) {
    position = state->MousePosition();
    return true;
  }
  // Two fingers landing together count as one press at the first one's position. With one finger
  // held and another landing, the sizes are 1 and 2, so the answer is no.
  const auto& down = state->TouchesDown();
  // Every finger on the screen came down in this frame, so none was there before.
  if (down.empty() || down.size() != state->Touches().size()) return false;
  position = down.front().position;
  return true;
}
bool GetKey(Key key) { return state && state->KeyHeld(key); }
bool GetKeyDown(Key key) { return state && state->KeyDown(key); }
bool GetKeyUp(Key key) { return state && state->KeyUp(key); }

}  // namespace Engine::Input
