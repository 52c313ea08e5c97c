/*
 * Drives a popup through its show and hide cycle. InitPopup stores the data and locks input,
 * ShowPopup starts a background fade beside a panel sequence and then loads the content, and
 * HidePopup runs the same pair in the other direction. Only the panel sequence carries a
 * completion callback, so it alone decides when input opens or the object is deactivated. Show and
 * hide share the tween handles, and each kills what is running before it starts its own.
 */
#include "framework/core/popups/popup.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/popups/popup_manager.h"

namespace Lumora::PopupManager {

using namespace Engine;

void Popup::OnCreate() { LookUpParts(); }

// The tween callbacks capture `this`, so they must not outlive the component.
void Popup::OnDestroy() { StopAnimations(); }

void Popup::LookUpParts() {
  if (_partsFound) return;
  // Set before the search, so a part that is absent now stays null and is not looked for again.
  _partsFound = true;
  _transBG = Owner().GetComponent<Image>();
  Transform& own = GetTransform();
  if (own.childCount() > 0) _popupRect = own.GetChild(0).Owner().GetComponent<RectTransform>();
  _popupCanvasGroup = Owner().GetComponent<CanvasGroup>();
  // Read once, before any fade has touched the image. Reading it on every show could pick up a
  // half-faded value, and the background would then grow fainter with each reopening.
  if (_transBG) _transBgAlpha = _transBG->color.a;
}

void Popup::InitPopup(std::any data) {
  LookUpParts();
  _data = std::move(data);
  // OnShowComplete lifts this lock. A show cut short by HidePopup has its sequence killed, so its
  // panel stays locked.
  if (_popupCanvasGroup) _popupCanvasGroup->SetInteractable(false);
}

void Popup::StopAnimations() {
  _showSequence.Kill();
  _hideSequence.Kill();
  _backgroundFade.Kill();
}

void Popup::SetBackgroundAlpha(float alpha) {
  if (!_transBG) return;
  Color c = _transBG->color;
  c.a = alpha;
  _transBG->color = c;
}

void Popup::ShowPopup() {
  LookUpParts();
  StopAnimations();
  // Listeners run before the object is activated and before LoadData has filled it.
  OnShowStartAction.Invoke();
  GetTransform().SetAsLastSibling();
  Owner().SetActive(true);
  // The background image is required here: a popup without one is a broken template.
  if (!_transBG) throw std::logic_error("a popup needs a background image on its own object");
  _transBG->Owner().SetActive(true);
  SetBackgroundAlpha(0);
  _backgroundFade =
      Tweens::Float(0, _transBgAlpha, ANIM_TIME, [this](float a) { SetBackgroundAlpha(a); })
          .SetUpdate(true)
          .SetLink(Owner());
  _showSequence = Tweens::NewSequence();
  JoinShow(_showSequence);
  _showSequence.SetUpdate(true).SetLink(Owner()).OnComplete([this] { OnShowComplete(); });
  LoadData();
}

// Puts the panel at its start pose at once and joins the tween that brings it to rest. Without a
// panel nothing is joined, and the sequence stays empty.
void Popup::JoinShow(Sequence& sequence) {
  if (!_popupRect) return;
  RectTransform& panel = *_popupRect;
  Transform& t = panel.Owner().GetTransform();
  Rect r = panel.rect();
  Vector3 p = t.localPosition();
  switch (ShowMode) {
    case PopupShowMode::None:
      t.SetLocalScale(Vector3::one);
      t.SetLocalPosition(Vector3::zero);
      break;
    case PopupShowMode::ScaleUp:
      t.SetLocalScale(Vector3::zero);
      sequence.Join(Tweens::Scale(t, 1.0f, ANIM_TIME));
      break;
    case PopupShowMode::FlyRight:
    case PopupShowMode::FlyLeft:
      // The name gives the direction of travel, not the side of origin: a panel 800 wide starts at
      // x = -800 for FlyRight and at 800 for FlyLeft, and both end at 0.
      t.SetLocalPosition(
          Vector3(ShowMode == PopupShowMode::FlyRight ? -r.width : r.width, p.y, p.z));
      sequence.Join(Tweens::LocalMoveX(t, 0, ANIM_TIME));
      break;
    case PopupShowMode::BlackOut: {
      if (!_popupCanvasGroup) break;
      CanvasGroup* group = _popupCanvasGroup.Get();
      group->alpha = 0;
      sequence.Join(Tweens::Float(0, 1, ANIM_TIME / 2, [group](float a) { group->alpha = a; }));
      break;
    }
    case PopupShowMode::FlyBot:
    case PopupShowMode::FlyTop:
      t.SetLocalPosition(
          Vector3(p.x, ShowMode == PopupShowMode::FlyBot ? -r.height : r.height, p.z));
      sequence.Join(Tweens::LocalMoveY(t, 0, ANIM_TIME));
      break;
  }
}

void Popup::OnShowComplete() {
  OnShowCompleteAction.Invoke();
  if (_popupCanvasGroup) _popupCanvasGroup->SetInteractable(true);
}

void Popup::HidePopup() {
  LookUpParts();
  StopAnimations();
  OnHideStartAction.Invoke();
  if (_popupCanvasGroup) _popupCanvasGroup->SetInteractable(false);
  if (_transBG) {
    _transBG->Owner().SetActive(true);
    // Starts from the full dimming even if a show was interrupted halfway, so the fade always
    // covers the same range. It takes 0.15 s, half of ANIM_TIME, and may end before the panel
    // does.
    SetBackgroundAlpha(_transBgAlpha);
    _backgroundFade =
        Tweens::Float(_transBgAlpha, 0, ANIM_TIME / 2, [this](float a) { SetBackgroundAlpha(a); })
            .SetUpdate(true)
            .SetLink(Owner());
  }
  _hideSequence = Tweens::NewSequence();
  JoinHide(_hideSequence);
  _hideSequence.SetUpdate(true).SetLink(Owner()).OnComplete([this] { OnHideComplete(); });
}

// Mirrors JoinShow: the panel leaves by the side it came from, so FlyRight goes from 0 back to
// -width. Scale and position are first set to the resting pose, which makes an interrupted show
// jump there.
void Popup::JoinHide(Sequence& sequence) {
  if (!_popupRect) return;
  Transform& t = _popupRect->Owner().GetTransform();
  Rect r = _popupRect->rect();
  Vector3 p = t.localPosition();
  switch (ShowMode) {
    case PopupShowMode::None:
      break;
    case PopupShowMode::ScaleUp:
      t.SetLocalScale(Vector3::one);
      sequence.Join(Tweens::Scale(t, 0.0f, ANIM_TIME));
      break;
    case PopupShowMode::FlyRight:
    case PopupShowMode::FlyLeft:
      t.SetLocalPosition(Vector3(0, p.y, p.z));
      sequence.Join(Tweens::LocalMoveX(t, ShowMode == PopupShowMode::FlyRight ? -r.width : r.width,
                                       ANIM_TIME));
      break;
    case PopupShowMode::BlackOut: {
      if (!_popupCanvasGroup) break;
      CanvasGroup* group = _popupCanvasGroup.Get();
      // Unlike the other modes, this one continues from the current value: a show stopped at 0.4
      // fades from 0.4 to 0.
      sequence.Join(
          Tweens::Float(group->alpha, 0, ANIM_TIME / 2, [group](float a) { group->alpha = a; }));
      break;
    }
    case PopupShowMode::FlyBot:
    case PopupShowMode::FlyTop:
      t.SetLocalPosition(Vector3(p.x, 0, p.z));
      sequence.Join(Tweens::LocalMoveY(t, ShowMode == PopupShowMode::FlyBot ? -r.height : r.height,
                                       ANIM_TIME));
      break;
  }
}

void Popup::OnHideComplete() {
  // Must come before the event. A listener may show this same instance again, as the manager does
  // when one popup is queued twice, and a later deactivation would close it.
  Owner().SetActive(false);
  OnHideCompleteAction.Invoke();
}

void Popup::ReleaseFromManager() {
  if (PopupManager* manager = PopupManager::Current()) manager->Release(*this);
}

void Popup::Describe(TypeBuilder<Popup>& type) {
  type.Base<Component>()
      .Abstract()
      .Field("ShowMode", &Popup::ShowMode)
      .Event("OnShowCompleteAction", &Popup::OnShowCompleteAction)
      .Event("OnHideCompleteAction", &Popup::OnHideCompleteAction)
      .Event("OnShowStartAction", &Popup::OnShowStartAction)
      .Event("OnHideStartAction", &Popup::OnHideStartAction)
      .Method("ShowPopup", &Popup::ShowPopup)
      .Method("HidePopup", &Popup::HidePopup);
}

}  // namespace Lumora::PopupManager
