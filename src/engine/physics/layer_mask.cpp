/*
 * Keeps one table of layer names for the whole program and turns names into layer numbers and bit
 * masks. The table is filled with the engine's names at its first use, and lookups, renames and
 * the reset all work on that same table, so a rename shows in the next lookup.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> EngineNames() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[2] = "NoRaycast";
  names[5] = "UI";
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = EngineNames();
  return names;
}

void CheckLayer(int layer) {
  if (layer < 0 || layer >= LayerMask::kLayerCount)
    throw std::out_of_range("a layer is a number from 0 to 31, not " + std::to_string(layer));
}

template <class List>
int MaskOf(const List& layerNames) {
  int mask = 0;
  for (const auto& name : layerNames) {
    const int layer = LayerMask::NameToLayer(name);
    // An unknown name gives -1, which must not reach the shift. "Default" and "UI" give 1 | 32 =
    // 33.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  return MaskOf(layerNames);
}

int LayerMask::GetMask(const std::vector<std::string>& layerNames) { return MaskOf(layerNames); }

int LayerMask::NameToLayer(std::string_view layerName) {
  // Unnamed layers hold empty text, so without this check an empty name would match the first of
  // them.
  if (layerName.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (Names()[i] == layerName) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  CheckLayer(layer);
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  CheckLayer(layer);
  Names()[layer] = std::move(name);
}

void LayerMask::ResetNames() { Names() = EngineNames(); }

}  // namespace Engine
