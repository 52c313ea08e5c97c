#pragma once
// Fades of a canvas group's alpha and of a UI graphic's colour alpha. The faded component is the
// first one on this object or below it; without one a run starts nothing.

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/movement/mono_anim/mono_tween_anim.h"

namespace Lumora::MonoAnim {

struct CGFadeConfig : AMonoAnimBase::ConfigAnimWithFrom {
  enum class CGOption { Interactable = 1, BlockRaycast = 2 };

  float fromAlpha = 0;
  float targetAlpha = 1;
  // Above 0: the flagged options are on exactly while the alpha is at least 1.
  int onlyAtOneAlpha = -1;
  static void Describe(Engine::TypeBuilder<CGFadeConfig>& type);
};

class MonoCanvasGroupFader : public AMonoTweenAnim<CGFadeConfig> {
 public:
  using CGOption = CGFadeConfig::CGOption;
  Engine::CanvasGroup* CanvasGroup();
  static void Describe(Engine::TypeBuilder<MonoCanvasGroupFader>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;

 private:
  void UpdateOptions(Engine::CanvasGroup& group) const;

  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  float prevAlpha = 0;
};

struct GraphicFadeConfig : AMonoAnimBase::ConfigAnimWithFrom {
  float fromAlpha = 0;
  float targetAlpha = 1;
  static void Describe(Engine::TypeBuilder<GraphicFadeConfig>& type);
};

class MonoGraphicFader : public AMonoTweenAnim<GraphicFadeConfig> {
 public:
  Engine::Graphic* Graphic();
  static void Describe(Engine::TypeBuilder<MonoGraphicFader>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;

 private:
  Engine::Ref<Engine::Graphic> _grph;
  float prevAlpha = 0;
};

}  // namespace Lumora::MonoAnim
