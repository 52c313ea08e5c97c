#pragma once
// The home screen between business days: the make button that opens the recipe panels (or,
// with the keep-recipe toggle on, the business panel straight away), the feature buttons that
// show once their feature is unlocked, the goal and booster bars, and the switch of the camera
// between its home and day poses.

#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/typed_view.h"
#include "game/day/ui_controller.h"

namespace Engine {
class Button;
class Image;
class Label;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine
namespace Lumora {
class ToggleBtn;
}  // namespace Lumora

namespace Mirou {

class BoosterManagerCSO;

class HomePanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> MakeMirouBtn;
  Engine::Ref<Engine::Button> ReportBtn;
  Engine::Ref<Engine::Button> UpgradeBtn;
  Engine::Ref<Engine::Button> GoalBtn;
  Engine::Ref<Engine::Button> StaffBtn;
  Engine::Ref<Engine::Button> BoosterBtn;
  Engine::Ref<Engine::Button> CelebsBtn;
  // Its on state is a scene setting and is not saved.
  Engine::Ref<Lumora::ToggleBtn> KeepRecipeToggle;
  Engine::Ref<Engine::Image> _GoalProgressImg;
  // Booster days left, in thirds.
  Engine::Ref<Engine::Image> _eventProgressImg;
  // Plays while the money goal is reached.
  Engine::Ref<Engine::ParticleSystem> _GoalParticle;
  // The marker on the upgrades button, shown while an upgrade is affordable.
  Engine::Ref<Engine::SceneObject> _upgradeNoti;
  Engine::Ref<Engine::Label> _eventTitle;
  std::string _xDayLeft = "x-day-left";
  std::string _joinEvent = "join-event";
  // The booster days last shown, so that a language change can write them again.
  int _amount = 0;

  void SetProgress(float progress);
  void SetEventTitle(int amount);
  void SetUpgradeNoti(bool isEnable);
  void Data_OnLanguageChanged();

  static void Describe(Engine::TypeBuilder<HomePanelConfig>& type);

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

class HomeUIView : public Lumora::View<UIController> {
 public:
  // While true, going straight to the business panel first shows the saved recipe.
  bool isFirst = true;
  Engine::Ref<HomePanelConfig> _homePanelConfig;
  Engine::Ref<Engine::SceneObject> _drinkPanel;
  Engine::Ref<Engine::Transform> _camera;

  // The money goal's progress; above 1 once it is passed.
  float currentMissionProgress() const;
  bool isMissionCompleted() const;
  BoosterManagerCSO* boosterManager() const;

  Engine::Button* _makeMirouBtn() const;
  Engine::Button* _reportBtn() const;
  Engine::Button* _upgradeBtn() const;
  Lumora::ToggleBtn* _keepRecipeToggle() const;
  Engine::Button* _boosterBtn() const;
  Engine::Button* _staffBtn() const;
  Engine::Button* _celebsBtn() const;

  // Shows only the features that the current map and day have unlocked.
  void HideButtons();
  void OpenDrink();
  void Data_OnBoosterChanged(int obj);
  void Data_OnMapChanged();
  void Data_OnStartLevel();
  void Data_OnBackToHome();

  static void Describe(Engine::TypeBuilder<HomeUIView>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;

 private:
  // The booster asset subscribed to, kept because the registry may be gone at teardown.
  BoosterManagerCSO* _booster = nullptr;
};

// The home pose of the main camera, which the intro sets too.
void PutCameraHome(Engine::Transform& camera);

}  // namespace Mirou
