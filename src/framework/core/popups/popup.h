#pragma once
// The base of every popup: a panel over a dimmed full-screen background that enters and leaves
// with one of the show modes, on unscaled time so that it still animates while the game is held.
// A popup receives one data object and fills itself from it in LoadData.

#include <any>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "framework/core/popups/popup_show_mode.h"

namespace Engine {
class Image;
class RectTransform;
class CanvasGroup;
}  // namespace Engine

namespace Lumora::PopupManager {

class Popup : public Engine::Component {
 public:
  static constexpr float ANIM_TIME = 0.3f;

  PopupShowMode ShowMode = PopupShowMode::ScaleUp;

  Engine::Event<> OnShowCompleteAction;
  Engine::Event<> OnHideCompleteAction;
  Engine::Event<> OnShowStartAction;
  Engine::Event<> OnHideStartAction;

  const std::any& Data() const { return _data; }

  // Keeps the data and locks the panel; showing and loading come later.
  virtual void InitPopup(std::any data);
  // Starts the show animation and fills the popup (LoadData) before returning.
  virtual void ShowPopup();
  // Starts the hide animation; the object is deactivated when it ends.
  virtual void HidePopup();
  // Hides, then has the popup manager destroy and forget this instance, so that the next show of
  // T makes a new one from the template.
  template <class T>
  void HideDestroyPopup() {
    HidePopup();
    ReleaseFromManager();
  }

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<Popup>& type);

 protected:
  virtual void OnShowComplete();
  virtual void OnHideComplete();
  virtual void LoadData() = 0;

  Engine::Ref<Engine::Image> _transBG;
  Engine::Ref<Engine::RectTransform> _popupRect;
  Engine::Ref<Engine::CanvasGroup> _popupCanvasGroup;
  Engine::Sequence _showSequence;
  Engine::Sequence _hideSequence;
  std::any _data;
  float _transBgAlpha = 1.0f;

 private:
  // Finds the parts on first use too, since an instance may be made inactive and shown before
  // its creation moment has come.
  void LookUpParts();
  // Stops whatever animation is running, so that an old hide cannot close a reopened popup.
  void StopAnimations();
  void JoinShow(Engine::Sequence& sequence);
  void JoinHide(Engine::Sequence& sequence);
  void ReleaseFromManager();
  void SetBackgroundAlpha(float alpha);

  bool _partsFound = false;
  Engine::Tween _backgroundFade;
};

}  // namespace Lumora::PopupManager
