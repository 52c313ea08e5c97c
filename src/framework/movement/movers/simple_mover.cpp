/*
 * The tween only produces a growing distance; DoCurrMove folds it through the move's parameters
 * into a place on the segment, sets the position and names a target direction. Turning is
 * separate: OnUpdate brings the object's forward toward targetForward each frame, whether or not a
 * move runs. The tween's callbacks read the _currMove fields when they fire, so a move has to fill
 * these before it calls RunTween. Stopping pauses the tween and sets stopped_, which only RunTween
 * clears, so the same tween can serve the next move.
 */
#include "framework/movement/movers/simple_mover.h"

#include <cctype>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/movement/movers/tween_speed.h"
#include "framework/util/vector_extensions.h"

namespace Lumora::Pathing {

using Engine::Vector3;

namespace {

// Compared with squared lengths, so it stands for a distance of about 0.00001 units.
constexpr float kSamePlaceSqr = 9.9999994e-11f;

// The angle between two vectors in degrees; 0 when either is (almost) zero.
float AngleBetween(Vector3 a, Vector3 b) {
  if (std::sqrt(a.sqrMagnitude() * b.sqrMagnitude()) < 1e-15f) return 0;
  return Vector3::Angle(a, b);
}

// Only the name is lowered, so the word has to be passed in lower case.
bool NameMentions(std::string name, const char* word) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.find(word) != std::string::npos;
}

}  // namespace

// With length 10, a distance of 13 folds to 3 for Restart; for Yoyo it is on the second pass, so
// it becomes 7 and counts as reversing. Flip mirrors before the fold: offset 2 and f0 1 give 3,
// then 7. Without repeats nothing is folded, so an offset can carry the result outside 0..l.
void SimpleMover::MoveParams::CalculateDistance(float f0, float l, float& f,
                                                bool& isReversing) const {
  f = offset + f0;
  if (flip) f = l - f;
  isReversing = false;
  if (repeats != 0) {
    if (l == 0) {
      f = 0;
    } else if (repeatType == Engine::LoopType::Yoyo) {
      double q = std::floor(f / l);
      // A flipped distance can be negative, and fmod keeps the sign, so without the absolute value
      // an odd pass such as -1 would not compare equal to 1.
      isReversing = std::isfinite(q) && std::fmod(std::fabs(q), 2.0) == 1.0;
      float e = 2 * l;
      float d = std::clamp(f - e * std::floor(f / e), 0.0f, e);
      f = l - std::fabs(d - l);
    } else {
      f = std::clamp(f - l * std::floor(f / l), 0.0f, l);
    }
  }
  if (flip) isReversing = !isReversing;
}

void SimpleMover::MoveParams::InvokeStart() const {
  if (onStart) onStart();
}
void SimpleMover::MoveParams::InvokeComplete() const {
  if (onComplete) onComplete();
}
void SimpleMover::MoveParams::InvokeKill() const {
  if (onKill) onKill();
}

void SimpleMover::CalculateDistance(float f0, float l, const MoveParams* params, float& f,
                                    bool& isReversing) {
  f = f0;
  isReversing = false;
  if (params) params->CalculateDistance(f0, l, f, isReversing);
}

// Already being there counts as an instant completion: onComplete is called without onStart, and
// no tween is set up.
void SimpleMover::MoveTo(Vector3 p, std::shared_ptr<MoveParams> moveParams) {
  if ((GetTransform().position() - p).sqrMagnitude() < kSamePlaceSqr) {
    if (moveParams) moveParams->InvokeComplete();
    return;
  }
  MoveBetween(GetTransform().position(), p, std::move(moveParams));
}

void SimpleMover::MoveBetween(Vector3 p1, Vector3 p2, std::shared_ptr<MoveParams> moveParams) {
  float length = Vector3::Distance(p1, p2);
  _currMovingAlongPath = false;
  _currMoveP1 = p1;
  _currMoveP2 = p2;
  // A segment without length gets a zero direction, which SetTargetForward ignores, so the object
  // keeps its facing.
  _currMoveDir = length > 0 ? (p2 - p1) / length : Vector3::zero;
  // The parameters of the move before are let go here without their onKill; ClearMove is the way
  // to end a move and have it called.
  _currMoveParams = std::move(moveParams);
  _currMoveLength = length;
  SetCurrentLength(length);
  // With linear easing the duration sets the speed: 10 units at moveSpeed 5 take 2 seconds. A
  // later change of moveSpeed counts from the next move on.
  RunTween(0, length, length / moveSpeed, _currMoveParams.get(), false);
}

// The params pointer is used only during this call. It has to match _currMoveParams, because the
// callbacks installed here read that field instead.
void SimpleMover::RunTween(float from, float to, float duration, const MoveParams* params,
                           bool restart) {
  stopped_ = false;
  if (_currTween) {
    if (restart) SetupTweenCommon(_currTween, params);
    _currTween.ChangeValues(from, to, duration);
    if (!restart) SetupTweenCommon(_currTween, params);
    if (restart) {
      _currTween.Restart(true);
    } else {
      _currTween.Rewind(true);
      _currTween.Play();
    }
    return;
  }
  _currTween = Engine::Tweens::Float(from, to, duration, [this](float a) { DoCurrMove(a); });
  // The finished tween must stay alive, since the next move re-targets it instead of making
  // another.
  _currTween.SetAutoKill(false);
  SetupTweenCommon(_currTween, params);
}

void SimpleMover::SetupTweenCommon(Engine::TweenOf<float>& tween, const MoveParams* params) {
  tween.SetTimeScale(TweenSpeed::GetTweenSpeed(this))
      .SetId(Engine::TweenId(this))
      .SetAutoKill(false)
      .SetLink(Owner())
      .SetEase(Engine::Ease::Linear);
  if (!params) {
    // The tween is reused, so the callbacks of an earlier move with parameters have to be taken
    // off explicitly.
    tween.SetLoops(0, Engine::LoopType::Incremental)
        .OnStart(nullptr)
        .OnComplete(nullptr)
        .OnKill(nullptr);
    return;
  }
  // The parameters are looked up when the tween calls, so that a later move's take over.
  tween.SetLoops(params->repeats, Engine::LoopType::Incremental)
      .OnStart([this] {
        if (_currMoveParams) _currMoveParams->InvokeStart();
      })
      .OnComplete([this] {
        if (_currMoveParams) _currMoveParams->InvokeComplete();
      })
      .OnKill([this] {
        if (_currMoveParams) _currMoveParams->InvokeKill();
      });
}

void SimpleMover::DoCurrMove(float a) {
  float f;
  bool reversing;
  CalculateDistance(a, _currMoveLength, _currMoveParams.get(), f, reversing);
  float ratio = _currMoveLength == 0 ? 0 : f / _currMoveLength;
  // Only the position is clamped to the segment; the distance, the stored ratio and the one given
  // to onUpdate can go beyond it when an offset is used without repeats.
  SetPosition(_currMoveP1 + (_currMoveP2 - _currMoveP1) * Engine::Mathf::Clamp01(ratio));
  if (faceForward) SetTargetForward(reversing ? -_currMoveDir : _currMoveDir);
  SetCurrentDistance(f);
  SetCurrentDistanceRatio(ratio);
  if (_currMoveParams && _currMoveParams->onUpdate) _currMoveParams->onUpdate(ratio);
}

void SimpleMover::SetPosition(Vector3 pos) {
  if (!std::isfinite(pos.x)) return;
  GetTransform().SetPosition(pos);
}

void SimpleMover::SetTargetForward(Vector3 d) {
  if (!std::isfinite(d.x) || d.sqrMagnitude() == 0) return;
  targetForward = d;
}

void SimpleMover::MatchTargetForward(const Engine::Transform& t) { targetForward = t.forward(); }

void SimpleMover::Stop() { ClearMove(); }

// The order matters when onKill starts a new move: stopped_ is set first, so that RunTween can
// clear it again, and the parameters are moved out first, so that the new ones are not lost. The
// emptied field also keeps a later kill of the tween from calling onKill a second time.
void SimpleMover::ClearMove() {
  _currTween.Pause();
  stopped_ = true;
  if (std::shared_ptr<MoveParams> params = std::move(_currMoveParams)) params->InvokeKill();
}

bool SimpleMover::PauseMove() {
  // Pausing an owner with one of these names is logged as an error but still carried out.
  if (NameMentions(Owner().Name(), "forklift") || NameMentions(Owner().Name(), "supervisor"))
    Engine::Log::Error("Someone paused a mover " + LogName(), this);
  _currTween.Pause();
  return bool(_currTween);
}

// True means that a tween was there to play, not that it had distance left; OnEnable relies on
// false to start something else.
bool SimpleMover::ResumeMove() {
  if (!_currTween || stopped_) return false;
  _currTween.Play();
  return true;
}

// A stopped move stays stopped: only a new move starts the tween again.
void SimpleMover::ManualForceMove() {
  if (_currTween && !stopped_) _currTween.Play();
}

bool SimpleMover::IsMoving() const { return _currTween && !_currTween.IsComplete() && !stopped_; }

bool SimpleMover::IsMovingButStuck() const { return IsMoving() && !_currTween.IsPlaying(); }

bool SimpleMover::IsRotating() const {
  return selfRotate_ && AngleBetween(GetTransform().forward(), targetForward) >= 0.01f;
}

Engine::WaitUntil SimpleMover::WaitUntilDoneMoving() const {
  Engine::Ref<const SimpleMover> self(this);
  // An empty reference also ends the wait, so the condition never calls through it.
  return Engine::WaitUntil([self] { return !self || !self->IsMoving(); });
}

Engine::WaitUntil SimpleMover::WaitUntilDoneRotating() const {
  Engine::Ref<const SimpleMover> self(this);
  return Engine::WaitUntil([self] { return !self || !self->IsRotating(); });
}

void SimpleMover::UpdateTargetLook(float dt) {
  if (dt == 0 || targetForward.sqrMagnitude() == 0) return;
  Engine::Transform& t = GetTransform();
  Vector3 pos = t.position();
  float speed = turnSpeed;
  // The distance since the last call scales the speed: turnSpeed 270, turnOverDistance 2 and 0.1
  // unit moved give 54 degrees a second. An object that has hardly moved turns at plain turnSpeed.
  if (turnOverDistance > 0 && _lastPosForTurn &&
      (pos - *_lastPosForTurn).sqrMagnitude() >= kSamePlaceSqr)
    speed = turnSpeed * turnOverDistance * Vector3::Distance(pos, *_lastPosForTurn);
  Vector3 forward = t.forward();
  float angle = AngleBetween(forward, targetForward);
  // The fraction is this frame's degrees over the remaining angle: 270 a second for 0.02 seconds
  // is 5.4, or 0.06 of 90 degrees. A zero angle takes the target directly to avoid the division.
  Vector3 v = Vector3::Slerp(forward, targetForward,
                             angle == 0 ? 1.0f : Engine::Mathf::Clamp01(speed * dt / angle));
  if (!allowNonFlatDirection) v = MathExtensions::Flat(v);
  if ((v - forward).sqrMagnitude() >= kSamePlaceSqr)
    t.SetRotation(Engine::Quaternion::LookRotation(v, useLocalUp ? t.up() : Vector3::up));
  _lastPosForTurn = pos;
}

void SimpleMover::OnStart() { targetForward = GetTransform().forward(); }

void SimpleMover::OnEnable() {
  // On a first enable there is no tween yet, so ResumeMove returns false and the hook runs; it
  // also runs after every stop on disable.
  if (stopOnDisabled || !ResumeMove()) OnCustomResume();
}

void SimpleMover::OnDisable() {
  if (stopOnDisabled)
    Stop();
  else
    PauseMove();
}

void SimpleMover::OnDestroy() {
  // The tween's callbacks hold a plain this pointer, so the tween must not outlive the mover.
  _currTween.Kill(false);
  _currTween = {};
}

void SimpleMover::OnUpdate() {
  if (selfRotate_) UpdateTargetLook(Engine::Time::DeltaTime());
}

void SimpleMover::MoveParams::Describe(Engine::TypeBuilder<MoveParams>& type) {
  type.Name("Lumora.Pathing.SimpleMover.MoveParams")
      .Constructor<>()
      .Field("label", &MoveParams::label)
      .Field("repeats", &MoveParams::repeats)
      .Field("repeatType", &MoveParams::repeatType)
      .Field("flip", &MoveParams::flip)
      .Field("offset", &MoveParams::offset);
}

void SimpleMover::Describe(Engine::TypeBuilder<SimpleMover>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("moveSpeed", &SimpleMover::moveSpeed)
      .Field("turnSpeed", &SimpleMover::turnSpeed)
      .Field("turnOverDistance", &SimpleMover::turnOverDistance)
      .Field("faceForward", &SimpleMover::faceForward)
      .Field("useLocalUp", &SimpleMover::useLocalUp)
      .Field("allowNonFlatDirection", &SimpleMover::allowNonFlatDirection)
      .Field("stopOnDisabled", &SimpleMover::stopOnDisabled)
      .Property("SelfRotate", &SimpleMover::SelfRotate, &SimpleMover::SetSelfRotate)
      .Property("IsMoving", &SimpleMover::IsMoving)
      .Property("IsRotating", &SimpleMover::IsRotating)
      .Property("CurrentDistance", &SimpleMover::CurrentDistance)
      .Method("Stop", &SimpleMover::Stop)
      .Method("PauseMove", &SimpleMover::PauseMove)
      .Method("ResumeMove", &SimpleMover::ResumeMove)
      .Method("ManualForceMove", &SimpleMover::ManualForceMove)
      .Method("MoveTo", &SimpleMover::MoveTo)
      .Method("MoveBetween", &SimpleMover::MoveBetween);
}

}  // namespace Lumora::Pathing
