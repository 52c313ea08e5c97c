#pragma once
// The player's money: one saved value asset per currency, grouped by the currency manager and
// reached through the static facade CurrencyExtensions. Every positive amount paid in through
// PlusValue also counts toward the current map's total earnings.

#include <functional>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "framework/core/data/value_cso.h"
#include "framework/core/data/variables.h"
#include "framework/core/views/enum_dictionary.h"
#include "game/data/game_enums.h"

namespace Mirou {

class CurrencyDoubleCSO : public Lumora::Composition::DoubleCSO {
 public:
  static constexpr double StartValue = 500;

  double CurrentValue = StartValue;

  CurrencyType GetCurrencyType() const { return _currencyType; }
  double Value() const override { return CurrentValue; }

  void AddValue(double amount) { CurrentValue += amount; }
  void AddValueChanged(double amount);
  // Back to the start balance, with notification; the move to the next map calls it.
  void ResetValue();
  void IncreaseLevel();

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  // A balance of any size comes back as the nearest whole number, a half going to the even one.
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<CurrencyDoubleCSO>& type);

 protected:
  CurrencyType _currencyType = CurrencyType::Coin;
};

class CurrencyManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  double GetValue(CurrencyType type) const;
  void AddValue(CurrencyType type, double amount);
  void AddValueChanged(CurrencyType type, double amount);
  CurrencyDoubleCSO& GetCurrency(CurrencyType type) const;

  static void Describe(Engine::TypeBuilder<CurrencyManagerCSO>& type);

 protected:
  Lumora::EnumDictionary<CurrencyType, Engine::Ref<CurrencyDoubleCSO>> _currencies;
};

// A coin variable that content may keep; the game's code neither reads nor writes it.
class CoinInOutCSO : public Lumora::Composition::VariableDoubleCSO {
 public:
  static void Describe(Engine::TypeBuilder<CoinInOutCSO>& type);
};

namespace CurrencyExtensions {

// type, amount, position, count, scale, onComplete.
using CurrencyVFX =
    Engine::Event<CurrencyType, double, Engine::Vector3, int, float, std::function<void()>>;
CurrencyVFX& OnCurrencyVFXPlay();

double GetValue(CurrencyType type);
CurrencyDoubleCSO& GetCurrency(CurrencyType type);
// Adds amount (notifying when asked); a positive amount also counts as the map's earnings.
void PlusValue(CurrencyType type, double amount, bool notify);
// Pays amount when the balance covers its magnitude; otherwise changes nothing and says false.
bool MinusValue(CurrencyType type, double amount, bool notify);
bool HasEnough(CurrencyType type, double amount);
// Adds like PlusValue but never counts earnings.
void SetValue(CurrencyType type, double amount, bool notify);
// Adds without notification or earnings, then lets the coin effect play.
void PlusValueWithVFX(CurrencyType type, double amount, Engine::Vector3 position, int count,
                      float scale, std::function<void()> onComplete);

void Describe();

}  // namespace CurrencyExtensions

}  // namespace Mirou
