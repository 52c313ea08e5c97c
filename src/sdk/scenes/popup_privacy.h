#pragma once
// The privacy-consent popup of the splash scene. It is switched off: it never needs to show,
// and a show runs its continuation at once. Its buttons still work when a build shows it.

#include <functional>
#include <string>

#include "sdk/scenes/popup_base.h"

namespace Engine {
class Button;
}

namespace Korvo {

class PopupPrivacy : public PopupBase {
 public:
  static constexpr const char* PREF_SHOW_PRIVACY = "show_privacy_popup";

  Engine::Ref<Engine::Button> btnContinue, btnOpenPrivacy;
  std::string privacyUrlPellwyn, privacyUrlVesk;  // each studio's "/privacy-policy/" page
  std::function<void()> actionContinue;

  bool CheckNeedShow() const { return false; }
  // Stores the continuation and runs it at once; the popup itself does not show.
  void Show(std::function<void()> continuation);
  using PopupBase::Show;

  void OnCreate() override;

  static void Describe(Engine::TypeBuilder<PopupPrivacy>& type);

 private:
  void OpenPrivacy();
  void Continue();
};

}  // namespace Korvo
