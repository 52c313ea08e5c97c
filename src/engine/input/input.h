#pragma once
// The per-frame input questions that game code asks (is the screen pressed, is a key held), read
// from the platform's input state that the frame loop keeps.

#include "engine/base/vector.h"
#include "engine/platform/input_state.h"

namespace Engine::Input {

// The state the answers come from; the application sets it once. Without one every answer is
// no, none or zero.
void SetState(const InputState* state);
const InputState* State();

// True while the first mouse button is held or at least one finger is on the screen.
bool IsPressing();
bool GetMouseButton(PointerButton button);
bool GetMouseButtonDown(PointerButton button);
bool GetMouseButtonUp(PointerButton button);
Vector2 MousePosition();
int TouchCount();
// A press of the primary pointer in this frame: the first mouse button, or a finger on a screen
// that no other finger touched. Gives its position in pixels.
bool GetPrimaryPressDown(Vector2& position);
bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);

}  // namespace Engine::Input
