/*
 * Registers each shared enumeration with reflection by pairing every enumerator with a text name.
 * The numbers come from the header, and the names here are written by hand, so the two must be
 * kept in step.
 */
#include "game/data/game_enums.h"

#include "engine/reflect/type_builder.h"

namespace Mirou::GameEnums {

// A new enumerator needs its own Entry here as well as its number in the header; nothing in this
// function derives one from the other.
void Describe() {
  using Engine::TypeBuilder;
  TypeBuilder<CurrencyType>().Entry("Gem", CurrencyType::Gem).Entry("Coin", CurrencyType::Coin);
  // The order of the entries follows the header, but each one passes its enumerator explicitly, so
  // the number never depends on its position in the chain.
  TypeBuilder<Ingredients>()
      .Entry("MilkTea", Ingredients::MilkTea)
      .Entry("Sugar", Ingredients::Sugar)
      .Entry("Ice", Ingredients::Ice)
      .Entry("Mirou", Ingredients::Mirou)
      .Entry("Fruit", Ingredients::Fruit)
      .Entry("Jelly", Ingredients::Jelly)
      .Entry("CupLids", Ingredients::CupLids)
      .Entry("Cup", Ingredients::Cup)
      .Entry("Straw", Ingredients::Straw)
      .Entry("CupLidBases", Ingredients::CupLidBases);
  TypeBuilder<MissionType>()
      .Entry("CollectMoney", MissionType::CollectMoney)
      .Entry("CollectStar", MissionType::CollectStar)
      .Entry("CollectLike", MissionType::CollectLike);
  TypeBuilder<StaffType>()
      .Entry("Marketer", StaffType::Marketer)
      .Entry("Barista", StaffType::Barista)
      .Entry("Entertainer", StaffType::Entertainer);
  TypeBuilder<UpgradeType>()
      .Entry("Marketing", UpgradeType::Marketing)
      .Entry("BlendMachine", UpgradeType::BlendMachine)
      .Entry("Entertainment", UpgradeType::Entertainment)
      .Entry("Overtime", UpgradeType::Overtime);
  // The lower-case names are the enumerators' own spelling, so text such as "vi" pairs with
  // CountryCode::vi, number 1.
  TypeBuilder<CountryCode>()
      .Entry("en", CountryCode::en)
      .Entry("vi", CountryCode::vi)
      .Entry("ko", CountryCode::ko)
      .Entry("ja", CountryCode::ja)
      .Entry("tw", CountryCode::tw)
      .Entry("it", CountryCode::it)
      .Entry("pt", CountryCode::pt)
      .Entry("th", CountryCode::th)
      .Entry("es", CountryCode::es)
      .Entry("ar", CountryCode::ar);
  TypeBuilder<CustomerEmotionType>()
      .Entry("Happy", CustomerEmotionType::Happy)
      .Entry("Like", CustomerEmotionType::Like)
      .Entry("Normal", CustomerEmotionType::Normal)
      .Entry("Dislike", CustomerEmotionType::Dislike)
      .Entry("Puke", CustomerEmotionType::Puke)
      .Entry("Mad", CustomerEmotionType::Mad)
      .Entry("Angry", CustomerEmotionType::Angry)
      .Entry("Sad", CustomerEmotionType::Sad);
}

}  // namespace Mirou::GameEnums
