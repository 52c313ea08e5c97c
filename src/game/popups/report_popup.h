#pragma once
// The daily report of the latest business day: how it ended, three feedback lines, the average
// stars as a row of fillable stars and four sliding figures with up or down markers against the
// day before. At the day's end it plays its full entrance and its close returns the game home;
// opened from the home screen it only shows.

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/task.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Image;
class Label;
class SceneObject;
class Transform;
struct Sprite;
}  // namespace Engine
namespace Lumora {
class SlidingValue;
}  // namespace Lumora

namespace Mirou {

class ReportController;

struct ReportPopupConfig {
  std::shared_ptr<Mirou::ReportController> ReportController;
  bool IsEndgame = false;  // opened at the day's end rather than from home

  static void Describe(Engine::TypeBuilder<ReportPopupConfig>& type);
};

class ReportPopup : public Lumora::PopupManager::Popup {
 public:
  std::vector<Engine::Ref<Engine::Image>> StarRateImages;
  Engine::Ref<Engine::Label> StarRateTxt;
  // [0] the value rose, [1] it fell, [2] neutral.
  std::vector<Engine::Color> StatusColor;
  Engine::Ref<Lumora::SlidingValue> CupSalesTxt;
  Engine::Ref<Lumora::SlidingValue> IncomeTxt;
  Engine::Ref<Lumora::SlidingValue> TotalCostTxt;
  Engine::Ref<Lumora::SlidingValue> ProfitTxt;
  Engine::Ref<Engine::Label> DailyResultTxt;
  Engine::Ref<Engine::Image> CupSalesIcon;
  Engine::Ref<Engine::Image> IncomeIcon;
  Engine::Ref<Engine::Image> TotalCostIcon;
  Engine::Ref<Engine::Image> ProfitIcon;
  Engine::Ref<Engine::SceneObject> CustomerFeedbacks;
  Engine::Ref<Engine::Label> CustomerFeedbackTxt_0;
  Engine::Ref<Engine::Label> CustomerFeedbackTxt_1;
  Engine::Ref<Engine::Label> CustomerFeedbackTxt_2;
  // [0] up marker, [1] down marker.
  std::vector<std::shared_ptr<Engine::Sprite>> StatusIcon;
  Engine::Ref<Engine::Transform> _container;
  Engine::Ref<Engine::SceneObject> _claimX2Btn;

  // The day's income once more through a rewarded ad; the popup closes at once.
  void ClaimX2();
  void CloseWithSound();
  bool EnableClosed() const { return _enableClosed; }

  static void Describe(Engine::TypeBuilder<ReportPopup>& type);

 protected:
  void LoadData() override;

 private:
  Engine::Task<> OpeningTask(std::uint64_t showing);
  void ShowFeedback();
  void ShowInfo();
  void SetTextResult(Lumora::SlidingValue* text, Engine::Image* icon, double current,
                     double previous, bool hasPrevious);
  void SetProfitResult(Lumora::SlidingValue* text, Engine::Image* icon, double income, double cost,
                       bool hasPrevious);
  void Mark(Lumora::SlidingValue* text, Engine::Image* icon, bool rose);
  Engine::Task<> ShowStarRate(bool animation);

  std::shared_ptr<Mirou::ReportController> _reportController;
  std::shared_ptr<ReportPopupConfig> config;
  bool _enableClosed = false;
  // Counts the showings, so that an old opening sequence stops when the popup is shown again.
  std::uint64_t _showing = 0;
};

}  // namespace Mirou
