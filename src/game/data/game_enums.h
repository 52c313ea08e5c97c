#pragma once
// The enumerations that the game's saved data and tables share. Their numbers are stored in the
// save file and named in content, so they never change.

namespace Mirou {

enum class CurrencyType { Gem = 0, Coin = 1 };

// Values 0 to 5 are the drink's amounts; 6 to 9 are choices among the cup parts' visuals.
enum class Ingredients {
  MilkTea = 0,
  Sugar = 1,
  Ice = 2,
  Mirou = 3,
  Fruit = 4,
  Jelly = 5,
  CupLids = 6,
  Cup = 7,
  Straw = 8,
  CupLidBases = 9
};

enum class MissionType { CollectMoney = 0, CollectStar = 1, CollectLike = 2 };

enum class StaffType { Marketer = 0, Barista = 1, Entertainer = 2 };

enum class UpgradeType { Marketing = 0, BlendMachine = 1, Entertainment = 2, Overtime = 3 };

// The names are the language codes.
enum class CountryCode {
  en = 0,
  vi = 1,
  ko = 2,
  ja = 3,
  tw = 4,
  it = 5,
  pt = 6,
  th = 7,
  es = 8,
  ar = 9
};

enum class CustomerEmotionType {
  Happy = 0,
  Like = 1,
  Normal = 2,
  Dislike = 3,
  Puke = 4,
  Mad = 5,
  Angry = 6,
  Sad = 7
};

namespace GameEnums {
// Describes the enumerations to reflection; the module's RegisterTypes calls it.
void Describe();
}  // namespace GameEnums

}  // namespace Mirou
