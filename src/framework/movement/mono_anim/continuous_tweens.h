#pragma once
// The continuous animations that start one tween when they begin: fades of a canvas group, a UI
// graphic or a sprite, a glide by an offset, a zoom, and a roll repeated after a pause.

#include <optional>

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/persistent_call.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/movement/mono_anim/continuous_anim.h"

namespace Lumora::MonoAnim {

// What the three fades share; T is the faded component, found on the own object when unset.
template <class T>
class AlphaFade : public AContinuousAnim {
 public:
  float toAlpha = 0;
  float delay = 0;
  float time = 1;
  int loops = 0;
  Engine::PersistentCallList onStart, onComplete;

 protected:
  virtual Engine::Ref<T>& Target() = 0;
  virtual float Alpha(const T& t) const = 0;
  virtual void SetAlpha(T& t, float a) const = 0;
  T* Faded();
  void Begin() override;
  void Revert() override;
  void DoAnim() override {}

  float cachedAlpha = 0;
};

class CanvasGroupFader : public AlphaFade<Engine::CanvasGroup> {
 public:
  Engine::Ref<Engine::CanvasGroup> targetCanvasGroup;
  static void Describe(Engine::TypeBuilder<CanvasGroupFader>& type);

 protected:
  Engine::Ref<Engine::CanvasGroup>& Target() override { return targetCanvasGroup; }
  float Alpha(const Engine::CanvasGroup& g) const override { return g.alpha; }
  void SetAlpha(Engine::CanvasGroup& g, float a) const override { g.alpha = a; }
};

class Fader : public AlphaFade<Engine::Graphic> {
 public:
  Engine::Ref<Engine::Graphic> targetGraphic;
  static void Describe(Engine::TypeBuilder<Fader>& type);

 protected:
  Engine::Ref<Engine::Graphic>& Target() override { return targetGraphic; }
  float Alpha(const Engine::Graphic& g) const override { return g.color.a; }
  void SetAlpha(Engine::Graphic& g, float a) const override { g.color.a = a; }
};

class SpriteFader : public AlphaFade<Engine::SpriteRenderer> {
 public:
  Engine::Ref<Engine::SpriteRenderer> targetSprite;
  static void Describe(Engine::TypeBuilder<SpriteFader>& type);

 protected:
  Engine::Ref<Engine::SpriteRenderer>& Target() override { return targetSprite; }
  float Alpha(const Engine::SpriteRenderer& s) const override { return s.color().a; }
  void SetAlpha(Engine::SpriteRenderer& s, float a) const override;
};

class Glider : public AContinuousAnim {
 public:
  Engine::Vector3 offset;
  bool from = false;  // jump to the destination and glide back
  bool relative = true;
  float time = 0.35f;
  float delay = 0;
  Engine::PersistentCallList onStart, onComplete;
  static void Describe(Engine::TypeBuilder<Glider>& type);

 protected:
  void Begin() override;
  void Revert() override;
  void DoAnim() override {}

 private:
  std::optional<Engine::Vector3> cachedPos;
};

class Zoomer : public AContinuousAnim {
 public:
  float time = 0.35f;
  float delay = 0;
  float from = 0;
  bool specifyTo = false;  // else back to the scale it had
  float to = 1;
  Engine::PersistentCallList onStart, onComplete;
  static void Describe(Engine::TypeBuilder<Zoomer>& type);

 protected:
  void Begin() override;
  void Revert() override;
  void DoAnim() override {}

 private:
  std::optional<Engine::Vector3> cachedScale;
};

class Roller : public AContinuousAnim {
 public:
  Engine::Vector3 angle{0, 0, 360};
  float singleDuration = 1;
  float interval = 1;
  int loopCount = -1;  // endless
  Engine::Ease ease = Engine::Ease::OutQuad;
  static void Describe(Engine::TypeBuilder<Roller>& type);

 protected:
  void Begin() override;
  void Revert() override;
  void DoAnim() override {}

 private:
  Engine::Vector3 cachedEul;
};

}  // namespace Lumora::MonoAnim
