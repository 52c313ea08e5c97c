#pragma once
// The five-star rating request: a player who gives five stars goes to the app's store page and
// is never asked again; otherwise it asks at most once every few minutes of wall-clock time.

#include <memory>
#include <string>
#include <vector>

#include "sdk/scenes/popup_base.h"

namespace Engine {
class Button;
class Image;
struct Sprite;
}  // namespace Engine

namespace Korvo {

class PopupRating : public PopupBase {
 public:
  static constexpr const char* PrefLastShowKey = "pref_rating_last_show";
  static constexpr const char* PREF_RATED = "hasRated5Star";

  static PopupRating* INSTANCE();
  static bool isShowRating;

  std::vector<Engine::Ref<Engine::Button>> listBtnStar;
  std::vector<Engine::Ref<Engine::Image>> listImgStar;
  std::shared_ptr<Engine::Sprite> starOn, starOff;
  float hideDelayAfterClick = 0.6f;
  int minShowIntervalSeconds = 300;
  std::string urlGameBase;  // the store's details page, ending in "id="

  // Shows the request unless five stars were given, one is showing, or the last one was shown
  // less than the interval ago. Without an instance nothing shows.
  static void ShowRate();
  void OnClickStar(int star);
  void ApplyStars(int countOn);

  void OnShown() override;
  void OnHidden() override;
  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<PopupRating>& type);
  static void Reset();

 private:
  Engine::RoutineHandle _hideRoutine;
};

}  // namespace Korvo
