#pragma once
// The named sorting layers that 2D renderers draw in, back to front. "Default" always exists with
// id 0; the game adds the others once at start, so content names a layer instead of a number.

#include <string>
#include <string_view>
#include <vector>

namespace Engine::SortingLayers {

// Adds a layer drawn after every layer so far and returns its id; an existing name gives its
// id. Throws std::invalid_argument for an empty name.
int Add(std::string_view name);
// The id of a name; -1 when there is no such layer.
int IdOf(std::string_view name);
// The name of an id; empty for an unknown one.
std::string NameOf(int id);
// The drawing position of a layer (0 for the first); "Default" keeps its place among the others.
int OrderOf(int id);
std::vector<std::string> Names();
// Back to "Default" alone.
void Reset();

}  // namespace Engine::SortingLayers
