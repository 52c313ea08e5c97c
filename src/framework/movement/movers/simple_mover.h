#pragma once
// Moves its object along a straight segment at a constant speed by one float tween (the
// distance travelled) that it keeps and re-targets for every move, and turns the object toward
// its direction of travel every frame. A move can repeat, start at an offset, run reversed and
// report its start, progress, end and abandonment through its parameters.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/wait.h"
#include "engine/tween/tween_of.h"
#include "engine/tween/tween_types.h"

namespace Lumora::Pathing {

class SimpleMover : public Engine::Component {
 public:
  class MoveParams {
   public:
    virtual ~MoveParams() = default;
    // Folds the tweened distance f0 on a move of length l: offset and flip first, then, when
    // repeating, a saw wave (a triangle wave back and forth).
    virtual void CalculateDistance(float f0, float l, float& f, bool& isReversing) const;
    void InvokeStart() const;
    void InvokeComplete() const;
    void InvokeKill() const;

    std::string label;
    int repeats = 0;  // passes handed to the tween; anything but 0 folds the distance
    Engine::LoopType repeatType = Engine::LoopType::Restart;
    bool flip = false;
    float offset = 0;
    std::function<void()> onStart, onComplete, onKill;
    std::function<void(float)> onUpdate;  // the distance ratio of each step

    static void Describe(Engine::TypeBuilder<MoveParams>& type);
  };

  void MoveTo(Engine::Vector3 p, std::shared_ptr<MoveParams> moveParams = nullptr);
  void MoveBetween(Engine::Vector3 p1, Engine::Vector3 p2,
                   std::shared_ptr<MoveParams> moveParams = nullptr);
  virtual void Stop();
  bool PauseMove();
  // A stopped move stays stopped: only a new move runs the tween again.
  bool ResumeMove();
  void ManualForceMove();

  void SetTargetForward(Engine::Vector3 d);
  void MatchTargetForward(const Engine::Transform& t);
  void SetSelfRotate(bool selfRotate) { selfRotate_ = selfRotate; }
  bool SelfRotate() const { return selfRotate_; }
  void SetPosition(Engine::Vector3 pos);

  // Running or paused, but neither complete nor stopped.
  bool IsMoving() const;
  bool IsMovingButStuck() const;
  bool IsRotating() const;
  // Waits for routines; the mover must outlive them.
  Engine::WaitUntil WaitUntilDoneMoving() const;
  Engine::WaitUntil WaitUntilDoneRotating() const;

  float CurrentDistance() const { return currentDistance_; }
  float CurrentDistanceRatio() const { return currentDistanceRatio_; }
  float CurrentLength() const { return currentLength_; }
  Engine::Vector3 TargetForward() const { return targetForward; }

  static void Describe(Engine::TypeBuilder<SimpleMover>& type);

  float moveSpeed = 5;
  float turnSpeed = 270;
  float turnOverDistance = -1;  // above 0 ties the turn to the distance moved
  bool faceForward = true;
  bool useLocalUp = false;
  bool allowNonFlatDirection = false;
  bool stopOnDisabled = false;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  virtual void OnCustomResume() {}
  virtual void DoCurrMove(float a);
  virtual void SetupTweenCommon(Engine::TweenOf<float>& tween, const MoveParams* params);
  virtual void ClearMove();
  virtual void UpdateTargetLook(float dt);

  static void CalculateDistance(float f0, float l, const MoveParams* params, float& f,
                                bool& isReversing);
  // Re-targets the kept tween, or makes it, to run from `from` to `to` over `duration`.
  void RunTween(float from, float to, float duration, const MoveParams* params, bool restart);

  void SetCurrentDistance(float v) { currentDistance_ = v; }
  void SetCurrentDistanceRatio(float v) { currentDistanceRatio_ = v; }
  void SetCurrentLength(float v) { currentLength_ = v; }

  Engine::TweenOf<float> _currTween;
  std::shared_ptr<MoveParams> _currMoveParams;
  float _currMoveLength = 0;
  Engine::Vector3 _currMoveP1, _currMoveP2, _currMoveDir;
  bool stopped_ = false;
  // Set by a path mover's path move; the start of a straight move clears it.
  bool _currMovingAlongPath = false;

 private:
  bool selfRotate_ = true;
  Engine::Vector3 targetForward;
  std::optional<Engine::Vector3> _lastPosForTurn;
  float currentDistance_ = 0, currentDistanceRatio_ = 0, currentLength_ = 0;
};

}  // namespace Lumora::Pathing
