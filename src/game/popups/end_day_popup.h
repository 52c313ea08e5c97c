#pragma once
// Asks, during a running business day, whether to end the day now; confirming ends it as a
// timed-out day ends.

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/popups/popup.h"

namespace Mirou {

class LevelController;

class EndDayPopup : public Lumora::PopupManager::Popup {
 public:
  // Once the day has ended by itself the confirm button only closes the popup, so that a day is
  // never reported and paid twice.
  void EndNow();
  void CloseWithSound();

  static void Describe(Engine::TypeBuilder<EndDayPopup>& type);

 protected:
  void LoadData() override;

 private:
  LevelController* _levelController = nullptr;
};

}  // namespace Mirou
