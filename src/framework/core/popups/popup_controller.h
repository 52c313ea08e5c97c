#pragma once
// The list of popup templates that the popup manager makes its instances from, and the entry of
// its queue.

#include <any>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/popups/popup.h"

namespace Lumora::PopupManager {

// One queued popup with the data that it will be shown with.
using PopupRef = Engine::Ref<Popup>;

class PopupQueueConfig {
 public:
  PopupRef Popup;
  std::any Data;

  static void Describe(Engine::TypeBuilder<PopupQueueConfig>& type);
};

class PopupController : public Engine::Component {
 public:
  // The first template that is a T (or derives from it), also written to `value`; null when the
  // list holds none.
  template <class T>
  T* GetPopup(T*& value) const {
    value = nullptr;
    for (const Engine::Ref<Popup>& p : _popupList) {
      if (T* match = dynamic_cast<T*>(p.Get())) {
        value = match;
        break;
      }
    }
    return value;
  }

  std::vector<Engine::Ref<Popup>> _popupList;

  static void Describe(Engine::TypeBuilder<PopupController>& type);
};

}  // namespace Lumora::PopupManager
