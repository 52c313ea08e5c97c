/*
 * Keeps the derived values of linked tube points current as they are edited. A new position or
 * link goes through ChangeLinked, which stores it, recomputes distances, directions and up vectors
 * and reports the result as one batch; the remaining setters flag their own change without
 * touching neighbours. While IsMassModifying is set the flags are dropped rather than saved up, so
 * the caller has to recalculate afterwards. PipePath appends points to the chain, linking both
 * ends before it announces the new point.
 */
#include "framework/graphics/pipe_point.h"

#include <memory>

#include "engine/base/quaternion.h"
#include "engine/reflect/type_builder.h"

using namespace Engine;

namespace Lumora {

using Flags = PipePoint::ChangeFlags;

namespace ChangeFlagsExt {
// True when the two sets share a bit, not when prop holds all of prop2: Pos | Up (6) contains Pos
// | Dir (10), because 6 & 10 is 2.
bool Contains(Flags prop, Flags prop2) { return (int(prop) & int(prop2)) != 0; }
bool ContainsAny(Flags a, std::initializer_list<Flags> bs) {
  for (Flags b : bs) {
    if (Contains(a, b)) return true;
  }
  return false;
}
}  // namespace ChangeFlagsExt

namespace {
bool Same(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }
}  // namespace

PipePoint::PipePoint() = default;

using Base = Points::ALinked3DPoint<PipePoint>;

template <class Store>
void PipePoint::ChangeLinked(Store store, Flags flag) {
  BeginChanges();
  store();
  Change(flag);
  RefreshLinked();
  EndChanges();
}

void PipePoint::SetPos(Vector3 value) {
  if (!Same(pos, value)) ChangeLinked([&] { pos = value; }, Flags::Pos);
}

void PipePoint::SetPrev(PipePoint* value) {
  if (Prev() != value) ChangeLinked([&] { Base::SetPrev(value); }, Flags::Prev);
}

void PipePoint::SetNext(PipePoint* value) {
  if (Next() != value) ChangeLinked([&] { Base::SetNext(value); }, Flags::Next);
}

void PipePoint::SetUp(Vector3 value) {
  if (Same(up, value)) return;
  up = value;
  Change(Flags::Up);
}

void PipePoint::SetDir(Vector3 value) {
  if (Same(dir, value)) return;
  dir = value;
  Change(Flags::Dir);
}

void PipePoint::SetRadius(float value) {
  if (radius == value) return;
  radius = value;
  Change(Flags::Radius);
}

void PipePoint::SetDeltaDist(float value) {
  if (DeltaDist() == value) return;
  ALinked3DPointBase::SetDeltaDist(value);
  Change(Flags::Distances);
}

void PipePoint::SetTotalDist(float value) {
  if (TotalDist() == value) return;
  ALinked3DPointBase::SetTotalDist(value);
  Change(Flags::Distances);
}

// Covers this point alone. TotalDist builds on the previous point's total, so after a mass edit a
// chain has to be recalculated from first to last.
void PipePoint::ManualRecalculateAll() {
  RecalculateDists();
  RecalculateDirs();
}

void PipePoint::InvokeChanged(Flags flag) {
  if (!IsMassModifying) OnChanged.Invoke(*this, flag);
}

void PipePoint::Change(Flags flag) {
  if (IsMassModifying) return;
  FlagChanges.OnChanged = [this](Flags f) { InvokeChanged(f); };
  FlagChanges.Change(flag);
}

// IsMassModifying must not switch between BeginChanges and EndChanges: both test it, and a switch
// would leave the pair unbalanced.
void PipePoint::BeginChanges() {
  if (!IsMassModifying) FlagChanges.Begin();
}

void PipePoint::EndChanges() {
  if (!IsMassModifying) FlagChanges.End();
}

void PipePoint::RefreshLinked() {
  for (PipePoint* p = this; p;) {
    if (p->IsMassModifying) return;
    p->BeginChanges();
    using ChangeFlagsExt::ContainsAny;
    if (ContainsAny(p->FlagChanges.Combined(),
                    {Flags::Pos, Flags::Distances, Flags::Prev, Flags::Next})) {
      p->RecalculateDists();
      p->RecalculateDirs();
    }
    // The previous point's direction looks towards this position, so it has to be recomputed here
    // as well.
    if (p->Prev() && ContainsAny(p->FlagChanges.Combined(), {Flags::Pos, Flags::Prev})) {
      p->Prev()->RecalculateDirs();
    }
    bool go = ContainsAny(p->FlagChanges.Combined(), {Flags::Pos, Flags::Distances, Flags::Next});
    p->EndChanges();
    p = go ? p->Next() : nullptr;
  }
}

void PipePoint::RecalculateDists() {
  // For points at z = 0, 3 and 7 the steps are 0, 3 and 4 and the totals 0, 3 and 7.
  if (PipePoint* prev = Prev()) {
    SetDeltaDist(Vector3::Distance(pos, prev->pos));
    SetTotalDist(prev->TotalDist() + DeltaDist());
  } else {
    SetDeltaDist(0);
    SetTotalDist(0);
  }
}

void PipePoint::RecalculateDirs() {
  PipePoint *prev = Prev(), *next = Next();
  Vector3 d(0, 0, 1);
  if (next && prev) {
    // Averages the unit directions in and out, so both neighbours count equally whatever their
    // distance. Coming in along (0, 0, 1) and leaving along (1, 0, 0) gives (0.5, 0, 0.5), which
    // is shorter than one.
    d = ((next->pos - pos).normalized() + (pos - prev->pos).normalized()) * 0.5f;
  } else if (next) {
    d = (next->pos - pos).normalized();
  } else if (prev) {
    d = (pos - prev->pos).normalized();
  }
  SetDir(d);
  // The rotation that takes +Z to the direction also carries +Y along, which keeps the up vector
  // perpendicular to the direction.
  SetUp(Quaternion::FromToRotation(Vector3(0, 0, 1), d) * Vector3(0, 1, 0));
}

void PipePath::AppendPoint(const RawPipePoint& raw) {
  auto owned = std::make_unique<PipePoint>();
  PipePoint& point = *owned;
  point.SetIndex(int(points.size()));
  // Position and radius are set before linking, so SetPrev already measures the distance from the
  // final position.
  point.SetPos(raw.position);
  point.SetRadius(raw.radius);
  PipePoint* last = points.empty() ? nullptr : points.back().get();
  point.SetPrev(last);
  if (last) last->SetNext(&point);
  points.push_back(std::move(owned));
  lastPoint = &point;
  // Raised last, so that listeners find the point in the list, linked, and counted in Length().
  OnPointAppended.Invoke(point);
}

void PipePath::AppendPoints(const std::vector<RawPipePoint>& raw) {
  for (const RawPipePoint& p : raw) AppendPoint(p);
}

void RawPipePoint::Describe(TypeBuilder<RawPipePoint>& type) {
  type.Constructor<>()
      .Field("position", &RawPipePoint::position)
      .Field("radius", &RawPipePoint::radius);
}

void RawPipePath::Describe(TypeBuilder<RawPipePath>& type) {
  type.Constructor<>().Field("points", &RawPipePath::points);
}

}  // namespace Lumora
