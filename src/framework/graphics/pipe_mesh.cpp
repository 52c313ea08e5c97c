/*
 * Builds a tube mesh from a pipe path and keeps it in step with the path's points. PipeMesh makes
 * a ring for each point, gives it a run of slots in the shared MeshWriter lists and joins it to
 * the ring before. A changed point makes its ring recompute positions, normals or UVs, copy them
 * into those slots and mark the channels in UnwrittenMeshProps; WriteMesh uploads the marked
 * channels and clears the marks. Rings subscribe to points that the path owns, so the path must
 * still be alive when the rings are cleaned up.
 */
#include "framework/graphics/pipe_mesh.h"

#include <algorithm>

#include "engine/base/quaternion.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "framework/core/runtime/super_log.h"

using namespace Engine;

namespace Lumora {

using Flags = PipePoint::ChangeFlags;

// CleanUp has to run while Point is still the old point, or the old subscription would stay
// behind. Mesh and Point are then set before InitVerts, which returns early unless it has both.
void PipeMeshRing::Setup(PipeMesh* mesh, PipePoint* point) {
  CleanUp();
  Point = point;
  Mesh = mesh;
  if (!point) return;
  InitVerts();
  point->OnChanged.RemoveAll(this);
  point->OnChanged.Add([this](PipePoint& p, Flags f) { OnPointChanged(p, f); }, this);
}

// Point is kept, so the destructor's own CleanUp reaches it again: the point must outlive the
// ring, even after an explicit CleanUp.
void PipeMeshRing::CleanUp() {
  Mesh = nullptr;
  if (Point) Point->OnChanged.RemoveAll(this);
  Verts.clear();
  Norms.clear();
  UV1s.clear();
  VertsCount = 0;
  IsValid = false;
}

void PipeMeshRing::InitVerts() {
  if (!Mesh || !Point) return;
  VertsCount = Mesh->RingVertsCount;
  Verts.assign(std::size_t(std::max(VertsCount, 0)), Vector3());
  Norms.assign(Verts.size(), Vector3());
  UV1s.assign(Verts.size(), Vector2());
  RecalculateVerts();
  RecalculateUVs();
  IsValid = true;
}

void PipeMeshRing::RecalculateVerts() {
  if (VertsCount <= 0) return;
  const Vector3 up = Point->Up().normalized();
  for (int i = 0; i < VertsCount; i++) {
    // Up is turned about Dir in equal steps: with 8 vertices, i = 2 gives -90 degrees. Up is
    // normalized first, so the normal has length one and Radius alone sets the distance from the
    // centre.
    Vector3 normal =
        Quaternion::AngleAxis(-360.0f * float(i) / float(VertsCount), Point->Dir()) * up;
    Norms[std::size_t(i)] = normal;
    Verts[std::size_t(i)] = Point->Pos() + normal * Point->Radius();
  }
}

void PipeMeshRing::RecalculateUVs() {
  if (VertsCount <= 0) return;
  for (int i = 0; i < VertsCount; i++) {
    UV1s[std::size_t(i)] = Vector2(float(i) / float(VertsCount), Point->TotalDist());
  }
}

void PipeMeshRing::OnPointChanged(PipePoint&, Flags changes) {
  MeshProp props = MeshProp(0);
  if (ChangeFlagsExt::ContainsAny(changes, {Flags::Pos, Flags::Up, Flags::Dir, Flags::Radius})) {
    RecalculateVerts();
    props = MeshProp::Verts | MeshProp::Norms;
  }
  if (ChangeFlagsExt::Contains(changes, Flags::Distances)) {
    RecalculateUVs();
    props = props | MeshProp::UV1s;
  }
  // A change of just Prev or Next arrives here with no channel set; WriteRing then copies nothing
  // and marks nothing.
  if (Mesh) Mesh->OnRingChanged(*this, props);
}

PipeMesh::PipeMesh() = default;

void PipeMesh::Setup(const PipeMeshConfig& config, PipePath* path) {
  CleanUp();
  // The earlier rings' slots and bands would otherwise stay in the lists and be drawn.
  MeshWriter.Verts.clear();
  MeshWriter.Norms.clear();
  MeshWriter.UV1s.clear();
  MeshWriter.Tris.clear();
  // Marks the channels as changed even if no ring follows, so the next WriteMesh also sends the
  // emptied lists.
  UnwrittenMeshProps = MeshProp(39);
  Config = config;
  Path = path;
  // Needed before the first AppendRing, since a ring sizes its lists from this count.
  RingVertsCount = config.ringVertsCount;
  if (!path) return;
  for (auto& point : path->points) AppendRing(*point);
  path->OnPointAppended.RemoveAll(this);
  path->OnPointAppended.Add([this](PipePoint& p) { AppendRing(p); }, this);
}

void PipeMesh::CleanUp() {
  if (Path) {
    for (auto& ring : Rings) ring->CleanUp();
    Rings.clear();
    Path->OnPointAppended.RemoveAll(this);
    // Let go of the path too: it may go before the mesh, which cleans up again as it goes.
    Path = nullptr;
  }
  VertsAppointed = 0;
}

void PipeMesh::AppendRing(PipePoint& point) {
  auto ring = std::make_unique<PipeMeshRing>();
  ring->Setup(this, &point);
  std::vector<int> indexes(std::size_t(std::max(ring->VertsCount, 0)));
  // Slots run on from ring to ring: with 8 vertices the third ring gets 16 to 23.
  for (int& i : indexes) i = VertsAppointed++;
  ring->AssignIndexes(std::move(indexes));
  PipeMeshRing& added = *ring;
  Rings.push_back(std::move(ring));
  ConnectLastRing();
  WriteRing(added);
}

void PipeMesh::ConnectLastRing() {
  if (Rings.size() < 2) return;
  const auto& a = Rings[Rings.size() - 2]->Indexes;
  const auto& b = Rings.back()->Indexes;
  auto& tris = MeshWriter.Tris;
  for (int i = 0; i < RingVertsCount; i++) {
    // The modulo closes the tube: with rings at slots 0-7 and 8-15, i = 7 pairs with 0 and adds
    // the triangles (7, 15, 0) and (0, 15, 8).
    std::size_t si = std::size_t(i), sj = std::size_t((i + 1) % RingVertsCount);
    if (si >= a.size() || sj >= a.size() || si >= b.size() || sj >= b.size()) break;
    tris.insert(tris.end(), {a[si], b[si], a[sj], a[sj], b[si], b[sj]});
  }
  UnwrittenMeshProps = UnwrittenMeshProps | MeshProp::Tris;
}

template <class T>
void PipeMesh::WriteRingProp(const PipeMeshRing& ring, const std::vector<T>& ringArray,
                             std::vector<T>& applierList) {
  if (ring.Indexes.empty() && RingVertsCount > 0) {
    SuperLog::LogError("Ring.Indexes not assigned. Can not write.");
    return;
  }
  int m = -1;
  for (int i : ring.Indexes) m = std::max(m, i);
  // The list grows to the ring's highest slot and is not shrunk here, so the data of other rings
  // stays in place.
  if (m >= 0 && applierList.size() < std::size_t(m) + 1) applierList.resize(std::size_t(m) + 1);
  for (int i = 0; i < RingVertsCount; i++) {
    if (std::size_t(i) >= ring.Indexes.size()) {
      SuperLog::LogError("Ring.Indexes doesnt have enough assigned. Can not write vert #" +
                         std::to_string(i));
      continue;
    }
    int slot = ring.Indexes[std::size_t(i)];
    if (slot < 0) {
      SuperLog::LogError("ApplierIndex < 0");
      continue;
    }
    if (std::size_t(i) < ringArray.size())
      applierList[std::size_t(slot)] = ringArray[std::size_t(i)];
  }
}

void PipeMesh::WriteRing(PipeMeshRing& ring, std::optional<MeshProp> specificProps) {
  MeshProp props = specificProps.value_or(MeshProp(35));
  if (MeshPropExt::Contains(props, MeshProp::Verts))
    WriteRingProp(ring, ring.Verts, MeshWriter.Verts);
  if (MeshPropExt::Contains(props, MeshProp::Norms))
    WriteRingProp(ring, ring.Norms, MeshWriter.Norms);
  if (MeshPropExt::Contains(props, MeshProp::UV1s)) WriteRingProp(ring, ring.UV1s, MeshWriter.UV1s);
  UnwrittenMeshProps = UnwrittenMeshProps | props;
}

void PipeMesh::OnRingChanged(PipeMeshRing& ring, MeshProp props) {
  WriteRing(ring, props);
  if (!Config.manualRewrite) WriteMesh();
}

void PipeMesh::WriteMesh() {
  // Without a target the marks stay, so a mesh assigned later still receives the pending channels.
  if (!TargetMesh || int(UnwrittenMeshProps) == 0) return;
  MeshProp props = UnwrittenMeshProps;
  // New positions of another count drop the other channels, so they go along.
  if (MeshPropExt::Contains(props, MeshProp::Verts) &&
      std::size_t(TargetMesh->VertexCount()) != MeshWriter.Verts.size()) {
    props = props | MeshProp(39);
  }
  MeshWriter.Write(*TargetMesh, props);
  UnwrittenMeshProps = MeshProp(0);
}

void PipeMeshConfig::Describe(TypeBuilder<PipeMeshConfig>& type) {
  type.Constructor<>()
      .Field("ringVertsCount", &PipeMeshConfig::ringVertsCount)
      .Field("manualRewrite", &PipeMeshConfig::manualRewrite);
}

}  // namespace Lumora
