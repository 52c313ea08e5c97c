#pragma once
// Two plain popups: the news that the customers' taste was drawn anew, whose text is all on its
// template, and one tutorial message with a confirm button.

#include <functional>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Label;
}

namespace Mirou {

class NewsPopup : public Lumora::PopupManager::Popup {
 public:
  void CloseWithSound();

  static void Describe(Engine::TypeBuilder<NewsPopup>& type);

 protected:
  void LoadData() override {}
};

class TutorialPopup : public Lumora::PopupManager::Popup {
 public:
  Engine::Ref<Engine::Label> _titleText;

  void AddCallback(std::function<void()> callback) { _confirmCallback = std::move(callback); }
  void OnConfirmClick();

  static void Describe(Engine::TypeBuilder<TutorialPopup>& type);

 protected:
  void LoadData() override;

 private:
  std::function<void()> _confirmCallback;
};

}  // namespace Mirou
