// The box queries that answer without handing out a list of their own.
#include <algorithm>

#include "engine/physics/physics.h"

namespace Engine::Physics {

bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
              QueryTriggerInteraction triggers) {
  return !OverlapBox(center, halfExtents, orientation, layerMask, triggers).empty();
}

int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::vector<Collider*>& results,
                       Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
  std::vector<Collider*> found = OverlapBox(center, halfExtents, orientation, layerMask, triggers);
  // The caller's vector is never resized: with 5 found and room for 3, the first 3 are written and
  // 3 is returned. With 2 found, the third entry keeps its old value, so callers must read only
  // the returned count.
  const std::size_t n = std::min(found.size(), results.size());
  std::copy_n(found.begin(), n, results.begin());
  return static_cast<int>(n);
}

}  // namespace Engine::Physics
