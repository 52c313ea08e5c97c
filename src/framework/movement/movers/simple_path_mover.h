#pragma once
// A simple mover that can also travel along a simple path between two distances, facing along
// it, and that starts its automatic path when it is enabled with no move to resume.

#include <memory>
#include <optional>

#include "framework/movement/movers/simple_mover.h"
#include "framework/movement/pathing/simple_path.h"

namespace Lumora::Pathing {

class SimplePathMover : public SimpleMover {
 public:
  class PathMoveParams : public MoveParams {
   public:
    bool pathLerpDirection = false;   // face the blended direction, else the segment's own
    bool pathSmoothPosition = false;  // the Catmull-Rom position, else the linear one
    std::optional<float> pathLimitFrom, pathLimitTo;

    static void Describe(Engine::TypeBuilder<PathMoveParams>& type);
  };

  // A move with a limit never repeats: the parameters are changed to say so.
  void MoveAlong(SimplePath& path, std::shared_ptr<PathMoveParams> moveParams);
  // Moves to the path's point nearest to the object and gives its distance along the path. On a
  // path without a segment the offset is -1: a single corner is still walked to, an empty path
  // moves nothing.
  void MoveToPath(SimplePath& path, float& pathOffset, std::shared_ptr<MoveParams> pr = nullptr);

  SimplePath* CurrentPath() const { return currentPath_.Get(); }

  static void Describe(Engine::TypeBuilder<SimplePathMover>& type);

  Engine::Ref<SimplePath> autoPath;
  std::shared_ptr<PathMoveParams> autoPathParams = std::make_shared<PathMoveParams>();

 protected:
  void OnCustomResume() override;
  void DoCurrMove(float a) override;
  void ClearMove() override;

 private:
  Engine::Ref<SimplePath> _currPath;
  std::shared_ptr<ProcessedLinearPath> _currProcessedPath;
  std::shared_ptr<PathMoveParams> _currPathMoveParams;
  float _currPathLength = 0;
  Engine::Ref<SimplePath> currentPath_;
};

}  // namespace Lumora::Pathing
