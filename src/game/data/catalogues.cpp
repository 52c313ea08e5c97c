/*
 * Pictures are found by index, by ingredient or by string key, and a failed lookup gives null or
 * an empty list instead of stopping the game. Only the icon lookup logs a miss. The static icon
 * helper forwards to the icon manager held by the universe data, so that data must be ready before
 * it is called.
 */
#include "game/data/catalogues.h"

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "game/data/universe_controller.h"

namespace Mirou {

VisualSO* VisualContainerSO::GetVisualDetail(int index) const {
  // With three visuals, 0 to 2 are valid, while -1 and 3 give null. The negative test must come
  // before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= Count()) return nullptr;
  return VisualDetail[static_cast<std::size_t>(index)].Get();
}

// Keeps the catalogue's order and passes empty slots on as null, so a position in the result is
// also the index for GetVisualDetail. The raw pointers do not keep the visuals alive.
std::vector<VisualSO*> ProductManagerSO::GetVisuals(Ingredients ingredient) const {
  std::vector<VisualSO*> visuals;
  // Two tests, because the ingredient may be absent or may be listed with no container set.
  if (const auto* container = ProductVisuals.Find(ingredient); container && *container)
    for (const Engine::Ref<VisualSO>& visual : (*container)->VisualDetail)
      visuals.push_back(visual.Get());
  return visuals;
}

std::shared_ptr<Engine::Sprite> IconManagerSO::GetIcon(const std::string& key) const {
  // A key that is present but holds no sprite returns null without the error line.
  if (const auto* icon = Icons.Find(key)) return *icon;
  Engine::Log::Error("No icon \"" + key + "\" in " + LogName());
  return nullptr;
}

std::shared_ptr<Engine::Sprite> IconManagerExtention::GetIcon(const std::string& key) {
  return UniverseController::Data().IconManager()->GetIcon(key);
}

void IconManagerExtention::Describe() {
  Engine::DescribeStaticClass("Mirou.IconManagerExtention").Method("GetIcon", &GetIcon);
}

void VisualSO::Describe(Engine::TypeBuilder<VisualSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("Name", &VisualSO::Name)
      .Field("Icon", &VisualSO::Icon)
      .Method("SetName", &VisualSO::SetName);
}

void VisualContainerSO::Describe(Engine::TypeBuilder<VisualContainerSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("VisualDetail", &VisualContainerSO::VisualDetail)
      .Method("GetVisualDetail", &VisualContainerSO::GetVisualDetail);
}

void ProductManagerSO::Describe(Engine::TypeBuilder<ProductManagerSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("ProductVisuals", &ProductManagerSO::ProductVisuals)
      .Method("GetVisuals", &ProductManagerSO::GetVisuals);
}

void IconManagerSO::Describe(Engine::TypeBuilder<IconManagerSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("Icons", &IconManagerSO::Icons)
      .Method("GetIcon", &IconManagerSO::GetIcon);
}

}  // namespace Mirou
