#pragma once
// The continuous animations that move every frame: a pulse of the scale, a tilt to and fro, a
// spin, and a move to an offset and back.

#include <optional>

#include "framework/movement/mono_anim/continuous_anim.h"

namespace Lumora::MonoAnim {

class Pulser : public AContinuousAnim {
 public:
  Engine::Vector3 scale{0.15f, 0.15f, 0.15f};
  float time = 0.8f;
  static void Describe(Engine::TypeBuilder<Pulser>& type);

 protected:
  void Begin() override;
  void Revert() override;
  void DoAnim() override;

 private:
  std::optional<Engine::Vector3> cachedScale;
  float t = 0;
};

class Tilter : public AContinuousAnim {
 public:
  Engine::Vector3 axis{0, 0, 1};
  float range = 10;  // degrees
  float speed = 30;  // degrees of phase a second
  bool easing = false;
  float easeTimeMult = 4;
  static void Describe(Engine::TypeBuilder<Tilter>& type);

 protected:
  void Begin() override;
  void Revert() override;
  void DoAnim() override;

 private:
  Engine::Vector3 cachedEul;
  float t = 0;
};

class Spinner : public AContinuousAnim {
 public:
  Engine::Vector3 axis{0, 0, 1};
  float speed = 90;  // degrees a second
  Engine::Space space = Engine::Space::Self;
  static void Describe(Engine::TypeBuilder<Spinner>& type);

 protected:
  void Begin() override;
  void Revert() override;
  void DoAnim() override;

 private:
  Engine::Vector3 cachedEul;
};

class Mover : public AContinuousAnim {
 public:
  enum class TimeMode { SpeedBased = 0, TimeBased = 1 };
  enum class SpeedSpace { Local = 0, World = 1 };

  // The far end of the move in world space.
  Engine::Vector3 TargetWorldPos() const;
  void SetTargetWorldPos(Engine::Vector3 world);

  Engine::Vector3 targetOffset{0, 1, 0};
  TimeMode timeMode = TimeMode::SpeedBased;
  SpeedSpace speedSpace = SpeedSpace::World;
  float speed = 4;
  float time = 1;
  static void Describe(Engine::TypeBuilder<Mover>& type);

 protected:
  void Begin() override;
  void Revert() override;
  void DoAnim() override;

 private:
  Engine::Vector3 cachedPos;
  float _t = 0;
};

}  // namespace Lumora::MonoAnim
