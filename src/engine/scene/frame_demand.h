#pragma once
// What the next frame is needed for, so that a still screen lets the processor rest. During a
// frame, whatever moves (a tween, a clip, particles, a routine that waits a frame, input) asks
// for the next one at once, and timers say when they are due; afterwards the main loop reads how
// long it may sleep. The frame loop starts every frame with a clean slate.

namespace Engine {
struct WaitState;
}

namespace Engine::FrameDemand {

// Something moves: the next frame follows at the frame rate.
void KeepAwake();
// Something is due after this many seconds of real time (a timer, a timed wait).
void WakeWithin(double seconds);
// Game seconds turned into real ones at the time scale of now; a held game never comes due.
void WakeWithinGameTime(double seconds);

// How long the loop may sleep after this frame, at most `longest` seconds: 0 when something
// keeps it awake. The longest sleep stays below the cap on one frame's game time, so polled
// work still runs a few times a second and game time keeps up with the clock.
double IdleSeconds(double longest);
bool Awake();

// What a suspended routine or task asks for: a frame or a physics step keeps the loop awake, a
// timed wait comes due, and a condition (or an unknown wait: null) is polled whenever a frame runs.
void ForWait(const WaitState& wait);

// The frame loop's call at the start of each frame.
void BeginFrame();

}  // namespace Engine::FrameDemand
