#pragma once
// The frame clock: game time (scaled), unscaled time and the fixed physics step. The frame loop
// advances it; the clock source is injected, so tests and the playtest tool run on virtual time.

namespace Engine {

namespace Time {

// Seconds of the current frame, scaled by TimeScale() (0 while the game is held).
float DeltaTime();
float UnscaledDeltaTime();
// Seconds since the first frame: scaled and unscaled.
double TimeSinceStart();
double UnscaledTimeSinceStart();
// Inside a fixed step these give the fixed step's length.
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float TimeScale();
void SetTimeScale(float scale);
long FrameCount();
// True while the loop runs the fixed (physics) steps of a frame.
bool InFixedStep();

// Frame-rate cap of the real window; the virtual clock ignores it.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Only the frame loop calls these.
void BeginFrame(float unscaledDelta);
void BeginFixedStep();
void EndFixedStep();
void Reset();

}  // namespace Time

}  // namespace Engine
