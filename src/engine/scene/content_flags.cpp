/*
 * Holds three switches for the whole program; setting one only changes what later calls read.
 */
#include "engine/scene/content_flags.h"

namespace Engine::ContentFlags {

namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

bool playing = true;
bool editor = false;
bool development = kDevelopmentBuild;

}  // namespace

bool IsPlaying() { return playing; }
void SetPlaying(bool value) { playing = value; }
bool IsEditor() { return editor; }
void SetEditor(bool value) { editor = value; }
bool IsDevelopment() { return development; }
void SetDevelopment(bool value) { development = value; }

void Reset() {
  playing = true;
  editor = false;
  // Returns to the build's own value, so a SetDevelopment made at run time is undone.
  development = kDevelopmentBuild;
}

}  // namespace Engine::ContentFlags
