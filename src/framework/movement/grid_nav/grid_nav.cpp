/*
 * Builds a grid from the box, fills its cells from physics queries and turns world positions into
 * routes with polylines. Setup runs the whole sequence; afterwards UpdateGrid refreshes cells and
 * drops the cached routes that the change touches. GetPath only reads what the last refresh left,
 * so it does not query physics itself.
 */
#include "framework/movement/grid_nav/grid_nav.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Lumora::GridNav {

using Engine::Vector3;

void GridNavCostArea::Describe(Engine::TypeBuilder<GridNavCostArea>& type) {
  type.Base<Engine::Component>().Constructor<>().Field("cost", &GridNavCostArea::cost);
}

GridNav::GridNav() {
  walkableGradient.SetKeys({Engine::GradientColorKey(Engine::Color(0, 1, 0, 1), 0)},
                           {Engine::GradientAlphaKey(1, 0)});
}

void GridNav::OnStart() {
  // A grid already made by an earlier Setup call is kept.
  if (setupOnAwake && !grid_) Setup();
}

// The order matters: old routes are invalidated while their grid still exists, because InitGrid
// destroys it together with the cells they point to. The new grid starts fully walkable until
// UpdateGrid fills it.
void GridNav::Setup() {
  ClearGrid();
  InitGrid();
  UpdateGrid({});
}

void GridNav::ClearGrid() {
  if (grid_) grid_->ClearCachedPaths({});
}

void GridNav::InitGrid() {
  Vector3 size = bounds.size();
  // A cell size of 0 (or one too small for the box) is the content's error: it throws.
  int width = Engine::Mathf::ToIntChecked(std::ceil(size.x / cellSize));
  int length = Engine::Mathf::ToIntChecked(std::ceil(size.z / cellSize));
  grid_ = std::make_unique<Grid>(width, length);
  grid_->CostAsDifference = costAsDifference;
  grid_->PositionY = GetTransform().position().y;
  // Uses the grid's own counts, since Grid raises a count of 0 to 1.
  grid_->Bounds = Engine::Rect(bounds.min().x, bounds.min().z, cellSize * grid_->width,
                               cellSize * grid_->length);
  grid_->CellExtends = Vector3(0.5f, 0.5f, 0.5f) * cellSize;
}

// One buffer is reused for every cell. Its size caps how many colliders a cell can take costs
// from.
std::vector<Engine::Collider*>& GridNav::NonAllocColliders() {
  if (_nonAllocColliders.empty())
    _nonAllocColliders.resize(static_cast<std::size_t>(std::max(0, overlapsMaxCount)));
  return _nonAllocColliders;
}

void GridNav::UpdateCell(int x, int z) {
  Cell& cell = grid_->At(x, z);
  Vector3 centre;
  grid_->GetPosition(static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f, centre.x, centre.z,
                     false);
  centre.y = grid_->PositionY;
  const Vector3 half = grid_->CellExtends;
  bool blocked = Engine::Physics::CheckBox(centre, half, Engine::Quaternion::identity,
                                           blockLayerMask, queryTrigger);
  cell.type = blocked ? CellType::NonWalkable : CellType::Walkable;
  // Reset first, so that a cost area that has gone leaves no trace.
  cell.cost = 1;
  std::vector<Engine::Collider*>& found = NonAllocColliders();
  int count = Engine::Physics::OverlapBoxNonAlloc(centre, half, found, Engine::Quaternion::identity,
                                                  costLayerMask, queryTrigger);
  bool any = false;
  float best = 0;
  for (int i = 0; i < count; ++i) {
    // The area may sit on a parent, so one area can cover the colliders of a whole branch.
    auto* area =
        found[static_cast<std::size_t>(i)]->Owner().GetComponentInParent<GridNavCostArea>();
    if (!area) continue;
    // The highest cost wins and negative ones count as 0: areas of 2 and 5 give 5, a lone -3 gives
    // 0. A lone 0.5 stays 0.5, below the default of 1, which is why any is tracked separately from
    // best.
    best = any ? std::max(best, area->Cost()) : std::max(0.0f, area->Cost());
    any = true;
  }
  if (any) cell.cost = best;
}

void GridNav::UpdateGrid(const std::vector<Engine::Bounds>& boxes) {
  if (!grid_) return;
  if (boxes.empty()) {
    for (int x = 0; x < grid_->width; ++x)
      for (int z = 0; z < grid_->length; ++z) UpdateCell(x, z);
    grid_->ClearCachedPaths({});
    return;
  }
  std::vector<bool> done(static_cast<std::size_t>(grid_->width) * grid_->length, false);
  std::vector<Engine::RectInt> regions;
  for (const Engine::Bounds& box : boxes) {
    int x1, z1, x2, z2;
    // Clamping means that a box outside the grid refreshes the nearest border cells.
    grid_->GetCoords(box.min().x, box.min().z, x1, z1, true);
    grid_->GetCoords(box.max().x, box.max().z, x2, z2, true);
    if (x2 < x1) std::swap(x1, x2);
    if (z2 < z1) std::swap(z1, z2);
    for (int x = x1; x <= x2; ++x) {
      for (int z = z1; z <= z2; ++z) {
        std::size_t slot = grid_->At(x, z).Slot();
        // Overlapping boxes query each shared cell once, though every box still adds its own
        // region.
        if (done[slot]) continue;
        done[slot] = true;
        UpdateCell(x, z);
      }
    }
    // The size is the difference of inclusive corners: columns 2 to 5 give width 3, and a single
    // cell gives 0. Overlap tests therefore have to count touching borders.
    regions.emplace_back(x1, z1, x2 - x1, z2 - z1);
  }
  // Never empty here, which would drop every route.
  grid_->ClearCachedPaths(regions);
}

bool GridNav::GetPath(Vector3 from, Vector3 to, std::shared_ptr<GridPath>& path,
                      std::shared_ptr<Pathing::ProcessedLinearPath>& processedPath) {
  path = nullptr;
  processedPath = nullptr;
  if (!grid_) return false;
  int x1, z1, x2, z2;
  if (!grid_->GetCoords(from.x, from.z, x1, z1, true) ||
      !grid_->GetCoords(to.x, to.z, x2, z2, true))
    return false;
  path = grid_->GetPath(x1, z1, x2, z2);
  if (!path) return false;
  Pathing::LinearPath line;
  // Corners lie at PositionY, while from and to keep their own height where they are used.
  line.points = grid_->ProcessPositions(path, grid_->PositionY, from, to).ToVector();
  // Made anew for each call because it contains the exact ends, whereas path may be shared with
  // other callers through the cache.
  processedPath = std::make_shared<Pathing::ProcessedLinearPath>(line);
  return true;
}

// Lists the settings only; the grid and the collider buffer are left out, as they are rebuilt at
// run time.
void GridNav::Describe(Engine::TypeBuilder<GridNav>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("setupOnAwake", &GridNav::setupOnAwake)
      .Field("bounds", &GridNav::bounds)
      .Field("cellSize", &GridNav::cellSize)
      .Field("blockLayerMask", &GridNav::blockLayerMask)
      .Field("costLayerMask", &GridNav::costLayerMask)
      .Field("queryTrigger", &GridNav::queryTrigger)
      .Field("overlapsMaxCount", &GridNav::overlapsMaxCount)
      .Field("costAsDifference", &GridNav::costAsDifference)
      .Field("drawGrid", &GridNav::drawGrid)
      .Field("blockedColor", &GridNav::blockedColor)
      .Field("walkableGradient", &GridNav::walkableGradient)
      .Field("costRange", &GridNav::costRange)
      .Method("Setup", &GridNav::Setup)
      .Method("ClearGrid", &GridNav::ClearGrid)
      .Method("Clear", &GridNav::Clear);
}

}  // namespace Lumora::GridNav
