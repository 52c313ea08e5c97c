#pragma once
// Drives one movement from the update hub: every update it advances the movement by its speed,
// places the object there and turns it toward the movement's rotation at once, at a turn speed,
// or by the distance moved. It tells of begin, every step, pause, resume, completion and
// clearing.

#include <memory>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/runtime/updater.h"
#include "framework/movement/movers/movement.h"
#include "framework/movement/one_way/ow_node_group.h"

namespace Lumora::Pathing {

class Mover_V2 : public Engine::Component, public IUpdatee {
 public:
  enum class RotateMode { Instant = 0, ByRotateSpeed = 1, ByTranslate = 2 };
  struct ConfigTranslate {
    float moveSpeed = 10;  // units a second
    static void Describe(Engine::TypeBuilder<ConfigTranslate>& type);
  };
  struct ConfigRotate {
    RotateMode rotateMode = RotateMode::Instant;
    float rotateSpeed = 360;            // degrees a second
    float translateToRotateRatio = 90;  // degrees a unit moved
    static void Describe(Engine::TypeBuilder<ConfigRotate>& type);
  };

  void SetMovement(std::shared_ptr<Movement> movement) { movement_ = std::move(movement); }
  // These need a movement; without one they do nothing.
  void BeginMove();
  void CompleteMove();
  void PauseMove();
  void ResumeMove();
  void ClearMove();
  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;

  bool IsPaused() const { return isPaused_; }
  bool HasStarted() const { return hasStarted_; }
  bool HasCompleted() const { return hasCompleted_; }
  long BeginAtFrame() const { return beginAtFrame_; }
  float SpeedMultiplier() const { return speedMultiplier_; }
  void SetSpeedMultiplier(float v) { speedMultiplier_ = v; }
  float FinalMoveSpeed() const { return translateConfig.moveSpeed * speedMultiplier_; }
  Engine::Vector3 LastPosition() const { return lastPosition_; }
  Engine::Quaternion TargetRotation() const { return targetRotation_; }
  Movement* GetMovement() const { return movement_.get(); }
  bool HasMovement() const { return movement_ != nullptr; }
  float CurrTime() const { return currTime_; }

  Engine::Event<Mover_V2*> OnBegin, OnPause, OnResume, OnComplete, OnClear;
  Engine::Event<Mover_V2*, Movement*> OnMovement;

  static void Describe(Engine::TypeBuilder<Mover_V2>& type);

  ConfigTranslate translateConfig;
  ConfigRotate rotateConfig;

 protected:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyMovement();
  // dt below 0 turns all the way at once.
  void Rotate(float dt);

  bool isPaused_ = false, hasStarted_ = false, hasCompleted_ = false;
  long beginAtFrame_ = -1;
  float speedMultiplier_ = 1;
  Engine::Vector3 lastPosition_;
  Engine::Quaternion targetRotation_ = Engine::Quaternion::identity;
  std::shared_ptr<Movement> movement_;
  float currTime_ = 0;
};

// Starts the three kinds of move on a mover, for trying them out.
class Mover_V2_Test : public Engine::Component {
 public:
  void MoveDirect();
  void MovePath();
  void MoveNodes();

  static void Describe(Engine::TypeBuilder<Mover_V2_Test>& type);

  Engine::Ref<Mover_V2> mover;
  Engine::Ref<Engine::Transform> to;
  Engine::Ref<SimplePath> path;
  float pathFrom = 0;
  float pathTo = 1;
  Engine::Ref<OWNodeGroup> nodeGroup;
  Engine::Ref<OWNode> targetNode;
};

}  // namespace Lumora::Pathing
