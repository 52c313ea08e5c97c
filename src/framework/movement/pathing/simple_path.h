#pragma once
// A polyline in its object's local space that answers poses at a distance along it, nearest
// distances to points and to other paths, and its corners in world space. The processed form is
// built on first use and kept until RefreshProcessedPath.

#include <memory>
#include <string>

#include "engine/base/lazy_sequence.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/movement/pathing/linear_path.h"
#include "framework/movement/pathing/processed_linear_path.h"

namespace Lumora::Pathing {

class SimplePath : public Engine::Component {
 public:
  ProcessedLinearPath* ProcessedPath() { return ProcessedPathShared().get(); }
  // The same, for a holder that may outlive a refresh: a mover on the way keeps the shape it
  // set out on.
  std::shared_ptr<ProcessedLinearPath> ProcessedPathShared();
  void RefreshProcessedPath() { _plp.reset(); }

  std::shared_ptr<Interpolation> GetInterpolation(float distance);
  // The pose at a distance: false, with pos zero, forward (0, 0, 1) and up (0, 1, 0), when the
  // path has no sample there. lerpDirection blends the direction between the two points.
  bool GetPathPosition(float distance, bool worldSpace, Engine::Vector3& pos,
                       Engine::Vector3& forward, Engine::Vector3& up, bool lerpDirection);
  bool GetPathStart(bool worldSpace, Engine::Vector3& pos, Engine::Vector3& forward,
                    Engine::Vector3& up);
  bool GetPathEnd(bool worldSpace, Engine::Vector3& pos, Engine::Vector3& forward,
                  Engine::Vector3& up);
  // The distance along the path nearest to the position; -1 without a segment.
  float GetNearestPathPoint(Engine::Vector3 position, bool isWorldSpace);
  // Where this path and the other come nearest, as distances along each, in world space.
  bool GetNearestPathPoint(SimplePath& toPath, float& fromDistance, float& toDistance);
  // The squared distance from a local point to the corners' polyline, and the nearest point on
  // it; -1 without a segment.
  float DistanceToPath(Engine::Vector3 localPos, Engine::Vector3& localProj) const;
  Engine::LazySequence<Engine::Vector3> WorldPoints() const;

  // The corners joined in the object's space, the closing segment too, in half-clear magenta.
  void OnDrawGizmos() override;

  static void Describe(Engine::TypeBuilder<SimplePath>& type);

  std::string label;
  LinearPath path;

 private:
  bool PointPose(int index, bool worldSpace, Engine::Vector3& pos, Engine::Vector3& forward,
                 Engine::Vector3& up);
  void ToWorld(bool worldSpace, Engine::Vector3& pos, Engine::Vector3& forward,
               Engine::Vector3& up) const;

  std::shared_ptr<ProcessedLinearPath> _plp;
};

}  // namespace Lumora::Pathing
