/*
 * Position and rotation go separate ways here: a step writes the movement's position straight to
 * the transform, but its rotation only becomes targetRotation_, which Rotate then approaches
 * within the limit of the configured mode. The started, paused and completed flags decide whether
 * an update steps the movement, while the turning goes on in every update regardless. ClearMove
 * also drops the movement, so it has to come before SetMovement and BeginMove, as in the test
 * component's three moves.
 */
#include "framework/movement/movers/mover_v2.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/movement/one_way/ow_node_utils.h"

namespace Lumora::Pathing {

using Engine::Quaternion;
using Engine::Vector3;

// Taking the present rotation as the target keeps Rotate from turning the object before a movement
// has set one.
void Mover_V2::OnLoaded() { targetRotation_ = GetTransform().rotation(); }

void Mover_V2::OnEnable() {
  lastPosition_ = GetTransform().position();
  Updater::Register(this, UpdateType::Normal, false);
}

void Mover_V2::OnDisable() { Updater::Unregister(this, UpdateType::Normal, false); }

void Mover_V2::ApplyMovement() {
  if (!movement_) return;
  GetTransform().SetPosition(movement_->Position());
  targetRotation_ = movement_->Rotation();
}

void Mover_V2::BeginMove() {
  if (!movement_) return;
  currTime_ = 0;
  hasStarted_ = true;
  hasCompleted_ = false;
  // DoUpdate does not step in this frame, so the start pose holds until the next one even if the
  // update runs after this call.
  beginAtFrame_ = Engine::Time::FrameCount();
  movement_->SetToBegin();
  ApplyMovement();
  // A negative dt leaves the limit at -1, so the start rotation is reached at once in every rotate
  // mode.
  Rotate(-1);
  OnBegin.Invoke(this);
  OnMovement.Invoke(this, movement_.get());
}

void Mover_V2::CompleteMove() {
  if (!movement_) return;
  movement_->SetToEnd();
  ApplyMovement();
  Rotate(-1);
  OnMovement.Invoke(this, movement_.get());
  hasCompleted_ = true;
  OnComplete.Invoke(this);
}

void Mover_V2::PauseMove() {
  isPaused_ = true;
  OnPause.Invoke(this);
}

void Mover_V2::ResumeMove() {
  isPaused_ = false;
  OnResume.Invoke(this);
}

// Works without a movement too, and still tells OnClear. BeginMove leaves isPaused_ alone, so a
// paused mover needs this or ResumeMove before a new move can advance.
void Mover_V2::ClearMove() {
  movement_ = nullptr;
  currTime_ = 0;
  hasCompleted_ = isPaused_ = hasStarted_ = false;
  beginAtFrame_ = -1;
  OnClear.Invoke(this);
}

void Mover_V2::DoUpdate(float dt, UpdateType, bool) {
  // Taken before the step, so that Rotate in ByTranslate mode measures the distance moved in this
  // update.
  lastPosition_ = GetTransform().position();
  bool stepping = hasStarted_ && !isPaused_ && !hasCompleted_ && movement_ &&
                  beginAtFrame_ != Engine::Time::FrameCount();
  if (stepping) {
    currTime_ += dt;
    movement_->IncrementDistance(FinalMoveSpeed() * dt);
    ApplyMovement();
    OnMovement.Invoke(this, movement_.get());
    if (movement_->CanComplete()) {
      // Set before the event because a handler may call BeginMove, which clears the flag; setting
      // it afterwards would mark the new move as completed and hold it at its start.
      hasCompleted_ = true;
      OnComplete.Invoke(this);
    }
  }
  Rotate(dt);
}

// The limit is the most degrees this call may turn; below 0 it turns all the way. With multiplier
// 1, ByRotateSpeed at 360 degrees a second and dt 0.02 allows 7.2 degrees, a fraction of 0.08 of a
// 90 degree gap. ByTranslate at ratio 90 allows 9 degrees for 0.1 unit moved, and none while the
// object stands still.
void Mover_V2::Rotate(float dt) {
  Engine::Transform& t = GetTransform();
  Quaternion current = t.rotation();
  Quaternion result = targetRotation_;
  float limit = -1;
  if (dt >= 0 && rotateConfig.rotateMode == RotateMode::ByRotateSpeed)
    limit = rotateConfig.rotateSpeed * speedMultiplier_ * dt;
  if (dt >= 0 && rotateConfig.rotateMode == RotateMode::ByTranslate)
    limit = rotateConfig.translateToRotateRatio * Vector3::Distance(lastPosition_, t.position());
  if (limit >= 0) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from pushing acos out of its domain. A dot above 0.999999, a gap under about
    // 0.16 degrees, counts as no angle, which also avoids dividing by zero below.
    float dot = std::min(std::fabs(Quaternion::Dot(current, targetRotation_)), 1.0f);
    float angle = dot > 0.999999f ? 0 : 2 * std::acos(dot) * Engine::Mathf::Rad2Deg;
    if (angle != 0)
      result = Quaternion::SlerpUnclamped(current, targetRotation_, std::min(1.0f, limit / angle));
  }
  if (Quaternion::Dot(current, result) <= 0.999999f) t.SetRotation(result);
}

void Mover_V2_Test::MoveDirect() {
  if (!mover || !to) return;
  mover->ClearMove();
  const Engine::Transform& t = mover->GetTransform();
  mover->SetMovement(std::make_shared<MovementDirect>(t.position(), to->position(), t.up()));
  mover->BeginMove();
}

void Mover_V2_Test::MovePath() {
  if (!mover || !path) return;
  mover->ClearMove();
  auto movement = std::make_shared<MovementSimplePath>(path.Get());
  movement->SetFromToFactor(pathFrom, pathTo);
  mover->SetMovement(movement);
  mover->BeginMove();
}

void Mover_V2_Test::MoveNodes() {
  if (!mover || !nodeGroup) return;
  OWNode* from = nodeGroup->GetNearestNode(mover->GetTransform().position());
  std::vector<OWNode*> route;
  OWNodeUtils::FindPath(from, targetNode.Get(), &route);
  mover->ClearMove();
  mover->SetMovement(std::make_shared<MovementNodes>(route));
  mover->BeginMove();
}

void Mover_V2::ConfigTranslate::Describe(Engine::TypeBuilder<ConfigTranslate>& type) {
  type.Name("Lumora.Pathing.Mover_V2.ConfigTranslate")
      .Constructor<>()
      .Field("moveSpeed", &ConfigTranslate::moveSpeed);
}

void Mover_V2::ConfigRotate::Describe(Engine::TypeBuilder<ConfigRotate>& type) {
  type.Name("Lumora.Pathing.Mover_V2.ConfigRotate")
      .Constructor<>()
      .Field("rotateMode", &ConfigRotate::rotateMode)
      .Field("rotateSpeed", &ConfigRotate::rotateSpeed)
      .Field("translateToRotateRatio", &ConfigRotate::translateToRotateRatio);
}

// OnMovement is the one event of the mover that this table leaves out.
void Mover_V2::Describe(Engine::TypeBuilder<Mover_V2>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("translateConfig", &Mover_V2::translateConfig)
      .Field("rotateConfig", &Mover_V2::rotateConfig)
      .Property("SpeedMultiplier", &Mover_V2::SpeedMultiplier, &Mover_V2::SetSpeedMultiplier)
      .Property("IsPaused", &Mover_V2::IsPaused)
      .Property("HasCompleted", &Mover_V2::HasCompleted)
      .Method("BeginMove", &Mover_V2::BeginMove)
      .Method("CompleteMove", &Mover_V2::CompleteMove)
      .Method("PauseMove", &Mover_V2::PauseMove)
      .Method("ResumeMove", &Mover_V2::ResumeMove)
      .Method("ClearMove", &Mover_V2::ClearMove)
      .Event("OnBegin", &Mover_V2::OnBegin)
      .Event("OnPause", &Mover_V2::OnPause)
      .Event("OnResume", &Mover_V2::OnResume)
      .Event("OnComplete", &Mover_V2::OnComplete)
      .Event("OnClear", &Mover_V2::OnClear);
}

void Mover_V2_Test::Describe(Engine::TypeBuilder<Mover_V2_Test>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("mover", &Mover_V2_Test::mover)
      .Field("to", &Mover_V2_Test::to)
      .Field("path", &Mover_V2_Test::path)
      .Field("pathFrom", &Mover_V2_Test::pathFrom)
      .Field("pathTo", &Mover_V2_Test::pathTo)
      .Field("nodeGroup", &Mover_V2_Test::nodeGroup)
      .Field("targetNode", &Mover_V2_Test::targetNode)
      .Method("MoveDirect", &Mover_V2_Test::MoveDirect)
      .Method("MovePath", &Mover_V2_Test::MovePath)
      .Method("MoveNodes", &Mover_V2_Test::MoveNodes);
}

}  // namespace Lumora::Pathing
