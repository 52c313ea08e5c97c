#pragma once
// Booster days for a rewarded ad: while any are left, each business day starts boosted.

#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Label;
}

namespace Mirou {

class BoosterPopup : public Lumora::PopupManager::Popup {
 public:
  // Booster days that one watched ad grants.
  int _addAmount = 3;
  Engine::Ref<Engine::Label> _onXDayTxt;
  const std::string _onXDay = "on-x-day";

  void OnClaim();
  void CloseWithSound();

  static void Describe(Engine::TypeBuilder<BoosterPopup>& type);

 protected:
  void LoadData() override;
};

}  // namespace Mirou
