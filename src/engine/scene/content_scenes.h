#pragma once
// Scenes written as content: content/scenes/NAME.json holds a list of root objects (plain ones or
// template instances with overrides), and content/scenes/build.json lists the scenes of the build
// in index order. The list feeds the scene manager, so LoadScene(name or index) builds the file.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

namespace ContentScenes {

// The names in content/scenes/build.json ({"scenes": ["Splash", "Game"]}), reported and empty
// when the file is missing or wrong.
std::vector<std::string> BuildList();
// Adds every scene of the build list to the scene manager under its index; returns how many.
int AddBuildList();
// Builds the roots of content/scenes/NAME.json into the scene; problems are reported and the
// rest is built.
void Build(std::string_view name, Scene& scene);

}  // namespace ContentScenes

}  // namespace Engine
