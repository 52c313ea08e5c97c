/*
 * Runs the inherited distance tween along a path: MoveAlong stores the path, its processed form
 * and the parameters, and DoCurrMove turns each distance into a sample in the path's local space
 * and from there into world space. The flag _currMovingAlongPath chooses between this and the
 * straight move of the base class, which still works on the same mover. currentPath_ is kept by
 * callbacks wrapped around the caller's own, so it follows the start and end of the move.
 */
#include "framework/movement/movers/simple_path_mover.h"

#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Lumora::Pathing {

using Engine::Vector3;

void SimplePathMover::MoveAlong(SimplePath& path, std::shared_ptr<PathMoveParams> params) {
  if (!params) params = std::make_shared<PathMoveParams>();
  // Repeats fold over the whole path length, not over a limited stretch, so limits switch them
  // off. This is written into the caller's object.
  if (params->pathLimitFrom || params->pathLimitTo) params->repeats = 0;
  std::shared_ptr<ProcessedLinearPath> processed = path.ProcessedPathShared();
  _currPath = &path;
  _currProcessedPath = processed;
  _currPathMoveParams = params;
  _currMoveParams = params;
  _currPathLength = processed->length;
  SetCurrentLength(_currPathLength);
  _currMovingAlongPath = true;

  Engine::Ref<SimplePath> self(&path);
  Engine::Ref<SimplePathMover> mover(this);
  auto clear = [mover, self] {
    // The comparison keeps the end of an old move from erasing the path of a newer one. Clearing
    // comes before the caller's callback, so a move started there keeps its entry.
    if (mover && mover->currentPath_ == self) mover->currentPath_ = nullptr;
  };
  params->onStart = [mover, self, previous = params->onStart] {
    if (mover) mover->currentPath_ = self;
    if (previous) previous();
  };
  params->onComplete = [clear, previous = params->onComplete] {
    clear();
    if (previous) previous();
  };
  params->onKill = [clear, previous = params->onKill] {
    clear();
    if (previous) previous();
  };

  // Limits beyond the path are cut to it: on a length of 10, a limit of 15 becomes 10.
  float end = std::clamp(params->pathLimitTo.value_or(_currPathLength), 0.0f, _currPathLength);
  float start = std::clamp(params->pathLimitFrom.value_or(0.0f), 0.0f, _currPathLength);
  float duration = std::fabs(end - start) / moveSpeed;
  if (duration > 0) {
    RunTween(start, end, duration, params.get(), true);
  } else {
    // A stretch without length completes at once, without a tween step or onStart.
    params->InvokeComplete();
  }
}

void SimplePathMover::MoveToPath(SimplePath& path, float& pathOffset,
                                 std::shared_ptr<MoveParams> pr) {
  pathOffset = path.GetNearestPathPoint(GetTransform().position(), true);
  std::shared_ptr<Interpolation> sample = path.GetInterpolation(pathOffset);
  if (!sample) return;  // a path without corners
  // The sample is local to the path's object, while MoveTo expects a world position.
  MoveTo(path.GetTransform().TransformPoint(sample->position()), std::move(pr));
}

void SimplePathMover::DoCurrMove(float a) {
  if (!_currMovingAlongPath || !_currPath) return SimpleMover::DoCurrMove(a);
  float f;
  bool reversing;
  CalculateDistance(a, _currPathLength, _currMoveParams.get(), f, reversing);
  std::shared_ptr<Interpolation> sample = _currProcessedPath->Interpolate(f);
  if (!sample) return;
  const PathMoveParams* params = _currPathMoveParams.get();
  // Read at every step, so a path that moves carries the object with it.
  const Engine::Transform& t = _currPath->GetTransform();
  bool smooth = params && params->pathSmoothPosition;
  SetPosition(t.TransformPoint(smooth ? sample->smoothPosition() : sample->position()));
  if (faceForward) {
    Vector3 dir =
        params && params->pathLerpDirection ? sample->direction() : sample->snapDirection();
    SetTargetForward(t.TransformDirection(reversing ? -dir : dir));
  }
  // The ratio is of the whole path even with limits: going from 2 to 6 on a length of 10 reports
  // 0.2 to 0.6.
  float ratio = _currPathLength == 0 ? 0 : f / _currPathLength;
  SetCurrentDistance(f);
  SetCurrentDistanceRatio(ratio);
  if (_currMoveParams && _currMoveParams->onUpdate) _currMoveParams->onUpdate(ratio);
}

void SimplePathMover::ClearMove() {
  // Compared before the base call, which empties _currMoveParams. If both were the same object,
  // the base has already called onKill; if a straight move has replaced _currMoveParams since, the
  // path's parameters still get their onKill below.
  bool shared = _currMoveParams == _currPathMoveParams;
  SimpleMover::ClearMove();
  _currMovingAlongPath = false;
  std::shared_ptr<PathMoveParams> params = std::move(_currPathMoveParams);
  if (params && !shared) params->InvokeKill();
}

// Reached from the base's OnEnable when no paused move was resumed, so the automatic path starts
// from its beginning or its lower limit again.
void SimplePathMover::OnCustomResume() {
  if (autoPath) MoveAlong(*autoPath, autoPathParams);
}

void SimplePathMover::PathMoveParams::Describe(Engine::TypeBuilder<PathMoveParams>& type) {
  type.Name("Lumora.Pathing.SimplePathMover.PathMoveParams")
      .Base<MoveParams>()
      .Constructor<>()
      .Field("pathLerpDirection", &PathMoveParams::pathLerpDirection)
      .Field("pathSmoothPosition", &PathMoveParams::pathSmoothPosition)
      .Field("pathLimitFrom", &PathMoveParams::pathLimitFrom)
      .Field("pathLimitTo", &PathMoveParams::pathLimitTo);
}

void SimplePathMover::Describe(Engine::TypeBuilder<SimplePathMover>& type) {
  type.Base<SimpleMover>()
      .Constructor<>()
      .Field("autoPath", &SimplePathMover::autoPath)
      .Field("autoPathParams", &SimplePathMover::autoPathParams)
      .Property("CurrentPath", &SimplePathMover::CurrentPath);
}

}  // namespace Lumora::Pathing
