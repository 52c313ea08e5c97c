/*
 * Shows and hides a popup by switching its root and easing its panel's scale over several frames.
 * Show and Hide set the shown flag at once and leave the rest to one animation routine, whose
 * completion calls the hooks and, for Hide, switches the root off. Both share a single routine
 * handle, so the newest request wins.
 */
#include "sdk/scenes/popup_base.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

using namespace Engine;

namespace Korvo {

namespace {

Routine ScaleRoutine(Ref<Transform> target, float from, float to, float duration, bool unscaled,
                     std::function<void()> onComplete) {
  float t = 0;
  while (t < duration) {
    t += unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // The clamp holds the last step at the end value when a frame overshoots. Halfway from 0.85 to
    // 1 the easing gives 0.75, so the scale is 0.9625.
    float s = from + (to - from) * PopupBase::EaseOutQuad(std::clamp(t / duration, 0.0f, 1.0f));
    // A missing target skips the scaling but not the wait, so the completion still runs.
    if (target) target->SetLocalScale(Vector3(s, s, s));
    co_await NextFrame{};
  }
  // Also covers a duration of zero, where the loop never runs.
  if (target) target->SetLocalScale(Vector3(to, to, to));
  if (onComplete) onComplete();
}

}  // namespace

void PopupBase::OnCreate() {
  if (root && root->Owner().ActiveSelf()) root->Owner().SetActive(false);
  SetPanelScale(hideEndScale);
  _isShown = false;
}

void PopupBase::SetRootActive(bool active) {
  if (root) root->Owner().SetActive(active);
}

void PopupBase::SetPanelScale(float scale) {
  if (popup) popup->SetLocalScale(Vector3(scale, scale, scale));
}

float PopupBase::PanelScale() const { return popup ? popup->localScale().x : 1.0f; }

void PopupBase::Show() {
  if (_isShown && !restartOnShow) return;
  _isShown = true;
  // Scaled before the root becomes active, so the panel does not appear at its old size.
  SetPanelScale(showStartScale);
  SetRootActive(true);
  StartAnim(popup, showStartScale, 1, animDuration, [this] { OnShown(); });
}

void PopupBase::Hide() {
  // The flag falls when hiding begins, so a second Hide during the animation does nothing.
  if (!_isShown) return;
  _isShown = false;
  // Starts from the present scale, so hiding a half-shown panel does not make it jump.
  StartAnim(popup, PanelScale(), hideEndScale, animDuration, [this] {
    OnHidden();
    SetRootActive(false);
  });
}

void PopupBase::ForceHideImmediate() {
  // Stopped first, or a pending completion could still call its hook after the popup is gone.
  _animRoutine.Stop();
  _isShown = false;
  SetPanelScale(hideEndScale);
  SetRootActive(false);
}

void PopupBase::StartAnim(Ref<Transform> target, float from, float to, float duration,
                          std::function<void()> onComplete) {
  // Stopping also drops the old completion: a Show during a Hide must not have its root switched
  // off by it.
  _animRoutine.Stop();
  _animRoutine = StartRoutine(*this, ScaleRoutine(std::move(target), from, to, duration,
                                                  useUnscaledTime, std::move(onComplete)));
}

// No constructor is described: this is a base for concrete popups.
void PopupBase::Describe(TypeBuilder<PopupBase>& type) {
  type.Base<Component>()
      .Field("root", &PopupBase::root)
      .Field("popup", &PopupBase::popup)
      .Field("animDuration", &PopupBase::animDuration)
      .Field("showStartScale", &PopupBase::showStartScale)
      .Field("hideEndScale", &PopupBase::hideEndScale)
      .Field("useUnscaledTime", &PopupBase::useUnscaledTime)
      .Field("restartOnShow", &PopupBase::restartOnShow)
      .Property("IsShown", &PopupBase::IsShown)
      .Method("Show", &PopupBase::Show)
      .Method("Hide", &PopupBase::Hide)
      .Method("ForceHideImmediate", &PopupBase::ForceHideImmediate);
}

}  // namespace Korvo
