#pragma once
// The investor's offer during a business day: 1,000 coins a map number for a rewarded ad. The
// day's end closes it, until the player has started the claim.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/popups/popup.h"
#include "game/day/end_level_type.h"

namespace Engine {
class Label;
}

namespace Mirou {

class LevelController;

class InvestorPopup : public Lumora::PopupManager::Popup {
 public:
  Engine::Ref<Engine::Label> _moneyText;

  // The coins on offer on the current map.
  static int Offer();
  void OnClaim();
  void CloseWithSound();
  void Level_EndLevel(EndLevelType type);

  static void Describe(Engine::TypeBuilder<InvestorPopup>& type);

 protected:
  void LoadData() override;

 private:
  void Unsubscribe();

  // The running game's controller, handed over as the popup's data.
  LevelController* _levelController = nullptr;
};

}  // namespace Mirou
