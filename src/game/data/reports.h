#pragma once
// The daily reports: one record for every finished business day of the current map, kept in a
// saved list. The list gives the day number, feeds the next days' crowd and the star goal, and
// decides when the map's target recipe is drawn again.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/data/composed_so.h"

namespace Mirou {

// Stored whole in the save file with its fields by name; the field order is the file's.
struct LevelReportDetail {
  virtual ~LevelReportDetail() = default;

  std::string EndWith;  // localization key of how the day ended, or empty
  float RatioPrice = 0;
  int CupSales = 0;
  double Income = 0;
  int IncomeFromCup = 0;
  double IncomeFromTip = 0;
  double IncomeFromExtra = 0;
  double IncomeFromDelivery = 0;
  int TotalCustomers = 0;
  int CustomersLeft = 0;
  int Retocks = 0;
  double TotalCost = 0;
  double Profit = 0;
  double AvgStars = 0;

  static void Describe(Engine::TypeBuilder<LevelReportDetail>& type);
};

using LevelReportList = std::vector<std::shared_ptr<LevelReportDetail>>;

class LevelReportCSO : public Lumora::Composition::ComposedSO {
 public:
  void AddReport(std::shared_ptr<LevelReportDetail> report);
  int CurrentDay() const { return static_cast<int>(_reportDetails->size()) + 1; }
  std::shared_ptr<LevelReportDetail> GetCurrentReport() const;
  std::shared_ptr<LevelReportDetail> GetPreviousReport() const;
  // Mean stars of the last five days (of all, with fewer); 0 with none.
  double TotalAvgStar() const;
  // The number of days stored is a multiple of the re-draw period (an empty list too).
  bool CanResetFormula() const;
  bool IsChangeFormulas() const { return CurrentDay() >= 2 && CanResetFormula(); }
  void ClearReport();
  const LevelReportList& Reports() const { return *_reportDetails; }
  int ResetLevel() const { return _resetLevel; }

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<LevelReportCSO>& type);

 protected:
  // Shared with the save tree, which so sees every appended record at once.
  std::shared_ptr<LevelReportList> _reportDetails = std::make_shared<LevelReportList>();
  int _resetLevel = 15;  // drawn anew at every start, never saved

 private:
  void DrawResetLevel();
};

}  // namespace Mirou
