#pragma once
// Lays a navigation grid over a box of the world: a cell is blocked when a blocking collider
// overlaps its box, and costs what the cost areas on overlapping colliders say. It answers route
// requests between world positions with the grid route and a polyline through its corners.
// Scene changes are not watched: callers refresh the boxes that changed.

#include <memory>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/gradient.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/movement/grid_nav/grid.h"
#include "framework/movement/pathing/processed_linear_path.h"
#include "framework/util/ranges.h"

namespace Lumora::GridNav {

// Gives the cells under its object's colliders a traverse cost.
class GridNavCostArea : public Engine::Component {
 public:
  virtual float Cost() const { return cost; }
  static void Describe(Engine::TypeBuilder<GridNavCostArea>& type);

 protected:
  float cost = 1;
};

class GridNav : public Engine::Component {
 public:
  GridNav();

  void Setup();
  void ClearGrid();
  void Clear() { ClearGrid(); }
  void InitGrid();
  // The cells under the boxes, or every cell without boxes; then the routes they touch go.
  void UpdateGrid(const std::vector<Engine::Bounds>& boxes);
  void UpdateCell(int x, int z);
  // False, with both outputs empty, before set-up or when no route exists.
  bool GetPath(Engine::Vector3 from, Engine::Vector3 to, std::shared_ptr<GridPath>& path,
               std::shared_ptr<Pathing::ProcessedLinearPath>& processedPath);

  Grid* GetGrid() const { return grid_.get(); }
  std::vector<Engine::Collider*>& NonAllocColliders();

  static void Describe(Engine::TypeBuilder<GridNav>& type);

  bool setupOnAwake = true;
  Engine::Bounds bounds;
  float cellSize = 1;
  int blockLayerMask = 0;  // colliders on these layers block cells
  int costLayerMask = 0;   // colliders on these layers may carry cost areas
  Engine::QueryTriggerInteraction queryTrigger = Engine::QueryTriggerInteraction::UseGlobal;
  int overlapsMaxCount = 32;
  bool costAsDifference = false;
  // Shown by the editor only.
  bool drawGrid = false;
  Engine::Color blockedColor{1, 0, 0, 1};
  Engine::Gradient walkableGradient;
  RangeFloat costRange{1, 3};

 protected:
  // Set up before its first frame rather than when loaded: colliders join the physics world when
  // they are enabled, which comes after the loading of the objects they were made with.
  void OnStart() override;

 private:
  std::unique_ptr<Grid> grid_;
  std::vector<Engine::Collider*> _nonAllocColliders;
};

}  // namespace Lumora::GridNav
