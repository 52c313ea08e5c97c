/*
 * Registers the queue entry and the template list for reflection; of the entry, the popup
 * reference is described but the data that travels with it is not.
 */
#include "framework/core/popups/popup_controller.h"

#include "engine/reflect/type_builder.h"

namespace Lumora::PopupManager {

void PopupQueueConfig::Describe(Engine::TypeBuilder<PopupQueueConfig>& type) {
  type.Constructor<>().Field("Popup", &PopupQueueConfig::Popup);
}

void PopupController::Describe(Engine::TypeBuilder<PopupController>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("_popupList", &PopupController::_popupList)
      .Private();
}

}  // namespace Lumora::PopupManager
