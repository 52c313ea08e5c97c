#pragma once
// Three small saved assets: the booster's count of boosted days, the celebrities who may visit
// the shop with their collected autographs, and the first-run flags of the intro and tutorial.

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "framework/core/data/composed_so.h"

namespace Mirou {

class BoosterManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  int DayLeft = 0;
  Engine::Event<int> OnBoosterChanged;  // with the new number of days left

  void AddBooster(int days);
  void ConsumeBooster();

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<BoosterManagerCSO>& type);
};

class CelebsCSO : public Lumora::Composition::ComposedSO {
 public:
  Engine::Ref<Engine::Template> Template;  // the celebrity's character visual
  std::shared_ptr<Engine::Sprite> Avatar;
  std::shared_ptr<Engine::Sprite> Authorgraph;
  bool Unlocked = false;  // the autograph has been collected
  float Percentage = 0;   // the chance in percent of a visit on a day
  int LevelUnlocked = 1;  // the first map number of a visit

  bool IsShowup() const;
  void SignAuthorgraph() { Unlocked = true; }

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<CelebsCSO>& type);
};

class CelebsManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  std::vector<Engine::Ref<CelebsCSO>> Celebs;

  static void Describe(Engine::TypeBuilder<CelebsManagerCSO>& type);
};

class TutorialManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  bool IsDoneIntro = false;
  bool IsDoneTut = false;

  void DoneIntro() { IsDoneIntro = true; }
  void DoneTut() { IsDoneTut = true; }

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<TutorialManagerCSO>& type);
};

}  // namespace Mirou
