#pragma once
// The in-day HUD: the day's running figures (cups sold, income, queue, angry leavers), the day
// bar whose icon turns late in the day, the end-day button and the delivery button with its own
// progress. IngameUIView drives it from the day's events and resets the day's counters.

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/cancellation.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/tween/tween.h"
#include "framework/core/views/typed_view.h"
#include "game/day/end_level_type.h"
#include "game/day/report_controller.h"

namespace Engine {
class Button;
class Image;
class Label;
class Slider;
class Transform;
struct Sprite;
}  // namespace Engine

namespace Mirou {

class IngameUIPanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Label> SaleTxt;
  Engine::Ref<Engine::Label> TotalIncomeTxt;
  Engine::Ref<Engine::Label> QueueTxt;
  Engine::Ref<Engine::Label> LeftTxt;
  Engine::Ref<Engine::Slider> DailyFillImg;
  Engine::Ref<Engine::Button> EndDayBtn;
  Engine::Ref<Engine::Image> _dayIcon;
  // [0] up to 70 % of the day, [1] after.
  std::vector<std::shared_ptr<Engine::Sprite>> _dayStatus;
  Engine::Ref<Engine::Button> DeliveryBtn;
  Engine::Ref<Engine::Label> _deliveryTxt;
  Engine::Ref<Engine::Image> _deliveryFill;
  Engine::Ref<Engine::Transform> _deliveryIcon;
  Engine::Tween deliveryTween;

  void SetSaleText(int value);
  void SetTotalIncomeText(int value);
  void SetQueueText(int value);
  void SetLeftText(int value);
  void StartDailyFill(float duration);
  // Usable again with true; with false the icon wobbles while the order runs.
  void EnableDeliveryBtn(bool enable);
  void SetDelivery(int current, int quantity);

  static void Describe(Engine::TypeBuilder<IngameUIPanelConfig>& type);
};

class IngameUIView : public Lumora::View<ReportController> {
 public:
  Engine::Ref<IngameUIPanelConfig> _ingameUIPanelConfig;

  Engine::Button* _deliveryBtn() const;
  Engine::Button* _endDayBtn() const;

  void OnEndDayBtnClick();
  void OnDeliveryBtnClick();
  void Data_OnCustomerJoinQueue(int value);
  void Data_OnCustomerLeftQueue();
  void Data_OnFinishOrder();
  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType type);
  void Data_OnBackToHome();

  static void Describe(Engine::TypeBuilder<IngameUIView>& type);

 protected:
  void OnSetup() override;

 private:
  // The warning sounds 3 s before the countdown ends, unless the day is over by then.
  Engine::Task<> TimeOutTask(float duration, Engine::CancellationToken token);
  Engine::Task<> HideTask();
  void ShowPanel(bool show);

  Engine::CancellationSource spawnToken;
};

}  // namespace Mirou
