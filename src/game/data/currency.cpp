/*
 * Balances live in one asset per currency, the manager picks the asset by type, and the free
 * functions give the rest of the game a way in through the universe data. Changes come in two
 * forms, one that announces the new balance and one that uses the plain AddValue, chosen by the
 * notify flag. Income through PlusValue also feeds the level goals, and spending goes through
 * MinusValue, which checks the balance first. The universe data and its currency manager must
 * exist before these functions are used.
 */
#include "game/data/currency.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "game/data/level_manager.h"
#include "game/data/universe_controller.h"

namespace Mirou {

// The balance is updated before the announcement, so a listener that reads it sees the new amount.
void CurrencyDoubleCSO::AddValueChanged(double amount) {
  CurrentValue += amount;
  InvokeValueChanged();
}

void CurrencyDoubleCSO::ResetValue() {
  CurrentValue = StartValue;
  InvokeValueChanged();
}

// Works on the balance alone, like AddValueChanged with a fixed amount.
void CurrencyDoubleCSO::IncreaseLevel() {
  CurrentValue += 100000;
  InvokeValueChanged();
}

// Starts from the same value as ResetValue but does not announce it.
void CurrencyDoubleCSO::WakeUp() {
  DoubleCSO::WakeUp();
  CurrentValue = StartValue;
}

void CurrencyDoubleCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  DoubleCSO::SavePersistentData(data);
  data.Set("Value", CurrentValue);
}

// Rounding drops fractions on the way in: a saved 12.4 comes back as 12, and halves go to the even
// side, so 12.5 gives 12 and 13.5 gives 14. A save without the key falls back to StartValue.
void CurrencyDoubleCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  DoubleCSO::LoadPersistentData(data);
  // Read as a double and rounded here: a 32-bit read would refuse a balance past two billion
  // and so stop every later start.
  CurrentValue = Engine::Mathf::RoundHalfEven(data.Get<double>("Value", StartValue));
}

void CurrencyDoubleCSO::Describe(Engine::TypeBuilder<CurrencyDoubleCSO>& type) {
  type.Base<DoubleCSO>()
      .Constructor<>()
      .Field("_currencyType", &CurrencyDoubleCSO::_currencyType)
      .Protected()
      .Field("CurrentValue", &CurrencyDoubleCSO::CurrentValue)
      .Property("CurrencyType", &CurrencyDoubleCSO::GetCurrencyType)
      .Method("AddValue", &CurrencyDoubleCSO::AddValue)
      .Method("AddValueChanged", &CurrencyDoubleCSO::AddValueChanged)
      .Method("ResetValue", &CurrencyDoubleCSO::ResetValue)
      .Method("IncreaseLevel", &CurrencyDoubleCSO::IncreaseLevel);
}

// The result is dereferenced unchecked, so every type that is asked for needs an entry in the
// dictionary. Callers get the shared asset itself, and changes through the reference are real
// ones.
CurrencyDoubleCSO& CurrencyManagerCSO::GetCurrency(CurrencyType type) const {
  return *_currencies.Get(type);
}

double CurrencyManagerCSO::GetValue(CurrencyType type) const { return GetCurrency(type).Value(); }

void CurrencyManagerCSO::AddValue(CurrencyType type, double amount) {
  GetCurrency(type).AddValue(amount);
}

void CurrencyManagerCSO::AddValueChanged(CurrencyType type, double amount) {
  GetCurrency(type).AddValueChanged(amount);
}

void CurrencyManagerCSO::Describe(Engine::TypeBuilder<CurrencyManagerCSO>& type) {
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("_currencies", &CurrencyManagerCSO::_currencies)
      .Protected()
      .Method("GetValue", &CurrencyManagerCSO::GetValue)
      .Method("AddValue", &CurrencyManagerCSO::AddValue)
      .Method("AddValueChanged", &CurrencyManagerCSO::AddValueChanged);
}

void CoinInOutCSO::Describe(Engine::TypeBuilder<CoinInOutCSO>& type) {
  type.Base<VariableDoubleCSO>().Constructor<>();
}

namespace CurrencyExtensions {

namespace {
CurrencyManagerCSO& Manager() { return *UniverseController::Data().CurrencyManager(); }
}  // namespace

// The event is built on first use, so code may subscribe at any point in startup, and every caller
// shares the same one.
CurrencyVFX& OnCurrencyVFXPlay() {
  static CurrencyVFX event;
  return event;
}

double GetValue(CurrencyType type) { return Manager().GetValue(type); }

CurrencyDoubleCSO& GetCurrency(CurrencyType type) { return Manager().GetCurrency(type); }

// The amount is a difference, not a new balance: with 50 held, an amount of 20 gives 70.
void SetValue(CurrencyType type, double amount, bool notify) {
  if (notify)
    Manager().AddValueChanged(type, amount);
  else
    Manager().AddValue(type, amount);
}

void PlusValue(CurrencyType type, double amount, bool notify) {
  SetValue(type, amount, notify);
  // Only gains count as earnings; the negative amounts that MinusValue passes through here must
  // not lower the goal's progress.
  if (amount > 0) UniverseController::Data().LevelManager()->Goals->AddEarning(amount);
}

bool MinusValue(CurrencyType type, double amount, bool notify) {
  // Refusing comes before any change: with 50 held, a price of 60 returns false and leaves 50,
  // while a price of 50 is accepted and leaves 0.
  if (GetValue(type) < std::abs(amount)) return false;
  PlusValue(type, -amount, notify);
  return true;
}

bool HasEnough(CurrencyType type, double amount) { return amount <= GetValue(type); }

void PlusValueWithVFX(CurrencyType type, double amount, Engine::Vector3 position, int count,
                      float scale, std::function<void()> onComplete) {
  // The money is credited before the effect is requested, so the balance does not depend on anyone
  // playing it. The completion callback is handed to the event's listeners and is not called here.
  Manager().AddValue(type, amount);
  if (!OnCurrencyVFXPlay().Empty())
    OnCurrencyVFXPlay().Invoke(type, amount, position, count, scale, std::move(onComplete));
}

void Describe() {
  Engine::DescribeStaticClass("Mirou.CurrencyExtensions")
      .Method("GetValue", &GetValue)
      .Method("PlusValue", &PlusValue)
      .Method("MinusValue", &MinusValue)
      .Method("HasEnough", &HasEnough)
      .Method("SetValue", &SetValue);
}

}  // namespace CurrencyExtensions

}  // namespace Mirou
