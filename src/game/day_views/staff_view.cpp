/*
 * Mirrors the staff slots onto the map's figures and the shopkeeper's HaveBarista flag. ShowStaff
 * rebuilds the figures from the slots each time it runs, so it can be called repeatedly.
 * HaveBarista has a different life: ShowStaff only raises it, and the day's end lowers it.
 */
#include "game/day_views/staff_view.h"

#include "engine/reflect/type_builder.h"
#include "game/data/staff.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day/ui_controller.h"

namespace Mirou {

void StaffControllerView::OnSetup() {
  LevelController& level = Data()->LevelController();
  Subscribe(Data()->OnHireStaff, &StaffControllerView::ShowStaff);
  Subscribe(level.OnEndLevel, &StaffControllerView::Data_OnEndLevel);
  Subscribe(level.UIController->OnBackToHome, &StaffControllerView::ShowStaff);
  // The events report later changes only, so staff hired before this point needs a first pass.
  ShowStaff();
}

void StaffControllerView::HideStaff() {
  MapConfig* map = Data()->LevelController().MapController->MapConfigView.Get();
  if (!map) return;
  map->ActiveMarketingSpot(false);
  map->ActiveBaristaSpot(false);
  map->ActiveEntertainerSpot(false);
}

void StaffControllerView::ShowStaff() {
  // Clearing first removes the figure of anyone no longer active; without a staff manager the
  // spots then stay empty.
  HideStaff();
  LevelController& level = Data()->LevelController();
  MapConfig* map = level.MapController->MapConfigView.Get();
  StaffManagerCSO* staff = Data()->StaffManager();
  if (!staff) return;
  for (const auto& slot : staff->StaffSlots) {
    // A slot counts only when it is unlocked, hired and has an active member; two slots of one
    // type share one spot.
    if (!slot || !slot->Unlocked || !slot->Hired || !slot->CurrentActiveStaff) continue;
    switch (slot->CurrentActiveStaff->StaffType) {
      case StaffType::Entertainer:
        if (map) map->ActiveEntertainerSpot(true);
        break;
      case StaffType::Barista:
        // Set outside the map test, so the barista counts even when no map is present.
        level.ShopkeeperController->HaveBarista = true;
        if (map) map->ActiveBaristaSpot(true);
        break;
      case StaffType::Marketer:
        if (map) map->ActiveMarketingSpot(true);
        break;
    }
  }
}

void StaffControllerView::Data_OnEndLevel(EndLevelType) {
  if (StaffManagerCSO* staff = Data()->StaffManager()) staff->CheckingStaff();
  Data()->LevelController().ShopkeeperController->HaveBarista = false;
}

void StaffControllerView::Describe(Engine::TypeBuilder<StaffControllerView>& type) {
  type.Base<Lumora::View<StaffController>>()
      .Constructor<>()
      .Method("ShowStaff", &StaffControllerView::ShowStaff)
      .Method("HideStaff", &StaffControllerView::HideStaff);
}

}  // namespace Mirou
