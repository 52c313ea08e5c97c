#pragma once
// The frame clock: game time (scaled), unscaled time and the fixed physics step. The frame loop
// advances it; the clock source is injected, so tests and the playtest tool run on virtual time.

namespace Engine {

namespace Time {

// Seconds of the current frame, scaled by TimeScale() (0 while the game is held) and capped at
// MaximumDeltaTime(). Inside a fixed step it gives the fixed step's length.
float DeltaTime();
// Seconds of the current frame as the clock measured them: neither scaled nor capped.
float UnscaledDeltaTime();
// Seconds since the first frame: scaled and unscaled. Inside a fixed step, TimeSinceStart()
// gives the time of that step.
double TimeSinceStart();
double UnscaledTimeSinceStart();
// Game-time length of one fixed step (1/50 s by default), and the real time it stands for.
float FixedDeltaTime();
float FixedUnscaledDeltaTime();
void SetFixedDeltaTime(float seconds);
// Game time of the latest fixed step.
double FixedTime();
// The cap on one frame's game time, which also caps the fixed steps a slow frame runs.
float MaximumDeltaTime();
void SetMaximumDeltaTime(float seconds);
float TimeScale();
// Throws std::invalid_argument for a negative or non-finite scale.
void SetTimeScale(float scale);
// Frames begun so far: 1 during the first frame.
long FrameCount();
// True while the loop runs the fixed (physics) steps of a frame.
bool InFixedStep();

// Frame-rate cap of the real window; the virtual clock ignores it.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Only the frame loop calls these. BeginFrame returns the number of fixed steps due this frame.
int BeginFrame(float unscaledDelta);
void BeginFixedStep();
void EndFixedStep();
void Reset();

}  // namespace Time

}  // namespace Engine
