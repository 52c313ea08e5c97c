#pragma once
// The switches that editor-time code asks about: whether the game is playing (false while the
// check-only pass builds content, and in tools that only read it), whether it runs inside an
// editor (never in the game itself; tools may say so), and whether this is a development build.

namespace Engine::ContentFlags {

bool IsPlaying();
void SetPlaying(bool playing);
bool IsEditor();
void SetEditor(bool editor);
// On in builds without NDEBUG; the --development option of the game turns it on as well.
bool IsDevelopment();
void SetDevelopment(bool development);

// Playing, not in an editor, development as the build says.
void Reset();

}  // namespace Engine::ContentFlags
