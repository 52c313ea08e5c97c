/*
 * Asks for a star rating and opens the store page for a top one. ShowRate is the gate: it checks
 * the stored rating flag and the time of the last request, then raises isShowRating and shows the
 * single instance. OnHidden lowers that flag, so no new request starts before the hide. A tap on a
 * star paints the row, records a top rating and starts the delayed hide.
 */
#include "sdk/scenes/popup_rating.h"

#include <algorithm>

#include "engine/base/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/app_utils.h"
#include "sdk/services/device_services.h"

using namespace Engine;

namespace Korvo {

namespace {

Ref<PopupRating> s_instance;

Routine HideAfter(PopupRating* self, float seconds) {
  co_await WaitRealSeconds(seconds);
  self->Hide();
}

}  // namespace

bool PopupRating::isShowRating = false;

PopupRating* PopupRating::INSTANCE() { return s_instance.Get(); }

void PopupRating::OnCreate() {
  // A duplicate leaves before it hooks up its buttons or touches s_instance.
  if (s_instance && s_instance.Get() != this) {
    Destroy(&Owner());
    return;
  }
  s_instance = this;
  SceneManager::DontDestroyOnLoad(Owner());
  // The button at index 0 reports star 1. Null entries are skipped without shifting the numbers of
  // the others.
  for (std::size_t i = 0; i < listBtnStar.size(); ++i)
    if (Button* button = listBtnStar[i].Get())
      button->onClick.Add([this, i] { OnClickStar(int(i) + 1); }, this, i);
  ApplyStars(0);
}

void PopupRating::OnDestroy() {
  if (s_instance.Raw() == this) s_instance = nullptr;
}

void PopupRating::ApplyStars(int countOn) {
  for (std::size_t i = 0; i < listImgStar.size(); ++i)
    if (Image* image = listImgStar[i].Get()) image->sprite = int(i) < countOn ? starOn : starOff;
}

void PopupRating::OnShown() { ApplyStars(0); }
void PopupRating::OnHidden() { isShowRating = false; }

void PopupRating::OnClickStar(int star) {
  if (listImgStar.empty()) return;
  int count = int(listImgStar.size());
  // The top rating is the number of star images: with five, a tap of 5 or 7 ends as 5 and can open
  // the store, while 3 only paints three stars.
  star = std::clamp(star, 0, count);
  ApplyStars(star);
  if (star == count && !urlGameBase.empty()) {
    Preferences::SetInt(PREF_RATED, 1);
    DeviceServices::OpenUrl(urlGameBase + AppUtils::Identifier());
  }
  // A second tap replaces the running delay, so the hide is timed from the last tap.
  _hideRoutine.Stop();
  _hideRoutine = StartRoutine(*this, HideAfter(this, std::max(0.0f, hideDelayAfterClick)));
}

void PopupRating::ShowRate() {
  if (Preferences::GetInt(PREF_RATED) != 0 || isShowRating) return;
  int now = int(AppUtils::CurrentTimeSeconds());
  int last = Preferences::GetInt(PrefLastShowKey);
  PopupRating* popup = INSTANCE();
  int interval = popup ? std::max(0, popup->minShowIntervalSeconds) : 300;
  // A last of 0 counts as never shown. With last 1000 and interval 300, a now of 1200 returns and
  // 1300 goes on.
  if (last > 0 && now - last < interval) return;
  // Without a popup to show, nothing is counted as shown.
  if (!popup) return;
  isShowRating = true;
  Preferences::SetInt(PrefLastShowKey, now);
  (void)Preferences::Save();
  popup->Show();
}

void PopupRating::Reset() {
  isShowRating = false;
  s_instance = nullptr;
}

void PopupRating::Describe(TypeBuilder<PopupRating>& type) {
  type.Base<PopupBase>()
      .Constructor<>()
      .Field("listBtnStar", &PopupRating::listBtnStar)
      .Field("listImgStar", &PopupRating::listImgStar)
      .Field("starOn", &PopupRating::starOn)
      .Field("starOff", &PopupRating::starOff)
      .Field("hideDelayAfterClick", &PopupRating::hideDelayAfterClick)
      .Field("minShowIntervalSeconds", &PopupRating::minShowIntervalSeconds)
      .Field("urlGameBase", &PopupRating::urlGameBase)
      .Method("OnClickStar", &PopupRating::OnClickStar)
      .Method("ShowRate", &PopupRating::ShowRate);
}

}  // namespace Korvo
