/*
 * Keeps the finished days of the current map as a growing list of reports, oldest first, and
 * answers questions about its end. AddReport appends a day, the getters read the last one or two,
 * and TotalAvgStar averages a short window. The list length doubles as the day counter, so
 * clearing the list also restarts the days and draws a new recipe period. WakeUp has to run the
 * base class first and then leaves an empty list, which LoadPersistentData replaces with the saved
 * one.
 */
#include "game/data/reports.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"

namespace Mirou {

void LevelReportDetail::Describe(Engine::TypeBuilder<LevelReportDetail>& type) {
  using R = LevelReportDetail;
  // The strings are the names of the saved fields, so changing one cuts existing saves off from
  // that value.
  type.Constructor<>()
      .Field("EndWith", &R::EndWith)
      .Field("RatioPrice", &R::RatioPrice)
      .Field("CupSales", &R::CupSales)
      .Field("Income", &R::Income)
      .Field("IncomeFromCup", &R::IncomeFromCup)
      .Field("IncomeFromTip", &R::IncomeFromTip)
      .Field("IncomeFromExtra", &R::IncomeFromExtra)
      .Field("IncomeFromDelivery", &R::IncomeFromDelivery)
      .Field("TotalCustomers", &R::TotalCustomers)
      .Field("CustomersLeft", &R::CustomersLeft)
      .Field("Retocks", &R::Retocks)
      .Field("TotalCost", &R::TotalCost)
      .Field("Profit", &R::Profit)
      .Field("AvgStars", &R::AvgStars);
}

// The report must not be null, since TotalAvgStar reads through the entries without a check.
void LevelReportCSO::AddReport(std::shared_ptr<LevelReportDetail> report) {
  _reportDetails->push_back(std::move(report));
}

std::shared_ptr<LevelReportDetail> LevelReportCSO::GetCurrentReport() const {
  return _reportDetails->empty() ? nullptr : _reportDetails->back();
}

// With three reports this returns index 1, the day before the latest; a single report has no
// predecessor and gives null.
std::shared_ptr<LevelReportDetail> LevelReportCSO::GetPreviousReport() const {
  const std::size_t n = _reportDetails->size();
  return n < 2 ? nullptr : (*_reportDetails)[n - 2];
}

double LevelReportCSO::TotalAvgStar() const {
  const std::size_t n = _reportDetails->size();
  if (n == 0) return 0;
  // With seven reports the window starts at index 2 and the sum is divided by 5; with three it
  // starts at 0 and is divided by 3.
  const std::size_t from = n > 5 ? n - 5 : 0;
  double sum = 0;
  for (std::size_t i = from; i < n; ++i) sum += (*_reportDetails)[i]->AvgStars;
  return sum / static_cast<double>(n - from);
}

// The zero test comes first because a remainder by zero is undefined. With a period of 15 this
// holds at 0, 15 and 30 reports; IsChangeFormulas rules out the 0.
bool LevelReportCSO::CanResetFormula() const {
  return _resetLevel != 0 && static_cast<int>(_reportDetails->size()) % _resetLevel == 0;
}

void LevelReportCSO::ClearReport() {
  // Emptied in place, so whoever shares the list sees it empty too.
  _reportDetails->clear();
  DrawResetLevel();
}

void LevelReportCSO::DrawResetLevel() { _resetLevel = Engine::Random::Range(15, 20); }

void LevelReportCSO::WakeUp() {
  ComposedSO::WakeUp();
  _reportDetails = std::make_shared<LevelReportList>();
  DrawResetLevel();
}

void LevelReportCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("Reports", _reportDetails);
}

void LevelReportCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  auto stored = data.Get<std::shared_ptr<LevelReportList>>("Reports", nullptr);
  _reportDetails = stored ? stored : std::make_shared<LevelReportList>();
  // A null entry cannot be read by anyone who asks for a day's figures.
  std::erase(*_reportDetails, nullptr);
}

void LevelReportCSO::Describe(Engine::TypeBuilder<LevelReportCSO>& type) {
  using R = LevelReportCSO;
  // Each Protected call applies to the field named just before it, so the pairs must be kept
  // together when fields are moved.
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("_reportDetails", &R::_reportDetails)
      .Protected()
      .Field("_resetLevel", &R::_resetLevel)
      .Protected()
      .Property("CurrentDay", &R::CurrentDay)
      .Property("CanResetFormula", &R::CanResetFormula)
      .Property("IsChangeFormulas", &R::IsChangeFormulas)
      .Method("AddReport", &R::AddReport)
      .Method("GetCurrentReport", &R::GetCurrentReport)
      .Method("GetPreviousReport", &R::GetPreviousReport)
      .Method("TotalAvgStar", &R::TotalAvgStar)
      .Method("ClearReport", &R::ClearReport);
}

}  // namespace Mirou
