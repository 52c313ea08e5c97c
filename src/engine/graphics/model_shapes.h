#pragma once
// The shapes that model parts are made of, as indexed triangles in the part's own space, front
// faces clockwise seen from outside. Only the model baker includes this.

#include <vector>

#include "engine/base/vector.h"
#include "engine/graphics/model.h"

namespace Engine::ModelShapes {

struct Soup {
  std::vector<Vector3> positions;
  std::vector<int> triangles;
};

// The part's shape before its transform; empty for a part too small to make anything.
Soup Build(const ModelPart& part);

}  // namespace Engine::ModelShapes
