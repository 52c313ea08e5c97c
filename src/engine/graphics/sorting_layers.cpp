/*
 * Keeps the layer names in one process-wide list where a name's index serves as both its id and
 * its drawing position, so adding at the end leaves earlier ids as they were.
 */
#include "engine/graphics/sorting_layers.h"

#include <stdexcept>

namespace Engine::SortingLayers {
namespace {

// Ids are places in this list, which is also the drawing order.
std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}

}  // namespace

int Add(std::string_view name) {
  if (name.empty()) throw std::invalid_argument("a sorting layer needs a name");
  if (int id = IdOf(name); id >= 0) return id;
  Layers().emplace_back(name);
  return int(Layers().size()) - 1;
}

int IdOf(std::string_view name) {
  const auto& layers = Layers();
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return int(i);
  return -1;
}

std::string NameOf(int id) {
  const auto& layers = Layers();
  return id >= 0 && id < int(layers.size()) ? layers[std::size_t(id)] : std::string();
}

int OrderOf(int id) { return id; }

std::vector<std::string> Names() { return Layers(); }

// Ids above 0 that were handed out before this name nothing until layers are added again.
void Reset() { Layers().assign(1, "Default"); }

}  // namespace Engine::SortingLayers
