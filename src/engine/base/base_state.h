#pragma once
// One call that puts every global of the base module back to its starting state, so tests that
// share a process start alike: the clock, the current culture, the random generator, the log,
// the data folder, the preferences store and the write fault hook.

namespace Engine {

void ResetBaseState();

}  // namespace Engine
