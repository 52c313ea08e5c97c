/*
 * Locks the button at its owner's request and shows the time left. Two things run side by side for
 * CooldownValue seconds: a coroutine that unlocks the button, and a tween that drains the image
 * and refreshes the label. The tween only draws and leaves the interactable state alone.
 */
#include "framework/core/widgets/button_cooldown_image.h"

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wait.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/button_cooldown.h"

using namespace Engine;

namespace Lumora {

void ButtonCooldownImage::OnStart() {
  Button::OnStart();
  if (IsDelayInteractable) LockFor(DelayInteractableValue);
}

void ButtonCooldownImage::CooldownDelay() { SetInteractable(true); }

void ButtonCooldownImage::LockFor(float seconds) {
  SetInteractable(false);
  ButtonCooldownTimer::Start(*this, Unlock(this, seconds));
}

Routine ButtonCooldownImage::Unlock(ButtonCooldownImage* self, float seconds) {
  co_await WaitSeconds{seconds};
  self->CooldownDelay();
}

void ButtonCooldownImage::ShowCounter(bool shown) {
  if (CooldownImage) CooldownImage->Owner().SetActive(shown);
  if (CooldownText) CooldownText->Owner().SetActive(shown);
}

void ButtonCooldownImage::StartCooldown() {
  // Done before the image check, so a button without an image still locks and unlocks, just
  // without a counter.
  LockFor(CooldownValue);
  if (!CooldownImage) return;
  Image* image = CooldownImage.Get();
  image->SetFillAmount(1);
  // The linear ease keeps the fill proportional to the time left, which the label's sum below
  // relies on.
  Tweens::Fill([image] { return image->fillAmount(); },
               [image](float f) { image->SetFillAmount(f); }, 0, CooldownValue)
      .SetEase(Ease::Linear)
      .SetTarget(TweenId(image))
      .SetLink(image->Owner())
      .OnStart([this] { ShowCounter(true); })
      .OnUpdate([this, image] {
        if (!CooldownText) return;
        // With a CooldownValue of 5, a fill of 0.52 is 2.6 seconds and shows 3; a fill of 0.08 is
        // 0.4 and shows 0.
        int left = Mathf::RoundToInt(image->fillAmount() * CooldownValue);
        CooldownText->SetText(Format("{0}", left));
      })
      .OnComplete([this] { ShowCounter(false); });
}

void ButtonCooldownImage::OnDestroy() {
  Button::OnDestroy();
  StopAllRoutines(*this);
  // The tween's callbacks hold this button and the image as plain pointers, so it is killed by the
  // id given in StartCooldown.
  if (CooldownImage) Tweens::Kill(TweenId(CooldownImage.Get()));
}

void ButtonCooldownImage::Describe(TypeBuilder<ButtonCooldownImage>& type) {
  type.Name("ButtonCooldownImage")
      .Base<Button>()
      .Constructor<>()
      .Field("CooldownImage", &ButtonCooldownImage::CooldownImage)
      .Field("CooldownText", &ButtonCooldownImage::CooldownText)
      .Field("CooldownValue", &ButtonCooldownImage::CooldownValue)
      .Field("DelayInteractableValue", &ButtonCooldownImage::DelayInteractableValue)
      .Field("IsDelayInteractable", &ButtonCooldownImage::IsDelayInteractable)
      .Method("StartCooldown", &ButtonCooldownImage::StartCooldown)
      .Method("CooldownDelay", &ButtonCooldownImage::CooldownDelay);
}

}  // namespace Lumora
