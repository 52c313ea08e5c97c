/*
 * Runs alpha fades as tweens whose start values are remembered for a revert. DoRun saves the
 * present alpha, optionally jumps to fromAlpha, and hands a tween to SetupTween; DoRevert lets the
 * base act first and then writes the saved alpha. The canvas group variant also switches
 * interaction flags to follow the alpha.
 */
#include "framework/movement/mono_anim/faders.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"
#include "framework/movement/mono_anim/mono_anim_describe.h"

namespace Lumora::MonoAnim {
namespace {

// Searches only while the cache is empty, so a component found once stays the target even if
// another is added nearer later.
template <class T>
T* FindBelow(Engine::Component& self, Engine::Ref<T>& cache) {
  if (!cache) cache = self.Owner().GetComponentInChildren<T>(true);
  return cache.Get();
}

}  // namespace

Engine::CanvasGroup* MonoCanvasGroupFader::CanvasGroup() { return FindBelow(*this, _canvasGroup); }

// onlyAtOneAlpha is a set of bits: 1 for Interactable, 2 for BlockRaycast, 3 for both. Callers
// must check that it is above 0 first, because the default of -1 has every bit set and would
// switch both.
void MonoCanvasGroupFader::UpdateOptions(Engine::CanvasGroup& group) const {
  bool opaque = group.alpha >= 1;
  if (animConfig.onlyAtOneAlpha & static_cast<int>(CGOption::Interactable))
    group.interactable = opaque;
  if (animConfig.onlyAtOneAlpha & static_cast<int>(CGOption::BlockRaycast))
    group.blocksRaycasts = opaque;
}

void MonoCanvasGroupFader::DoRun() {
  Engine::CanvasGroup* group = CanvasGroup();
  if (!group) return;
  // Saved before the jump to fromAlpha, or a revert would return to fromAlpha. A rerun without a
  // revert saves whatever alpha the last fade had reached.
  prevAlpha = group->alpha;
  if (animConfig.useFrom) group->alpha = animConfig.fromAlpha;
  Engine::Ref<Engine::CanvasGroup> ref(group);
  auto tween = Engine::Tweens::To<float>([ref] { return ref ? ref->alpha : 0.0f; },
                                         [ref](float a) {
                                           if (ref) ref->alpha = a;
                                         },
                                         animConfig.targetAlpha, Duration());
  // The flags are worked out again at each tween update: at alpha 0.99 they are off, at 1 they
  // come on.
  if (animConfig.onlyAtOneAlpha > 0)
    tween.OnUpdate([this, ref] {
      if (ref) UpdateOptions(*ref);
    });
  SetupTween(tween);
}

void MonoCanvasGroupFader::DoRevert() {
  AMonoTweenAnimBase::DoRevert();
  Engine::CanvasGroup* group = CanvasGroup();
  if (!group) return;
  group->alpha = prevAlpha;
  // The flags are derived from the restored alpha, not put back to what they were before the run:
  // a prevAlpha of 0 turns the chosen ones off.
  if (animConfig.onlyAtOneAlpha > 0) UpdateOptions(*group);
}

Engine::Graphic* MonoGraphicFader::Graphic() { return FindBelow(*this, _grph); }

void MonoGraphicFader::DoRun() {
  Engine::Graphic* graphic = Graphic();
  if (!graphic) return;
  prevAlpha = graphic->color.a;
  if (animConfig.useFrom) graphic->color.a = animConfig.fromAlpha;
  Engine::Ref<Engine::Graphic> ref(graphic);
  // This tween reads and writes the whole colour, unlike the group's plain alpha. White is just a
  // stand-by value once the graphic is gone.
  SetupTween(Engine::Tweens::Fade([ref] { return ref ? ref->color : Engine::Color::white; },
                                  [ref](Engine::Color c) {
                                    if (ref) ref->color = c;
                                  },
                                  animConfig.targetAlpha, Duration()));
}

void MonoGraphicFader::DoRevert() {
  AMonoTweenAnimBase::DoRevert();
  // Restores the alpha alone, so a change of the other colour channels since the run survives.
  if (Engine::Graphic* graphic = Graphic()) graphic->color.a = prevAlpha;
}

// The registered name nests the config under its fader, although the C++ struct stands at
// namespace level.
void CGFadeConfig::Describe(Engine::TypeBuilder<CGFadeConfig>& type) {
  type.Name("Lumora.MonoAnim.MonoCanvasGroupFader.CGFadeConfig")
      .Base<AMonoAnimBase::ConfigAnimWithFrom>()
      .Constructor<>()
      .Field("fromAlpha", &CGFadeConfig::fromAlpha)
      .Field("targetAlpha", &CGFadeConfig::targetAlpha)
      .Field("onlyAtOneAlpha", &CGFadeConfig::onlyAtOneAlpha);
}

void GraphicFadeConfig::Describe(Engine::TypeBuilder<GraphicFadeConfig>& type) {
  type.Name("Lumora.MonoAnim.MonoGraphicFader.GraphicFadeConfig")
      .Base<AMonoAnimBase::ConfigAnimWithFrom>()
      .Constructor<>()
      .Field("fromAlpha", &GraphicFadeConfig::fromAlpha)
      .Field("targetAlpha", &GraphicFadeConfig::targetAlpha);
}

void MonoCanvasGroupFader::Describe(Engine::TypeBuilder<MonoCanvasGroupFader>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
}

void MonoGraphicFader::Describe(Engine::TypeBuilder<MonoGraphicFader>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
}

}  // namespace Lumora::MonoAnim
