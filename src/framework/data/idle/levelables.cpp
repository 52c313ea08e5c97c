/*
 * Keeps the level and the duration state of idle assets, announces their changes, and prices
 * purchases of one or more levels. The setters share one pattern: drop an unchanged value, store
 * the new one, call the derived class's hook, then raise the instance event and last the static
 * one. Loading a save goes through the same setters, so it notifies listeners as play does. The
 * demo generator at the end times the number models' shortcuts against plainer evaluation and logs
 * both results.
 */
#include "framework/data/idle/levelables.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace Lumora::Idle {

// The registered name follows the PersistentData alias in SavedIdleAsset and not the name of the
// C++ struct.
void LevelableRecord::Describe(Engine::TypeBuilder<LevelableRecord>& type) {
  type.Name("Lumora.Idle.ALevelable.PersistentData")
      .Attr("Serializable")
      .Interface<ISaveableData>()
      .Constructor<>()
      .Field("level", &LevelableRecord::level);
}

void PowerupRecord::Describe(Engine::TypeBuilder<PowerupRecord>& type) {
  type.Name("Lumora.Idle.APowerup.PersistentData")
      .Attr("Serializable")
      .Interface<ISaveableData>()
      .Constructor<>()
      .Field("active", &PowerupRecord::active)
      .Field("duration", &PowerupRecord::duration);
}

// The hook runs before the events, so a derived class can update its own state before listeners
// look at it. Loading a save whose level equals the current one raises nothing.
void ALevelableBase::SetLevel(int level) {
  if (level == _level) return;
  _level = level;
  OnMyLevelChanged();
  OnLevelChanged.Invoke();
  OnAnyLevelChanged.Invoke(this);
}

bool ALevelableBase::IsCostDiamond() const {
  return levelUpCosts && levelUpCosts->type == CurrencyType::Diamond;
}

// The formula is evaluated at the level being reached: from level 4 the default 1 + x is taken at
// 5 and costs 6. maxLevel plays no part here; HasNextLevelUp answers that question.
double ALevelableBase::GetLevelUpCost() const {
  if (!levelUpCosts || !levelUpCosts->Formula()) return 0;
  // In double, so that a level loaded at the top of the int range does not overflow.
  return levelUpCosts->Formula()->GetValue(double(_level) + 1);
}

int ALevelableBase::Target(int levelsUp) const {
  // In 64 bits, so that a huge purchase stops at the top instead of wrapping below zero.
  return int(std::min<long long>(maxLevel, (long long)_level + levelsUp));
}

double ALevelableBase::GetLevelsUpCost(int levelsUp) const {
  if (!levelUpCosts || !levelUpCosts->Formula()) return 0;
  const int to = Target(levelsUp);
  // Covers an asset already at or above maxLevel as well as a levelsUp of 0 or less. Otherwise
  // only reachable levels are priced: at level 998 with maxLevel 1000, asking for 5 sums levels
  // 999 and 1000, which is 1000 + 1001 = 2001 with the default formula.
  if (to <= _level) return 0;
  return levelUpCosts->Formula()->GetValue(double(_level) + 1, to, 1);
}

// Takes no payment and checks no balance; the caller does both, and GetLevelsUpCost with the same
// count gives the matching price.
void ALevelableBase::LevelUp(int incre) {
  if (incre <= 0) return;
  SetLevel(Target(incre));
}

// std::clamp requires its lower bound not to exceed the upper one, so a negative maxLevel is
// raised to 0 first.
void ALevelableBase::EditorSetLevel(int i) { SetLevel(std::clamp(i, 0, std::max(0, maxLevel))); }

// LevelUp is overloaded, so the cast is needed to select the version that takes a count.
void ALevelableBase::Describe(Engine::TypeBuilder<ALevelableBase>& type) {
  type.Name("Lumora.Idle.ALevelable")
      .Abstract()
      .Base<Engine::DataAsset>()
      .Field("guid", &ALevelableBase::guid)
      .Field("levelUpCosts", &ALevelableBase::levelUpCosts)
      .Field("maxLevel", &ALevelableBase::maxLevel)
      .Field("_level", &ALevelableBase::_level)
      .Protected()
      .Event("OnLevelChanged", &ALevelableBase::OnLevelChanged)
      .Property("Level", &ALevelableBase::Level, &ALevelableBase::SetLevel)
      .Property("HasNextLevelUp", &ALevelableBase::HasNextLevelUp)
      .Property("LevelUpCost", &ALevelableBase::LevelUpCost)
      .Method("GetLevelsUpCost", &ALevelableBase::GetLevelsUpCost)
      .Method("IsAffordable", &ALevelableBase::IsAffordable)
      .Method("LevelUp", static_cast<void (ALevelableBase::*)(int)>(&ALevelableBase::LevelUp))
      .Method("EditorSetLevel", &ALevelableBase::EditorSetLevel);
}

// The comparison uses the clamped value, so using up time on a power-up already at 0 raises no
// event. Reaching 0 does not clear IsActive here; a derived class can react in
// OnMyDurationChanged.
void APowerupBase::SetDuration(float duration) {
  const float clamped = std::isnan(duration) ? 0 : std::max(0.0f, duration);
  if (clamped == _duration) return;
  _duration = clamped;
  OnMyDurationChanged();
  OnDurationChanged.Invoke();
  OnAnyDurationChanged.Invoke(this);
}

// Leaves the duration as it is, so activating adds no time by itself.
void APowerupBase::SetIsActive(bool active) {
  if (active == _isActive) return;
  _isActive = active;
  OnMyActiveChanged();
  OnActiveChanged.Invoke();
  OnAnyActiveChanged.Invoke(this);
}

// Amounts of 0 or less and NaN are ignored, so this can never shorten the duration, nor can
// UseDuration lengthen it.
void APowerupBase::AddDuration(float seconds) {
  if (seconds > 0) SetDuration(_duration + seconds);
}

// Using more than is left ends at 0: with 2 seconds left, using 5 passes -3 on, which SetDuration
// clamps.
void APowerupBase::UseDuration(float seconds) {
  if (seconds > 0) SetDuration(_duration - seconds);
}

void APowerupBase::Describe(Engine::TypeBuilder<APowerupBase>& type) {
  type.Name("Lumora.Idle.APowerup")
      .Abstract()
      .Base<Engine::DataAsset>()
      .Field("guid", &APowerupBase::guid)
      .Field("defaultDuration", &APowerupBase::defaultDuration)
      .Event("OnDurationChanged", &APowerupBase::OnDurationChanged)
      .Event("OnActiveChanged", &APowerupBase::OnActiveChanged)
      .Property("Duration", &APowerupBase::Duration, &APowerupBase::SetDuration)
      .Property("IsActive", &APowerupBase::IsActive, &APowerupBase::SetIsActive)
      .Method("Activate", &APowerupBase::Activate)
      .Method("Deactivate", &APowerupBase::Deactivate)
      .Method("AddDuration", &APowerupBase::AddDuration)
      .Method("UseDuration", &APowerupBase::UseDuration);
}

namespace {

using Clock = std::chrono::steady_clock;

// Returns the elapsed time in fractional milliseconds and hands the result of run out through
// value. The steady clock does not jump when the system time is adjusted.
template <class F>
double TimedMs(F run, double& value) {
  const auto start = Clock::now();
  value = run();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The last line compares the two values exactly and prints their difference. Two ways of computing
// the same sum may round differently, so false with a tiny d need not mean a wrong formula.
void Report(const char* first, double firstMs, double firstValue, const char* second,
            double secondMs, double secondValue) {
  Engine::Log::Info(Engine::Format("{0}: {1}ms _ value = {2}", first, firstMs, firstValue));
  Engine::Log::Info(Engine::Format("{0}: {1}ms _ value = {2}", second, secondMs, secondValue));
  Engine::Log::Info(
      Engine::Format("{0} (d = {1})", firstValue == secondValue, firstValue - secondValue));
}

}  // namespace

// Repeats one evaluation at a fixed x in both loops, so the times compare the written-out operator
// pairs with the generic two-step calculation. Only the last result is kept.
void DemoGenerator::TestCurrency() {
  double manual = 0, automatic = 0;
  const double manualMs = TimedMs(
      [&] {
        double v = 0;
        for (int i = 0; i < 9999999; ++i) v = incrementIncomes.GetValue(317567);
        return v;
      },
      manual);
  const double autoMs = TimedMs(
      [&] {
        double v = 0;
        for (int i = 0; i < 9999999; ++i) v = incrementIncomes.GetValueAuto(317567);
        return v;
      },
      automatic);
  Report("Manual", manualMs, manual, "Auto", autoMs, automatic);
}

// Compares the range sum with adding up 1001 single values, both ends included. The default
// formula gives 1001 + 500500 = 501501 either way. With Pow as op1, GetValue walks the range too,
// so both sides then do similar work.
void DemoGenerator::TestCurrencyAccum() {
  double normal = 0, brute = 0;
  const double normalMs = TimedMs(
      [&] {
        double v = 0;
        for (int i = 0; i < 10000; ++i) v = incrementIncomes.GetValue(0, 1000, 1);
        return v;
      },
      normal);
  const double bruteMs = TimedMs(
      [&] {
        double v = 0;
        for (int i = 0; i < 10000; ++i) {
          // Starts each pass afresh, so the reported value is one pass's sum and not the total of
          // all 10000.
          v = 0;
          for (int x = 0; x <= 1000; ++x) v += incrementIncomes.GetValue(x);
        }
        return v;
      },
      brute);
  Report("Normal", normalMs, normal, "Brute", bruteMs, brute);
}

// Both cover 999923 levels once, but GetSum goes by runs while GetSumBrute looks up each level. If
// steps is still unsorted, the sort falls into the first timing, and the second finds the table
// ready.
void DemoGenerator::TestStep() {
  double normal = 0, brute = 0;
  const double normalMs = TimedMs([&] { return stepIncomes.GetSum(77, 999999, false); }, normal);
  const double bruteMs = TimedMs([&] { return stepIncomes.GetSumBrute(77, 999999, false); }, brute);
  Report("Normal", normalMs, normal, "Brute", bruteMs, brute);
}

void DemoGenerator::Describe(Engine::TypeBuilder<DemoGenerator>& type) {
  type.Name("Lumora.Idle.DemoGenerator")
      .Base<ALevelable<DemoGeneratorManager>>()
      .Constructor<>()
      .Field("incrementIncomes", &DemoGenerator::incrementIncomes)
      .Field("stepIncomes", &DemoGenerator::stepIncomes)
      .Method("TestCurrency", &DemoGenerator::TestCurrency)
      .Method("TestCurrencyAccum", &DemoGenerator::TestCurrencyAccum)
      .Method("TestStep", &DemoGenerator::TestStep);
}

// Empty slots are skipped, so the entries can be used without a null check. The pointers are
// borrowed: the list owns nothing and must not outlive the manager or its generators.
std::vector<ISaveable*> DemoGeneratorManager::AllSavables() {
  std::vector<ISaveable*> all{this};
  for (const auto& generator : generators) {
    if (generator) all.push_back(generator.Get());
  }
  return all;
}

void DemoGeneratorManager::Describe(Engine::TypeBuilder<DemoGeneratorManager>& type) {
  type.Name("Lumora.Idle.DemoGeneratorManager")
      .Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("guid", &DemoGeneratorManager::guid)
      .Field("generators", &DemoGeneratorManager::generators);
}

void RegisterLevelableTypes() {
  Engine::Register<LevelableRecord>();
  Engine::Register<PowerupRecord>();
  Engine::Register<ALevelableBase>();
  Engine::Register<APowerupBase>();
  // The template's own Describe sets the base and the abstract mark but no name, so this instance
  // gets its name here. DemoGenerator's Describe refers to it as its base.
  Engine::TypeBuilder<ALevelable<DemoGeneratorManager>>().Name(
      "Lumora.Idle.ALevelable<Lumora.Idle.DemoGeneratorManager>");
  Engine::Register<DemoGenerator>();
  Engine::Register<DemoGeneratorManager>();
}

}  // namespace Lumora::Idle
