/*
 * Pushes one component's time scale onto the live tweens of an identity, and tells movers which
 * scale an object has. The setter stores the scale before it rescales, because the rescale reads
 * the stored field. The matching tweens are gathered in a single list that all instances share and
 * that is left empty after each use.
 */
#include "framework/components/tweening/tween_speedup.h"

#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_manager.h"

namespace Lumora {

namespace {
std::vector<Engine::Tween>& Cached() {
  static std::vector<Engine::Tween> tweens;
  return tweens;
}
}  // namespace

const std::vector<Engine::Tween>& TweenSpeedup::CachedTweens() { return Cached(); }

void TweenSpeedup::SetTimeScale(float value) {
  if (value == _timeScale) return;
  _timeScale = value;
  UpdateTweensTimeScale();
}

// With the custom flag set, only CustomTweenID counts: if it holds none, nothing is rescaled and
// tweenID is not tried as a fallback.
void TweenSpeedup::UpdateTweensTimeScale() {
  std::optional<Engine::TweenId> id;
  if (UseCustomTweenID)
    id = CustomTweenID;
  else if (tweenID)
    id = Engine::TweenId(tweenID.Get());
  if (!id) return;
  std::vector<Engine::Tween>& tweens = Cached();
  Engine::TweenManager::Current().TweensWith(*id, tweens);
  for (Engine::Tween& tween : tweens) tween.SetTimeScale(_timeScale);
  tweens.clear();  // keeps its room for the next rescale, but no tween
}

float TweenSpeedup::GetTweenSpeed(const Engine::Object* obj) {
  // Null and dead objects get the neutral scale before any cast touches them.
  if (!obj || !obj->Alive()) return 1.0f;
  const Engine::SceneObject* object = dynamic_cast<const Engine::SceneObject*>(obj);
  if (const auto* component = dynamic_cast<const Engine::Component*>(obj))
    object = &component->Owner();
  if (!object) return 1.0f;
  const TweenSpeedup* speedup = object->GetComponent<TweenSpeedup>();
  return speedup ? speedup->TimeScale() : 1.0f;
}

void TweenSpeedup::Describe(Engine::TypeBuilder<TweenSpeedup>& type) {
  type.Name("Lumora.TweenSpeedup")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("tweenID", &TweenSpeedup::tweenID)
      .Field("UseCustomTweenID", &TweenSpeedup::UseCustomTweenID)
      .Field("_timeScale", &TweenSpeedup::_timeScale)
      .Private()
      .Property("TimeScale", &TweenSpeedup::TimeScale, &TweenSpeedup::SetTimeScale)
      .Method("UpdateTweensTimeScale", &TweenSpeedup::UpdateTweensTimeScale);
}

}  // namespace Lumora
