/*
 * Holds the data types of the import and declares the functions that run it. Each row struct
 * passes itself to SheetTable as a template argument, which gives it a static table of its own,
 * apart from the plain columns that each row object stores. KeyOf tells the import which column
 * identifies a row. Rows travel from the lists of SerializableSet through
 * Deserializer::Deserialize into those tables, and are then read with the Get of the row class.
 * Until that call the tables are empty.
 */
#pragma once
// One row class per sheet of the balancing spreadsheet, each with its lookup table keyed by the
// sheet's first column, and the asset that holds the rows of sixteen sheets for the import.

#include <string>
#include <vector>

#include "engine/scene/data_asset.h"
#include "game/data/sheets/sheet_table.h"

namespace Mirou {

struct CelebsDataSheet : SheetTable<CelebsDataSheet, std::string> {
  std::string name;
  int levelUnlocked = 0;
  float Percent = 0;
  // Returns a reference into the row, not a copy, so it is valid only as long as the row is.
  static const std::string& KeyOf(const CelebsDataSheet& row) { return row.name; }
  static void Describe(Engine::TypeBuilder<CelebsDataSheet>& type);
};

// Two rows with the same straw cannot both be imported, even if their cup and lid differ.
struct CupDecoDataSheet : SheetTable<CupDecoDataSheet, std::string> {
  std::string straw;
  std::string cup;
  std::string lid;
  static const std::string& KeyOf(const CupDecoDataSheet& row) { return row.straw; }
  static void Describe(Engine::TypeBuilder<CupDecoDataSheet>& type);
};

struct DailyProgressionDataSheet : SheetTable<DailyProgressionDataSheet, float> {
  float dailyTime = 0;
  float produceTime = 0;
  float waitTime = 0;
  // A float key is found by its exact value. A time reached by arithmetic can differ in its last
  // bit and miss the row, so look up with the value as it was read.
  static const float& KeyOf(const DailyProgressionDataSheet& row) { return row.dailyTime; }
  static void Describe(Engine::TypeBuilder<DailyProgressionDataSheet>& type);
};

struct DeliveryDataSheet : SheetTable<DeliveryDataSheet, int> {
  int deliveryId = 0;
  int min = 0;
  int max = 0;
  static const int& KeyOf(const DeliveryDataSheet& row) { return row.deliveryId; }
  static void Describe(Engine::TypeBuilder<DeliveryDataSheet>& type);
};

// Has a table like the others but no list in SerializableSet, so it stays empty until something
// calls its SetDictionary directly.
struct FeedbackDataSheet : SheetTable<FeedbackDataSheet, std::string> {
  std::string feedBack;
  int min = 0;
  int max = 0;
  static const std::string& KeyOf(const FeedbackDataSheet& row) { return row.feedBack; }
  static void Describe(Engine::TypeBuilder<FeedbackDataSheet>& type);
};

// The lookup goes by feedBack; description is carried along and may repeat between rows.
struct FeedbackPriceDataSheet : SheetTable<FeedbackPriceDataSheet, std::string> {
  std::string feedBack;
  std::string description;
  double ratioPrice = 0;
  static const std::string& KeyOf(const FeedbackPriceDataSheet& row) { return row.feedBack; }
  static void Describe(Engine::TypeBuilder<FeedbackPriceDataSheet>& type);
};

struct FeedbackRecipeDataSheet : SheetTable<FeedbackRecipeDataSheet, std::string> {
  std::string feedBack;
  std::string description;
  int min = 0;
  int max = 0;
  static const std::string& KeyOf(const FeedbackRecipeDataSheet& row) { return row.feedBack; }
  static void Describe(Engine::TypeBuilder<FeedbackRecipeDataSheet>& type);
};

struct FeedbackStarDataSheet : SheetTable<FeedbackStarDataSheet, std::string> {
  std::string feedBack;
  std::string description;
  double starRate = 0;
  static const std::string& KeyOf(const FeedbackStarDataSheet& row) { return row.feedBack; }
  static void Describe(Engine::TypeBuilder<FeedbackStarDataSheet>& type);
};

// The level is the key and has to be unique, but gaps are allowed: with levels 1, 2 and 5, a Get
// for 3 counts as a missing key and follows the DefaultReturnKind passed in.
struct GoalDataSheet : SheetTable<GoalDataSheet, int> {
  int level = 0;
  double money = 0;
  float star = 0;
  std::string unlockFeature;
  std::string description;
  static const int& KeyOf(const GoalDataSheet& row) { return row.level; }
  static void Describe(Engine::TypeBuilder<GoalDataSheet>& type);
};

// An untranslated column is simply an empty string; the import does not reject it.
struct LocalizeDataSheet : SheetTable<LocalizeDataSheet, std::string> {
  std::string key;
  std::string en;
  std::string vi;
  std::string ko;
  std::string ja;
  std::string tw;
  std::string it;
  std::string pt;
  std::string th;
  std::string es;
  std::string ar;
  static const std::string& KeyOf(const LocalizeDataSheet& row) { return row.key; }
  static void Describe(Engine::TypeBuilder<LocalizeDataSheet>& type);
};

struct PriceDataSheet : SheetTable<PriceDataSheet, std::string> {
  std::string name;
  double min = 0;
  float ratio = 0;
  static const std::string& KeyOf(const PriceDataSheet& row) { return row.name; }
  static void Describe(Engine::TypeBuilder<PriceDataSheet>& type);
};

struct ProductDataSheet : SheetTable<ProductDataSheet, std::string> {
  std::string name;
  int min = 0;
  int max = 0;
  double price = 0;
  static const std::string& KeyOf(const ProductDataSheet& row) { return row.name; }
  static void Describe(Engine::TypeBuilder<ProductDataSheet>& type);
};

// The three kinds of staff share a row per star count, so adding a kind means adding columns and
// not rows.
struct StaffDataSheet : SheetTable<StaffDataSheet, int> {
  int star = 0;
  float marketerStat = 0;
  double marketerCost = 0;
  float miroulistaStat = 0;
  double miroulistaCost = 0;
  float entertainerStat = 0;
  double entertainerCost = 0;
  float freeRatio = 0;
  float premiumRatio = 0;
  static const int& KeyOf(const StaffDataSheet& row) { return row.star; }
  static void Describe(Engine::TypeBuilder<StaffDataSheet>& type);
};

struct StatusDataSheet : SheetTable<StatusDataSheet, std::string> {
  std::string status;
  // The columns start at 0, so a row built in code without a value cannot be told from one that
  // holds a real zero.
  int min = 0;
  int star = 0;
  static const std::string& KeyOf(const StatusDataSheet& row) { return row.status; }
  static void Describe(Engine::TypeBuilder<StatusDataSheet>& type);
};

struct ToppingDataSheet : SheetTable<ToppingDataSheet, std::string> {
  std::string name;
  double price = 0;
  int orderRate = 0;
  int coinRate = 0;
  int likeRate = 0;
  std::string description;
  std::string spriteID;
  static const std::string& KeyOf(const ToppingDataSheet& row) { return row.name; }
  static void Describe(Engine::TypeBuilder<ToppingDataSheet>& type);
};

struct UpgradeDataSheet : SheetTable<UpgradeDataSheet, std::string> {
  std::string name;
  std::string description;
  double cost = 0;
  double baseValue = 0;
  double baseModifier = 0;
  static const std::string& KeyOf(const UpgradeDataSheet& row) { return row.name; }
  static void Describe(Engine::TypeBuilder<UpgradeDataSheet>& type);
};

// Rows are told apart by minCustomer alone. A row for 10 to 20 customers and one for 10 to 30
// clash, and the import throws; nothing checks for ranges that merely overlap. Get finds a row by
// its exact minimum, not by a count inside the range.
struct VIPCustomerDataSheet : SheetTable<VIPCustomerDataSheet, int> {
  int minCustomer = 0;
  int maxCustomer = 0;
  int minTip = 0;
  int maxTip = 0;
  static const int& KeyOf(const VIPCustomerDataSheet& row) { return row.minCustomer; }
  static void Describe(Engine::TypeBuilder<VIPCustomerDataSheet>& type);
};

// Carries rows by value between the asset and the tables. A new sheet touches several places that
// must agree: a list here, its line in SerializableSet::Describe, an Import call in Deserialize, a
// Reset in ResetAll and a registration in DataSheets::Describe.
class SerializableSet : public Engine::DataAsset {
 public:
  std::vector<DailyProgressionDataSheet> DailyProgressionDatas;
  std::vector<UpgradeDataSheet> UpgradeDatas;
  std::vector<GoalDataSheet> GoalDatas;
  std::vector<ProductDataSheet> ProductDatas;
  std::vector<CupDecoDataSheet> CupDecoDatas;
  std::vector<PriceDataSheet> PriceDatas;
  std::vector<StatusDataSheet> StatusDatas;
  std::vector<FeedbackRecipeDataSheet> FeedbackRecipeDatas;
  std::vector<FeedbackPriceDataSheet> FeedbackPriceDatas;
  std::vector<FeedbackStarDataSheet> FeedbackStarDatas;
  std::vector<ToppingDataSheet> ToppingDatas;
  std::vector<VIPCustomerDataSheet> VIPCustomerDatas;
  std::vector<DeliveryDataSheet> DeliveryDatas;
  std::vector<StaffDataSheet> StaffDatas;
  std::vector<CelebsDataSheet> CelebsDatas;
  std::vector<LocalizeDataSheet> LocalizeDatas;
  static void Describe(Engine::TypeBuilder<SerializableSet>& type);
};

namespace Deserializer {
// Fills every sheet's table from the set, in the order of its fields. Two rows with one key
// throw std::invalid_argument at that sheet; the sheets before it keep their new tables.
void Deserialize(const SerializableSet& set);
// Empties every table.
void ResetAll();
}  // namespace Deserializer

namespace DataSheets {
// Publishes the enum, the row classes and the set to reflection; RegisterTypes calls it on every
// run, within its own module scope.
void Describe();
}  // namespace DataSheets

}  // namespace Mirou
