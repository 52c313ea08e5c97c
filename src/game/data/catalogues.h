#pragma once
// Static catalogues that give the game its pictures by key: the visual choices of the cup parts,
// the visuals of the maps, and named icons.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/data_asset.h"
#include "game/data/game_enums.h"

namespace Mirou {

class VisualSO : public Engine::DataAsset {
 public:
  std::string Name;  // localization key of the visual's name
  std::shared_ptr<Engine::Sprite> Icon;

  void SetName(const std::string& name) { Name = name; }

  static void Describe(Engine::TypeBuilder<VisualSO>& type);
};

class VisualContainerSO : public Engine::DataAsset {
 public:
  std::vector<Engine::Ref<VisualSO>> VisualDetail;  // in choice order

  // Null for an index past the end.
  VisualSO* GetVisualDetail(int index) const;
  int Count() const { return static_cast<int>(VisualDetail.size()); }

  static void Describe(Engine::TypeBuilder<VisualContainerSO>& type);
};

class ProductManagerSO : public Engine::DataAsset {
 public:
  // Cup, CupLids, CupLidBases and Straw.
  Engine::OrderedDictionary<Ingredients, Engine::Ref<VisualContainerSO>> ProductVisuals;

  // The choices of a cup part; empty for an ingredient without a catalogue.
  std::vector<VisualSO*> GetVisuals(Ingredients ingredient) const;

  static void Describe(Engine::TypeBuilder<ProductManagerSO>& type);
};

class IconManagerSO : public Engine::DataAsset {
 public:
  Engine::OrderedDictionary<std::string, std::shared_ptr<Engine::Sprite>> Icons;

  // Null, with an error line, for a key the catalogue lacks.
  std::shared_ptr<Engine::Sprite> GetIcon(const std::string& key) const;

  static void Describe(Engine::TypeBuilder<IconManagerSO>& type);
};

namespace IconManagerExtention {
std::shared_ptr<Engine::Sprite> GetIcon(const std::string& key);
void Describe();
}  // namespace IconManagerExtention

}  // namespace Mirou
