#pragma once
// The counters of the running business day (income by source, cups sold, customers who left,
// the queue) and the customers' feedback, turned at the day's end into one saved daily report.
// ReportControllerView closes each day: the report, the payout, the debt and, 6 s later, the
// report popup.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/data/level_utils.h"
#include "game/day/end_level_type.h"

namespace Engine {
class SceneObject;
}

namespace Mirou {

class LevelController;
class BusinessController;

using CustomerFeedbackList = std::vector<CustomerFeedback>;

class ReportController {
 public:
  explicit ReportController(Mirou::LevelController& levelController)
      : _levelController(&levelController) {}

  // A new list at every day start; none before the first.
  std::shared_ptr<CustomerFeedbackList> CustomerFeedbacks;
  int TotalIncome = 0;  // every source included
  int TotalIncomeFromCup = 0;
  int TotalIncomeFromExtra = 0;
  int TotalIncomeFromTip = 0;
  int TotalIncomeFromDelivery = 0;
  int TotalLeft = 0;
  int CupSales = 0;
  int TotalQueue = 0;
  std::string EndWith;
  Mirou::EndLevelType EndLevelType = Mirou::EndLevelType::OutOfIngredients;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  Mirou::BusinessController& BusinessController() const;
  int RuntimeTotalCustomers() const;
  double AverageStar() const;

  void StartNewDay();
  void AddIncome();
  void AddIncomeFromExtra(int value);
  void AddIncomeFromTip(int tipMoney);
  void AddIncomeFromDelivery(int value);
  void AddCupSales() { ++CupSales; }
  void AddCustomerLeft() { ++TotalLeft; }
  void SetQueue(int value) { TotalQueue = value; }
  void SetFeedback(std::shared_ptr<CustomerFeedbackList> list) {
    CustomerFeedbacks = std::move(list);
  }
  void AddFeedback(const CustomerFeedback& feedback);
  void AddDailyReport(Mirou::EndLevelType endLevelType);

  static void Describe(Engine::TypeBuilder<ReportController>& type);

 private:
  Mirou::LevelController* _levelController;
};

class ReportControllerView : public Lumora::View<ReportController> {
 public:
  std::shared_ptr<CustomerFeedbackList> _customerFeedbacks;
  // Shown while the day's ending message is up.
  Engine::Ref<Engine::SceneObject> _backPanel;

  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType endLevelType);

  static void Describe(Engine::TypeBuilder<ReportControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  // Runs to its end whatever happens meanwhile.
  Engine::Task<> ReportTask();
};

}  // namespace Mirou
