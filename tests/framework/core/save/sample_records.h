#pragma once
// Stand-ins for the game's saved records and enums, under the class names the save file uses,
// and a dump of a save tree in the form of the fixture's listing (every-kind.txt).

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/save/persistent_data.h"

namespace SaveSample {

enum class CountryCode { en, vi, ko, ja, tw, it, pt, th, es, ar };
enum class StaffType { Shopkeeper, Barista, Marketing };

struct LevelReportDetail {
  virtual ~LevelReportDetail() = default;
  std::string EndWith;
  float RatioPrice = 0;
  int CupSales = 0;
  double Income = 0;
  int IncomeFromCup = 0;
  double IncomeFromTip = 0, IncomeFromExtra = 0, IncomeFromDelivery = 0;
  int TotalCustomers = 0, CustomersLeft = 0, Retocks = 0;
  double TotalCost = 0, Profit = 0, AvgStars = 0;
  static void Describe(Engine::TypeBuilder<LevelReportDetail>& type);
};

// A value pair that the runtime's library names, held inside a record.
struct StaffInfo {
  float Item1 = 0;
  double Item2 = 0;
  static void Describe(Engine::TypeBuilder<StaffInfo>& type);
};

struct ActiveStaff {
  virtual ~ActiveStaff() = default;
  int Avatar = 0, ActiveDay = 0, StaffStar = 0;
  SaveSample::StaffType staffType = SaveSample::StaffType::Shopkeeper;
  SaveSample::StaffInfo staffInfo;
  static void Describe(Engine::TypeBuilder<ActiveStaff>& type);
};

using Reports = std::vector<std::shared_ptr<LevelReportDetail>>;

// Describes the stand-ins and lists them as save types (after a SaveTypes reset).
void RegisterSaveTypes();

// One line a value, keys of nodes in text order, records' fields in their own order:
// "root/a/b = Int32 2".
std::string Dump(const Lumora::Core::Data::PersistentData& root);

// The bytes of a file of the tests' data folder.
std::string ReadData(std::string_view name);

}  // namespace SaveSample
