/*
 * Each asset keeps a little progress that follows the same cycle: WakeUp sets the defaults,
 * loading overwrites them with saved values, and saving writes them back under the same keys.
 * WakeUp therefore has to come before loading, or it would wipe what was loaded. The overrides
 * call the base class first. The booster also announces its changes through an event, and a
 * celebrity decides by a random roll whether to visit.
 */
#include "game/data/celebs.h"

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "game/data/level_utils.h"

namespace Mirou {

// Days add up instead of replacing the rest: adding 3 with 2 left gives 5. Listeners get the new
// total, not the amount added.
void BoosterManagerCSO::AddBooster(int days) {
  DayLeft += days;
  if (!OnBoosterChanged.Empty()) OnBoosterChanged.Invoke(DayLeft);
}

void BoosterManagerCSO::ConsumeBooster() {
  // At zero nothing is taken and no event is sent, so a count of 1 goes to 0 with one event and a
  // further call stays silent.
  if (DayLeft == 0) return;
  DayLeft -= 1;
  if (!OnBoosterChanged.Empty()) OnBoosterChanged.Invoke(DayLeft);
}

void BoosterManagerCSO::WakeUp() {
  ComposedSO::WakeUp();
  DayLeft = 0;
}

void BoosterManagerCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("DayLeft", DayLeft);
}

// Sets the count without raising OnBoosterChanged, so a display has to read DayLeft itself after a
// load. A save without the key gives 0.
void BoosterManagerCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  DayLeft = data.Get<int>("DayLeft", 0);
}

// Each call rolls again, so a caller should ask once and keep the answer, as the celebrity crowd
// view does when the level starts.
bool CelebsCSO::IsShowup() const {
  // Below the unlocking map no roll is made, whatever the percentage.
  if (LevelUtils::LevelMap() < LevelUnlocked) return false;
  const int r = Engine::Random::Range(0, 100);
  // The 99 makes the percentage match the number of winning draws: at 30 the draw must exceed 69,
  // so 70 to 99 win, which is 30 values. At 0 no draw up to 99 wins, and at 100 even a draw of 0
  // does.
  return 99.0f - Percentage < static_cast<float>(r);
}

void CelebsCSO::WakeUp() {
  ComposedSO::WakeUp();
  Unlocked = false;
}

void CelebsCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("Unlocked", Unlocked);
}

// A save without the key leaves the celebrity not yet met.
void CelebsCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  Unlocked = data.Get<bool>("Unlocked", false);
}

void TutorialManagerCSO::WakeUp() {
  ComposedSO::WakeUp();
  IsDoneIntro = false;
  IsDoneTut = false;
}

void TutorialManagerCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("IsDoneIntro", IsDoneIntro);
  data.Set("IsDoneTut", IsDoneTut);
}

// The flags are stored separately, so a player who finished the intro but not the tutorial comes
// back in exactly that state.
void TutorialManagerCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  IsDoneIntro = data.Get<bool>("IsDoneIntro", false);
  IsDoneTut = data.Get<bool>("IsDoneTut", false);
}

void BoosterManagerCSO::Describe(Engine::TypeBuilder<BoosterManagerCSO>& type) {
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("DayLeft", &BoosterManagerCSO::DayLeft)
      .Event("OnBoosterChanged", &BoosterManagerCSO::OnBoosterChanged)
      .Method("AddBooster", &BoosterManagerCSO::AddBooster)
      .Method("ConsumeBooster", &BoosterManagerCSO::ConsumeBooster);
}

void CelebsCSO::Describe(Engine::TypeBuilder<CelebsCSO>& type) {
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("Template", &CelebsCSO::Template)
      .Field("Avatar", &CelebsCSO::Avatar)
      .Field("Authorgraph", &CelebsCSO::Authorgraph)
      .Field("Unlocked", &CelebsCSO::Unlocked)
      .Field("Percentage", &CelebsCSO::Percentage)
      .Field("LevelUnlocked", &CelebsCSO::LevelUnlocked)
      .Method("IsShowup", &CelebsCSO::IsShowup)
      .Method("SignAuthorgraph", &CelebsCSO::SignAuthorgraph);
}

void CelebsManagerCSO::Describe(Engine::TypeBuilder<CelebsManagerCSO>& type) {
  type.Base<ComposedSO>().Constructor<>().Field("Celebs", &CelebsManagerCSO::Celebs);
}

void TutorialManagerCSO::Describe(Engine::TypeBuilder<TutorialManagerCSO>& type) {
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("IsDoneIntro", &TutorialManagerCSO::IsDoneIntro)
      .Field("IsDoneTut", &TutorialManagerCSO::IsDoneTut)
      .Method("DoneIntro", &TutorialManagerCSO::DoneIntro)
      .Method("DoneTut", &TutorialManagerCSO::DoneTut);
}

}  // namespace Mirou
