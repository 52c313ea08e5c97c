#pragma once
// The points of a tube: each keeps a position and a radius and derives its direction along the
// tube, an up vector and its distances from its neighbours. A change recomputes what depends on
// it and is reported as one set of flags; a path owns the chain and grows it at the end.

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/movement/points/linked_point.h"
#include "framework/util/combined_flag_change.h"

namespace Lumora {

class PipePoint : public Points::ALinked3DPoint<PipePoint> {
 public:
  enum class ChangeFlags : int {
    Pos = 2,
    Up = 4,
    Dir = 8,
    Radius = 16,
    Prev = 32,
    Next = 64,
    Distances = 128,
  };
  static constexpr ChangeFlags All = ChangeFlags(-1);

  PipePoint();
  PipePoint(const PipePoint&) = delete;
  PipePoint& operator=(const PipePoint&) = delete;

  // Each setter does nothing when the value does not change (vectors within 1e-5).
  Engine::Vector3 Pos() const override { return pos; }
  void SetPos(Engine::Vector3 value) override;
  Engine::Vector3 Dir() const override { return dir; }
  void SetDir(Engine::Vector3 value) override;
  Engine::Vector3 Up() const override { return up; }
  void SetUp(Engine::Vector3 value) override;
  float Radius() const { return radius; }
  void SetRadius(float value);
  void SetDeltaDist(float value) override;
  void SetTotalDist(float value) override;
  void SetPrev(PipePoint* value) override;
  void SetNext(PipePoint* value) override;

  void ManualRecalculateAll();
  void RecalculateDists();
  void RecalculateDirs();
  // Raises OnChanged unless the point is being mass-modified.
  void InvokeChanged(ChangeFlags flag);

  float radius = 0;
  Engine::Vector3 pos, up, dir;
  // While set, values are stored but nothing is recomputed, batched or reported.
  bool IsMassModifying = false;
  CombinedFlagChange<ChangeFlags> FlagChanges;
  // Every listener hears each change or batch of changes, in the order they subscribed.
  Engine::Event<PipePoint&, ChangeFlags> OnChanged;

 private:
  void BeginChanges();
  void EndChanges();
  void Change(ChangeFlags flag);
  void RefreshLinked();
  // Stores through the setter, reports the flag and refreshes what depends on it, in one batch.
  template <class Store>
  void ChangeLinked(Store store, ChangeFlags flag);
};

namespace ChangeFlagsExt {
bool Contains(PipePoint::ChangeFlags prop, PipePoint::ChangeFlags prop2);
bool ContainsAny(PipePoint::ChangeFlags a, std::initializer_list<PipePoint::ChangeFlags> bs);
}  // namespace ChangeFlagsExt

// The plain description of a tube that content holds: positions and radii.
struct RawPipePoint {
  Engine::Vector3 position;
  float radius = 0;
  static void Describe(Engine::TypeBuilder<RawPipePoint>& type);
};

struct RawPipePath {
  std::vector<RawPipePoint> points;
  static void Describe(Engine::TypeBuilder<RawPipePath>& type);
};

class PipePath {
 public:
  PipePath() = default;
  PipePath(const PipePath&) = delete;
  PipePath& operator=(const PipePath&) = delete;

  int PointsCount() const { return int(points.size()); }
  PipePoint& GetPoint(int i) { return *points.at(std::size_t(i)); }
  float Length() const { return lastPoint ? lastPoint->TotalDist() : 0.0f; }
  void AppendPoint(const RawPipePoint& point);
  void AppendPoints(const std::vector<RawPipePoint>& raw);

  // Points are owned here and keep their addresses while the path lives.
  std::vector<std::unique_ptr<PipePoint>> points;
  PipePoint* lastPoint = nullptr;
  Engine::Event<PipePoint&> OnPointAppended;
};

}  // namespace Lumora
