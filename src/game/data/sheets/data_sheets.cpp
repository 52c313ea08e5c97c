/*
 * Describes the balancing sheets to reflection and turns an imported asset into lookup tables.
 * Deserialize takes a SerializableSet and passes each of its row lists to Import, which builds a
 * keyed table and installs it as the static table of that row class. From then on the rows are
 * found through the row class itself, not through the set. The tables are shared by the whole
 * process, and ResetAll empties them again. The Describe functions only publish names and members;
 * they load no rows.
 */
#include "game/data/sheets/data_sheets.h"

#include "engine/reflect/type_builder.h"

namespace Mirou {

// The pattern of every row class here: DescribeTable adds the constructor, the static table with
// its two end rows and the lookup methods, then the sheet's own columns follow. KeyOf and Reset
// are not published, so they can be called from C++ only.
void CelebsDataSheet::Describe(Engine::TypeBuilder<CelebsDataSheet>& type) {
  DescribeTable(type);
  type.Field("name", &CelebsDataSheet::name)
      .Field("levelUnlocked", &CelebsDataSheet::levelUnlocked)
      .Field("Percent", &CelebsDataSheet::Percent);
}

// The straw column is the key; cup and lid are plain values of the row.
void CupDecoDataSheet::Describe(Engine::TypeBuilder<CupDecoDataSheet>& type) {
  DescribeTable(type);
  type.Field("straw", &CupDecoDataSheet::straw)
      .Field("cup", &CupDecoDataSheet::cup)
      .Field("lid", &CupDecoDataSheet::lid);
}

// The key here is a float, so a reflected Get has to be given a float as well.
void DailyProgressionDataSheet::Describe(Engine::TypeBuilder<DailyProgressionDataSheet>& type) {
  DescribeTable(type);
  type.Field("dailyTime", &DailyProgressionDataSheet::dailyTime)
      .Field("produceTime", &DailyProgressionDataSheet::produceTime)
      .Field("waitTime", &DailyProgressionDataSheet::waitTime);
}

void DeliveryDataSheet::Describe(Engine::TypeBuilder<DeliveryDataSheet>& type) {
  DescribeTable(type);
  type.Field("deliveryId", &DeliveryDataSheet::deliveryId)
      .Field("min", &DeliveryDataSheet::min)
      .Field("max", &DeliveryDataSheet::max);
}

// This class is described and can be reset like the others, but SerializableSet has no list for
// it, so Deserialize leaves its table as it was.
void FeedbackDataSheet::Describe(Engine::TypeBuilder<FeedbackDataSheet>& type) {
  DescribeTable(type);
  type.Field("feedBack", &FeedbackDataSheet::feedBack)
      .Field("min", &FeedbackDataSheet::min)
      .Field("max", &FeedbackDataSheet::max);
}

// Differs from the recipe and star feedback in its last column alone: a single ratio here, a min
// and max pair for recipes, a star rate for stars.
void FeedbackPriceDataSheet::Describe(Engine::TypeBuilder<FeedbackPriceDataSheet>& type) {
  DescribeTable(type);
  type.Field("feedBack", &FeedbackPriceDataSheet::feedBack)
      .Field("description", &FeedbackPriceDataSheet::description)
      .Field("ratioPrice", &FeedbackPriceDataSheet::ratioPrice);
}

void FeedbackRecipeDataSheet::Describe(Engine::TypeBuilder<FeedbackRecipeDataSheet>& type) {
  DescribeTable(type);
  type.Field("feedBack", &FeedbackRecipeDataSheet::feedBack)
      .Field("description", &FeedbackRecipeDataSheet::description)
      .Field("min", &FeedbackRecipeDataSheet::min)
      .Field("max", &FeedbackRecipeDataSheet::max);
}

void FeedbackStarDataSheet::Describe(Engine::TypeBuilder<FeedbackStarDataSheet>& type) {
  DescribeTable(type);
  type.Field("feedBack", &FeedbackStarDataSheet::feedBack)
      .Field("description", &FeedbackStarDataSheet::description)
      .Field("starRate", &FeedbackStarDataSheet::starRate);
}

// Keyed by the whole number in level, so FirstValue is the goal of the lowest level and LastValue
// that of the highest, whatever the row order in the sheet.
void GoalDataSheet::Describe(Engine::TypeBuilder<GoalDataSheet>& type) {
  DescribeTable(type);
  type.Field("level", &GoalDataSheet::level)
      .Field("money", &GoalDataSheet::money)
      .Field("star", &GoalDataSheet::star)
      .Field("unlockFeature", &GoalDataSheet::unlockFeature)
      .Field("description", &GoalDataSheet::description);
}

// Every text column sits in one row under one key. A further column needs a member in the struct
// and a line here.
void LocalizeDataSheet::Describe(Engine::TypeBuilder<LocalizeDataSheet>& type) {
  DescribeTable(type);
  type.Field("key", &LocalizeDataSheet::key)
      .Field("en", &LocalizeDataSheet::en)
      .Field("vi", &LocalizeDataSheet::vi)
      .Field("ko", &LocalizeDataSheet::ko)
      .Field("ja", &LocalizeDataSheet::ja)
      .Field("tw", &LocalizeDataSheet::tw)
      .Field("it", &LocalizeDataSheet::it)
      .Field("pt", &LocalizeDataSheet::pt)
      .Field("th", &LocalizeDataSheet::th)
      .Field("es", &LocalizeDataSheet::es)
      .Field("ar", &LocalizeDataSheet::ar);
}

void PriceDataSheet::Describe(Engine::TypeBuilder<PriceDataSheet>& type) {
  DescribeTable(type);
  type.Field("name", &PriceDataSheet::name)
      .Field("min", &PriceDataSheet::min)
      .Field("ratio", &PriceDataSheet::ratio);
}

void ProductDataSheet::Describe(Engine::TypeBuilder<ProductDataSheet>& type) {
  DescribeTable(type);
  type.Field("name", &ProductDataSheet::name)
      .Field("min", &ProductDataSheet::min)
      .Field("max", &ProductDataSheet::max)
      .Field("price", &ProductDataSheet::price);
}

// One row carries the stat and cost of three staff kinds for a single star count, along with the
// two ratios for that star.
void StaffDataSheet::Describe(Engine::TypeBuilder<StaffDataSheet>& type) {
  DescribeTable(type);
  type.Field("star", &StaffDataSheet::star)
      .Field("marketerStat", &StaffDataSheet::marketerStat)
      .Field("marketerCost", &StaffDataSheet::marketerCost)
      .Field("miroulistaStat", &StaffDataSheet::miroulistaStat)
      .Field("miroulistaCost", &StaffDataSheet::miroulistaCost)
      .Field("entertainerStat", &StaffDataSheet::entertainerStat)
      .Field("entertainerCost", &StaffDataSheet::entertainerCost)
      .Field("freeRatio", &StaffDataSheet::freeRatio)
      .Field("premiumRatio", &StaffDataSheet::premiumRatio);
}

void StatusDataSheet::Describe(Engine::TypeBuilder<StatusDataSheet>& type) {
  DescribeTable(type);
  type.Field("status", &StatusDataSheet::status)
      .Field("min", &StatusDataSheet::min)
      .Field("star", &StatusDataSheet::star);
}

void ToppingDataSheet::Describe(Engine::TypeBuilder<ToppingDataSheet>& type) {
  DescribeTable(type);
  type.Field("name", &ToppingDataSheet::name)
      .Field("price", &ToppingDataSheet::price)
      .Field("orderRate", &ToppingDataSheet::orderRate)
      .Field("coinRate", &ToppingDataSheet::coinRate)
      .Field("likeRate", &ToppingDataSheet::likeRate)
      .Field("description", &ToppingDataSheet::description)
      .Field("spriteID", &ToppingDataSheet::spriteID);
}

void UpgradeDataSheet::Describe(Engine::TypeBuilder<UpgradeDataSheet>& type) {
  DescribeTable(type);
  type.Field("name", &UpgradeDataSheet::name)
      .Field("description", &UpgradeDataSheet::description)
      .Field("cost", &UpgradeDataSheet::cost)
      .Field("baseValue", &UpgradeDataSheet::baseValue)
      .Field("baseModifier", &UpgradeDataSheet::baseModifier);
}

// The key is minCustomer; the other three columns take no part in the lookup.
void VIPCustomerDataSheet::Describe(Engine::TypeBuilder<VIPCustomerDataSheet>& type) {
  DescribeTable(type);
  type.Field("minCustomer", &VIPCustomerDataSheet::minCustomer)
      .Field("maxCustomer", &VIPCustomerDataSheet::maxCustomer)
      .Field("minTip", &VIPCustomerDataSheet::minTip)
      .Field("maxTip", &VIPCustomerDataSheet::maxTip);
}

// The strings name the asset's lists for anything that fills the set through reflection. They
// follow the order of the members, which is also the order of the import.
void SerializableSet::Describe(Engine::TypeBuilder<SerializableSet>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("DailyProgressionDatas", &SerializableSet::DailyProgressionDatas)
      .Field("UpgradeDatas", &SerializableSet::UpgradeDatas)
      .Field("GoalDatas", &SerializableSet::GoalDatas)
      .Field("ProductDatas", &SerializableSet::ProductDatas)
      .Field("CupDecoDatas", &SerializableSet::CupDecoDatas)
      .Field("PriceDatas", &SerializableSet::PriceDatas)
      .Field("StatusDatas", &SerializableSet::StatusDatas)
      .Field("FeedbackRecipeDatas", &SerializableSet::FeedbackRecipeDatas)
      .Field("FeedbackPriceDatas", &SerializableSet::FeedbackPriceDatas)
      .Field("FeedbackStarDatas", &SerializableSet::FeedbackStarDatas)
      .Field("ToppingDatas", &SerializableSet::ToppingDatas)
      .Field("VIPCustomerDatas", &SerializableSet::VIPCustomerDatas)
      .Field("DeliveryDatas", &SerializableSet::DeliveryDatas)
      .Field("StaffDatas", &SerializableSet::StaffDatas)
      .Field("CelebsDatas", &SerializableSet::CelebsDatas)
      .Field("LocalizeDatas", &SerializableSet::LocalizeDatas);
}

namespace {

// Builds the table of one sheet aside and installs it only when every row has gone in. Row is
// deduced from the vector, while the sheet name serves the error text alone, so nothing checks
// that the two agree. An empty list is valid and leaves the class with an empty table.
template <class Row>
void Import(const std::vector<Row>& rows, const char* sheet) {
  typename Row::Dictionary table;
  for (const Row& row : rows) {
    // TryAdd refuses a key that is already present. Two Goal rows with level 3 therefore throw at
    // the second one, before SetDictionary runs, and the old Goal table stays in place. Each row
    // is copied into its own shared object, so the table does not depend on the set staying alive.
    if (!table.TryAdd(Row::KeyOf(row), std::make_shared<Row>(row)))
      throw std::invalid_argument(std::string("two rows with one key in the sheet ") + sheet);
  }
  // SetDictionary also picks the first and last row, comparing text keys in the culture current at
  // this moment; a later change of culture does not pick them again.
  Row::SetDictionary(std::move(table));
}

}  // namespace

// The order matters when a sheet fails: a repeated key in Product leaves DailyProgression, Upgrade
// and Goal new, and Product with everything after it old. Running it again with a corrected set
// replaces all sixteen tables.
void Deserializer::Deserialize(const SerializableSet& set) {
  Import(set.DailyProgressionDatas, "DailyProgression");
  Import(set.UpgradeDatas, "Upgrade");
  Import(set.GoalDatas, "Goal");
  Import(set.ProductDatas, "Product");
  Import(set.CupDecoDatas, "CupDeco");
  Import(set.PriceDatas, "Price");
  Import(set.StatusDatas, "Status");
  Import(set.FeedbackRecipeDatas, "FeedbackRecipe");
  Import(set.FeedbackPriceDatas, "FeedbackPrice");
  Import(set.FeedbackStarDatas, "FeedbackStar");
  Import(set.ToppingDatas, "Topping");
  Import(set.VIPCustomerDatas, "VIPCustomer");
  Import(set.DeliveryDatas, "Delivery");
  Import(set.StaffDatas, "Staff");
  Import(set.CelebsDatas, "Celebs");
  Import(set.LocalizeDatas, "Localize");
}

// Covers all seventeen row classes, including FeedbackDataSheet, which the import does not fill. A
// new row class has to be added here by hand, or its rows outlive the reset. Rows that a caller
// still holds by shared pointer stay valid.
void Deserializer::ResetAll() {
  CelebsDataSheet::Reset();
  CupDecoDataSheet::Reset();
  DailyProgressionDataSheet::Reset();
  DeliveryDataSheet::Reset();
  FeedbackDataSheet::Reset();
  FeedbackPriceDataSheet::Reset();
  FeedbackRecipeDataSheet::Reset();
  FeedbackStarDataSheet::Reset();
  GoalDataSheet::Reset();
  LocalizeDataSheet::Reset();
  PriceDataSheet::Reset();
  ProductDataSheet::Reset();
  StaffDataSheet::Reset();
  StatusDataSheet::Reset();
  ToppingDataSheet::Reset();
  UpgradeDataSheet::Reset();
  VIPCustomerDataSheet::Reset();
}

void DataSheets::Describe() {
  // The enum comes first because the Get method of every row class below takes it as a parameter.
  Engine::TypeBuilder<DefaultReturnKind>()
      .Entry("Exception", DefaultReturnKind::Exception)
      .Entry("Null", DefaultReturnKind::Null)
      .Entry("FirstValue", DefaultReturnKind::FirstValue)
      .Entry("LastValue", DefaultReturnKind::LastValue);
  Engine::Register<CelebsDataSheet>();
  Engine::Register<CupDecoDataSheet>();
  Engine::Register<DailyProgressionDataSheet>();
  Engine::Register<DeliveryDataSheet>();
  Engine::Register<FeedbackDataSheet>();
  Engine::Register<FeedbackPriceDataSheet>();
  Engine::Register<FeedbackRecipeDataSheet>();
  Engine::Register<FeedbackStarDataSheet>();
  Engine::Register<GoalDataSheet>();
  Engine::Register<LocalizeDataSheet>();
  Engine::Register<PriceDataSheet>();
  Engine::Register<ProductDataSheet>();
  Engine::Register<StaffDataSheet>();
  Engine::Register<StatusDataSheet>();
  Engine::Register<ToppingDataSheet>();
  Engine::Register<UpgradeDataSheet>();
  Engine::Register<VIPCustomerDataSheet>();
  // Described after the row classes, since its fields are vectors of them.
  Engine::Register<SerializableSet>();
}

}  // namespace Mirou
