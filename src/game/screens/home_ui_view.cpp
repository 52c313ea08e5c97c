#include "game/screens/home_ui_view.h"

#include "engine/graphics/camera_component.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "framework/core/widgets/toggle_btn.h"
#include "game/day/game_sound.h"
#include "game/day/level_controller.h"
#include "game/product/business_controller.h"
#include "game/product/product_controller.h"

using namespace Engine;

namespace Mirou {

namespace {

const Vector3 HomePosition{-1.5f, 2, -4};
const Vector3 HomeRotation{23.82f, 19.6f, 0};
const Vector3 DayPosition{-2.5f, 3, -5};
const Vector3 DayRotation{35.455f, 27.666f, 1.572f};

}  // namespace

void HomePanelConfig::Describe(TypeBuilder<HomePanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("MakeMirouBtn", &HomePanelConfig::MakeMirouBtn)
      .Field("KeepRecipeToggle", &HomePanelConfig::KeepRecipeToggle);
}

void HomeUIView::OnSetup() {
  if (CameraComponent* main = CameraComponent::Main()) _camera = &main->GetTransform();
  LevelController& level = Data()->LevelController();
  Data()->OnBackToHome.Add(this, &HomeUIView::Data_OnBackToHome);
  level.OnStartLevel.Add(this, &HomeUIView::Data_OnStartLevel);
  if (_homePanelConfig && _homePanelConfig->MakeMirouBtn)
    _homePanelConfig->MakeMirouBtn->onClick.Add(this, &HomeUIView::OpenDrink);
}

void HomeUIView::OnTeardown() {
  Data()->OnBackToHome.Remove(this, &HomeUIView::Data_OnBackToHome);
  Data()->LevelController().OnStartLevel.Remove(this, &HomeUIView::Data_OnStartLevel);
  if (_homePanelConfig && _homePanelConfig->MakeMirouBtn)
    _homePanelConfig->MakeMirouBtn->onClick.RemoveAll(this);
  View::OnTeardown();
}

void HomeUIView::OpenDrink() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  if (_homePanelConfig) _homePanelConfig->Owner().SetActive(false);
  ProductController& product = *Data()->LevelController().ProductController;
  const bool keep = _homePanelConfig && _homePanelConfig->KeepRecipeToggle &&
                    _homePanelConfig->KeepRecipeToggle->IsOn();
  if (keep) {
    if (isFirst) product.ProductPreviewController->InvokeOnForcePreview();
    product.BusinessController->InvokeOpenBusinessPanel();
  } else {
    product.DrinkController->InvokeOpenDrinkPanel();
  }
}

void HomeUIView::Data_OnStartLevel() {
  if (_drinkPanel) _drinkPanel->SetActive(false);
  if (!_camera) return;
  Tweens::Move(*_camera, DayPosition, 1).SetLink(_camera->Owner());
  Tweens::Rotate(*_camera, DayRotation, 1).SetLink(_camera->Owner());
}

void HomeUIView::Data_OnBackToHome() {
  if (_drinkPanel) _drinkPanel->SetActive(true);
  if (_homePanelConfig) _homePanelConfig->Owner().SetActive(true);
  if (!_camera) return;
  _camera->SetLocalPosition(HomePosition);
  _camera->SetLocalRotation(Quaternion::Euler(HomeRotation));
}

void HomeUIView::Describe(TypeBuilder<HomeUIView>& type) {
  type.Base<Lumora::View<UIController>>()
      .Constructor<>()
      .Field("isFirst", &HomeUIView::isFirst)
      .Field("_homePanelConfig", &HomeUIView::_homePanelConfig)
      .Field("_drinkPanel", &HomeUIView::_drinkPanel)
      .Method("OpenDrink", &HomeUIView::OpenDrink)
      .Method("Data_OnBackToHome", &HomeUIView::Data_OnBackToHome);
}

}  // namespace Mirou
