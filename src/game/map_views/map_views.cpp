/*
 * Builds the current map and runs its light through the day. SpawnMap replaces the container's
 * content and publishes the new instance as MapConfigView on the shared MapController, through
 * which the day and night view reaches the spotlight. That view starts a timed light sequence at
 * the day's start and resets it on the return home, cancelling the sequence before it restores the
 * light.
 */
#include "game/map_views/map_views.h"

#include "engine/graphics/light.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_awaiter.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/day/booster_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/ui_controller.h"

using namespace Engine;

namespace Mirou {

void MapControllerView::OnSetup() {
  Subscribe(Data()->OnMapChanged, &MapControllerView::SpawnMap);
  // The event covers later changes only, so the first map is spawned directly.
  SpawnMap();
}

void MapControllerView::SpawnMap() {
  if (!_mapContainer) return;
  // Must come before Instantiate, or the new map would be destroyed along with the old one.
  Lumora::SceneObjectExtension::DestroyAllChildren(_mapContainer->Owner());
  Template* map = Data()->CurrentMapConfig();
  if (!map) return;
  SceneObject& instance = Instantiate(*map, _mapContainer.Get());
  // Published last, once the instance exists; other views take their spots and spotlight from it.
  Data()->MapConfigView = instance.GetComponent<MapConfig>();
}

void MapControllerView::Describe(TypeBuilder<MapControllerView>& type) {
  type.Base<Lumora::View<MapController>>()
      .Constructor<>()
      .Field("_mapContainer", &MapControllerView::_mapContainer)
      .Method("SpawnMap", &MapControllerView::SpawnMap);
}

void DayNightControllerView::OnSetup() {
  Subscribe(Data()->LevelController().OnStartLevel, &DayNightControllerView::Data_OnStartLevel);
  // Bound to the return home and not to the level's end, so the evening light stays up until the
  // player leaves the day.
  Subscribe(Data()->LevelController().UIController->OnBackToHome,
            &DayNightControllerView::Data_OnEndLevel);
}

void DayNightControllerView::Data_OnStartLevel() {
  dayNightToken = CancellationSource();
  const float speed =
      static_cast<float>(Data()->LevelController().BoosterController->SpeedModifier);
  // A daily time of 60 with a modifier of 2 gives 30 s, so the light keeps pace with a boosted
  // day.
  const float d = UniverseController::Data().UpgradeManager()->TotalDailyTime() / speed;
  DayLightTask(d, dayNightToken.Token()).Forget(this);
}

void DayNightControllerView::Data_OnEndLevel() {
  // Cancelled first, or a running tween could overwrite the colour and rotation restored below.
  dayNightToken.Cancel();
  if (_mapLight) {
    _mapLight->color = Color::white;
    _mapLight->GetTransform().SetLocalRotation(Quaternion::Euler(_starRotation));
  }
  ShowSpotlight(false);
}

void DayNightControllerView::ShowSpotlight(bool on) {
  if (Data()->MapConfigView) Data()->MapConfigView->SetupSpotlight(on);
}

Task<> DayNightControllerView::DayLightTask(float d, CancellationToken token) {
  // Comes before the light test, so the spotlight starts the day off even on a view without a
  // light.
  ShowSpotlight(false);
  if (!_mapLight) co_return;
  Ref<Light> light = _mapLight;
  Transform& transform = light->GetTransform();
  transform.SetRotation(Quaternion::Euler(_starRotation));
  // Not awaited: the turn runs for the whole of d alongside the colour stages, and the link ties
  // it to the light's object.
  Tweens::Rotate(transform, _endRotation, d).SetCancellation(token).SetLink(light->Owner());
  light->color = Color::white;
  // Both lambdas hold a Ref and test it, because the light may be destroyed while a tween still
  // calls them.
  auto getter = [light] { return light ? light->color : Color::white; };
  auto setter = [light](Color c) {
    if (light) light->color = c;
  };
  // The stages take 0.4, 0.3 and 0.2 of d. For a 60 s day that is 24, 18 and 12 s: the spotlight
  // comes on at 42 s, and the night colour is reached at 54 s and holds for the last 6.
  co_await Tweens::ColorTo(getter, setter, _dayColor, 0.4f * d)
      .SetCancellation(token)
      .AwaitCompletion();
  co_await Tweens::ColorTo(getter, setter, _noonColor, 0.3f * d)
      .SetCancellation(token)
      .AwaitCompletion();
  ShowSpotlight(true);
  co_await Tweens::ColorTo(getter, setter, _nightColor, 0.2f * d)
      .SetCancellation(token)
      .AwaitCompletion();
}

void DayNightControllerView::Describe(TypeBuilder<DayNightControllerView>& type) {
  type.Base<Lumora::View<MapController>>()
      .Constructor<>()
      .Field("_mapLight", &DayNightControllerView::_mapLight)
      .Field("_starRotation", &DayNightControllerView::_starRotation)
      .Field("_endRotation", &DayNightControllerView::_endRotation)
      .Field("_dayColor", &DayNightControllerView::_dayColor)
      .Field("_noonColor", &DayNightControllerView::_noonColor)
      .Field("_nightColor", &DayNightControllerView::_nightColor)
      .Method("Data_OnStartLevel", &DayNightControllerView::Data_OnStartLevel)
      .Method("Data_OnEndLevel", &DayNightControllerView::Data_OnEndLevel);
}

}  // namespace Mirou
