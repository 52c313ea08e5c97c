#pragma once
// A yes/no question: the text comes as the popup's data, and the opener sets what a yes does
// right after showing it.

#include <functional>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Label;
}

namespace Mirou {

class ConfirmPopup : public Lumora::PopupManager::Popup {
 public:
  Engine::Ref<Engine::Label> _titleText;

  void AddCallback(std::function<void()> callback) { _confirmCallback = std::move(callback); }
  void OnConfirmClick();
  void OnCancelClick();

  static void Describe(Engine::TypeBuilder<ConfirmPopup>& type);

 protected:
  void LoadData() override;

 private:
  std::function<void()> _confirmCallback;
};

}  // namespace Mirou
