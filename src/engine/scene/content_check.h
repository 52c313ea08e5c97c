#pragma once
// The check-only pass: reads every data asset, builds every template and every scene of the build
// list without running them, and gives back every problem found, so that a broken file is found
// before anyone plays.

#include <string>
#include <vector>

namespace Engine::ContentCheck {

// Starts from an empty asset store (what was loaded before is freed) and leaves the assets it
// read loaded. The lines are also logged as errors. Every data asset and every component built
// hears OnValidate, with IsPlaying() false; the error lines a validation logs join the result as
// "context: message". Scene objects made for the check are gone when it returns; no life moment
// reaches them.
std::vector<std::string> Run();

}  // namespace Engine::ContentCheck
