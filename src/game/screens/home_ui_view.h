#pragma once
// The home screen between business days: the make button that opens the recipe panels (or,
// with the keep-recipe toggle on, the business panel straight away), and the switch of the
// camera between its home and day poses.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/typed_view.h"
#include "game/day/ui_controller.h"

namespace Engine {
class Button;
class SceneObject;
class Transform;
}  // namespace Engine
class ToggleBtn;

namespace Mirou {

class HomePanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> MakeMirouBtn;
  // Its on state is a scene setting and is not saved.
  Engine::Ref<ToggleBtn> KeepRecipeToggle;

  static void Describe(Engine::TypeBuilder<HomePanelConfig>& type);
};

class HomeUIView : public Lumora::View<UIController> {
 public:
  // While true, going straight to the business panel first shows the saved recipe.
  bool isFirst = true;
  Engine::Ref<HomePanelConfig> _homePanelConfig;
  Engine::Ref<Engine::SceneObject> _drinkPanel;
  Engine::Ref<Engine::Transform> _camera;

  void OpenDrink();
  void Data_OnStartLevel();
  void Data_OnBackToHome();

  static void Describe(Engine::TypeBuilder<HomeUIView>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;
};

}  // namespace Mirou
