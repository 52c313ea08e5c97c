#pragma once
// Layer names and masks. A scene object's layer is a number from 0 to 31; physics queries and
// the collision matrix take masks with one bit for each layer. Names are set up by the game at
// start; a few engine layers are named from the start.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct LayerMask {
  int value = 0;

  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kNoRaycast = 2;
  // Every layer but "NoRaycast": what queries test when no mask is given.
  static constexpr int kDefaultRaycastLayers = ~(1 << kNoRaycast);
  static constexpr int kAllLayers = ~0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }

  // The mask with the bits of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  static int GetMask(const std::vector<std::string>& layerNames);
  // -1 for a name that no layer has.
  static int NameToLayer(std::string_view layerName);
  // The empty text for an unnamed layer; throws std::out_of_range outside 0 to 31.
  static std::string LayerToName(int layer);
  // Names a layer; the engine's own names can be changed too. Throws std::out_of_range.
  static void SetLayerName(int layer, std::string name);
  // Back to the engine's names only.
  static void ResetNames();
};

}  // namespace Engine
