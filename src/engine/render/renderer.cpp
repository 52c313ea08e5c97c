/*
 * Draws a frame camera by camera: each begins a device pass, collects the visible items, sorts
 * them and submits them in groups. A group of several items is merged into a pooled mesh and drawn
 * once, while a group of one is drawn directly. Render resets the statistics and the pool cursors,
 * so the pools of batch meshes and white materials are handed out from the start each frame, and
 * an unchanged batch at the same position finds its own mesh again.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/render_texture.h"

namespace Engine {
namespace {

// Where a box falls in clip space: whether it lies wholly outside one of the view volume's
// planes, and the screen rectangle it covers (the whole screen when part of it is behind the eye).
struct Projected {
  bool outside;
  float x0, y0, x1, y1;
};

// Compares each corner with w before dividing, as the divided form is wrong for corners behind the
// eye. The box counts as outside only when all eight corners fail the same plane, so one near a
// corner of the view may be kept without being visible, but a visible one is not dropped.
Projected Project(const Bounds& world, const Matrix4x4& m) {
  Vector3 lo = world.min(), hi = world.max();
  int outside[6] = {0, 0, 0, 0, 0, 0};
  Projected r{false, 1e30f, 1e30f, -1e30f, -1e30f};
  bool behind = false;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 is binary 101, giving hi.x, lo.y, hi.z.
    Vector3 p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    float x = m.m00 * p.x + m.m01 * p.y + m.m02 * p.z + m.m03;
    float y = m.m10 * p.x + m.m11 * p.y + m.m12 * p.z + m.m13;
    float z = m.m20 * p.x + m.m21 * p.y + m.m22 * p.z + m.m23;
    float w = m.m30 * p.x + m.m31 * p.y + m.m32 * p.z + m.m33;
    outside[0] += x < -w;
    outside[1] += x > w;
    outside[2] += y < -w;
    outside[3] += y > w;
    outside[4] += z < -w;
    outside[5] += z > w;
    // Dividing by a w near zero or below would give huge or flipped positions.
    if (w <= 1e-6f) {
      behind = true;
      continue;
    }
    r.x0 = std::min(r.x0, x / w), r.x1 = std::max(r.x1, x / w);
    r.y0 = std::min(r.y0, y / w), r.y1 = std::max(r.y1, y / w);
  }
  r.outside = std::any_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
  if (behind) r.x0 = r.y0 = -1e30f, r.x1 = r.y1 = 1e30f;
  return r;
}

// The box around a box after a transform: each half size is the sum of the absolute
// contributions of the source's half sizes.
Bounds Transformed(const Bounds& b, const Matrix4x4& m) {
  Vector3 e = b.extents;
  Bounds out;
  out.center = m.MultiplyPoint3x4(b.center);
  // A quarter turn about z takes half sizes (2, 1, 0) to (1, 2, 0); without the absolute values, a
  // -1 in the matrix would make one negative.
  out.extents = Vector3(std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                        std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                        std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z);
  return out;
}

}  // namespace

Renderer::Renderer(RenderDevice& device) : device_(device) {}
// Defined here because destroying the unique_ptr members needs the full Mesh and Material types.
Renderer::~Renderer() = default;

void Renderer::Render(const Frame& frame) {
  stats_ = RenderStats{};
  batchMeshesUsed_ = 0;
  whiteCopiesUsed_ = 0;
  device_.BeginFrame();
  std::vector<const Camera*> cameras;
  for (const Camera& c : frame.cameras) cameras.push_back(&c);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : cameras) RenderCamera(*camera, frame);
}

void Renderer::RenderCamera(const Camera& camera, const Frame& frame) {
  const RenderTexture* target = camera.targetTexture.get();
  Vector2Int size = target ? Vector2Int{target->Width(), target->Height()} : device_.WindowSize();
  RectInt viewport = camera.PixelRect(size);
  // Leaving here also keeps a zero height out of the aspect division.
  if (viewport.width <= 0 || viewport.height <= 0) return;
  float aspect = float(viewport.width) / float(viewport.height);

  RenderPass pass;
  // A camera with an image hook draws into a separate image, which the hook receives at the end
  // together with the real target.
  pass.target = camera.onRenderImage ? &CameraImage(size) : target;
  pass.viewport = viewport;
  pass.clear = camera.clearFlags;
  pass.clearColor = camera.backgroundColor;
  pass.view = camera.WorldToCamera();
  pass.projection = camera.Projection(aspect);
  pass.cameraPosition = camera.Position();
  pass.lighting = &frame.lighting;
  device_.BeginPass(pass);

  std::vector<Entry> entries;
  Collect(camera, pass.view, pass.projection * pass.view, frame, entries);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    // Transparency follows from the queue, so two entries of one queue agree on it and testing a
    // alone is enough.
    if (!a.transparent) return a.distance < b.distance;
    if (a.item->sortingLayer != b.item->sortingLayer)
      return a.item->sortingLayer < b.item->sortingLayer;
    if (a.item->sortingOrder != b.item->sortingOrder)
      return a.item->sortingOrder < b.item->sortingOrder;
    return a.distance > b.distance;
  });
  Submit(entries);
  if (camera.onRenderImage) camera.onRenderImage(*this, cameraImage_, target);
}

void Renderer::Collect(const Camera& camera, const Matrix4x4& view, const Matrix4x4& viewProjection,
                       const Frame& frame, std::vector<Entry>& out) {
  for (const DrawItem& item : frame.items) {
    // The layer range protects the shift below, which is defined only for 0 to 31. Items rejected
    // here are not counted as culled.
    if (!item.mesh || !item.material || item.layer < 0 || item.layer > 31) continue;
    if (item.subMesh < 0 || item.subMesh >= item.mesh->SubMeshCount()) continue;
    if (item.mesh->GetTriangles(item.subMesh).empty()) continue;
    Bounds world = Transformed(item.mesh->GetBounds(), item.matrix);
    Projected projected = Project(world, viewProjection);
    if (!(camera.cullingMask & (1u << item.layer)) || item.screenSpace != camera.screenSpace ||
        projected.outside) {
      ++stats_.culled;
      continue;
    }
    int queue = item.material->RenderQueue();
    out.push_back(Entry{&item, view.MultiplyPoint3x4(world.center).z, queue,
                        queue >= RenderQueue::kAlphaQueueStart,
                        ScreenBox{projected.x0, projected.y0, projected.x1, projected.y1}});
  }
}

bool Renderer::Compatible(const Material& a, const Material& b) {
  return &a == &b || a.MatchesExceptMainColor(b);
}

const Material& Renderer::WhiteCopy(const Material& material) {
  // The pool holds pointers so that growing it does not move copies already handed out.
  if (whiteCopiesUsed_ == whiteCopies_.size()) whiteCopies_.push_back(std::make_unique<Material>());
  Material& copy = *whiteCopies_[whiteCopiesUsed_++];
  copy = material;
  copy.SetMainColor(Color::white);
  return copy;
}

bool Renderer::Batchable(const DrawItem& item) const {
  // Counts the whole mesh even when one sub-mesh is drawn: at 300, a mesh of 300 vertices joins
  // and one of 301 does not.
  return item.mesh->VertexCount() <= dynamicBatchVertices;
}

void Renderer::Submit(const std::vector<Entry>& entries) {
  // Opaque draws of one queue may merge across the whole queue, since the depth buffer makes
  // their order moot. A transparent draw may move back to an earlier group of its material only
  // past groups that it does not overlap on screen, so that blending looks the same. A merged
  // group draws where its first member would.
  struct Group {
    std::vector<const DrawItem*> items;
    std::vector<ScreenBox> screens;  // each member's: a union would block too much
    bool batchable;

    bool Overlaps(const ScreenBox& box) const {
      return std::any_of(screens.begin(), screens.end(),
                         [&](const ScreenBox& s) { return s.Overlaps(box); });
    }
  };
  std::vector<Group> groups;
  for (std::size_t i = 0; i < entries.size();) {
    std::size_t end = i;
    while (end < entries.size() && entries[end].queue == entries[i].queue) ++end;
    groups.clear();
    for (std::size_t k = i; k < end; ++k) {
      const Entry& e = entries[k];
      bool batchable = Batchable(*e.item);
      int join = -1;
      // Searches from the newest group back. An item that is not batchable skips the search and
      // gets its own group.
      for (std::size_t g = groups.size(); batchable && g > 0; --g) {
        const Group& group = groups[g - 1];
        if (group.batchable && Compatible(*group.items.front()->material, *e.item->material)) {
          join = int(g - 1);
          break;
        }
        // Tested after the join, since an item may overlap its own group: it is appended and still
        // draws last there. For panel, label, panel, the second panel passes the label to join the
        // first only if their boxes do not overlap; otherwise it starts a third group.
        if (e.transparent && group.Overlaps(e.screen)) break;
      }
      if (join < 0) {
        groups.push_back(Group{{e.item}, {e.screen}, batchable});
      } else {
        groups[std::size_t(join)].items.push_back(e.item);
        groups[std::size_t(join)].screens.push_back(e.screen);
      }
    }
    for (const Group& group : groups) {
      const DrawItem& first = *group.items.front();
      if (group.items.size() == 1) {
        Draw(*first.mesh, first.subMesh, *first.material, first.matrix);
        continue;
      }
      // Members whose materials differ only in colour carry it in their vertices, and the
      // batch draws with a white copy of the first one's material.
      bool oneMaterial =
          std::all_of(group.items.begin(), group.items.end(),
                      [&](const DrawItem* item) { return item->material == first.material; });
      std::vector<MeshPart> parts;
      for (const DrawItem* item : group.items) {
        // A shared material keeps its own main colour for the draw, so tinting the vertices too
        // would apply it twice.
        parts.push_back({item->mesh, item->subMesh, item->matrix,
                         oneMaterial ? Color::white : item->material->MainColor()});
      }
      Mesh& merged = BatchMesh(parts);
      // Merging three items adds 3 here but only one draw call in Draw.
      stats_.batchedDraws += int(group.items.size());
      Draw(merged, 0, oneMaterial ? *first.material : WhiteCopy(*first.material),
           Matrix4x4::identity);
    }
    i = end;
  }
}

void Renderer::Draw(const Mesh& mesh, int subMesh, const Material& material,
                    const Matrix4x4& matrix) {
  device_.Draw(mesh, subMesh, material, matrix);
  ++stats_.drawCalls;
  stats_.triangles += int(mesh.GetTriangles(subMesh).size() / 3);
  stats_.vertices += mesh.VertexCount();
}

Mesh& Renderer::BatchMesh(const std::vector<MeshPart>& parts) {
  if (batchMeshesUsed_ == batchMeshes_.size()) {
    batchMeshes_.push_back({std::make_unique<Mesh>(), {}});
    batchMeshes_.back().mesh->name = "dynamic batch";
    batchMeshes_.back().mesh->MarkDynamic();
  }
  BatchSlot& slot = batchMeshes_[batchMeshesUsed_++];
  // Exact comparison: the merged vertices must be those the parts would give now.
  auto same = [](const PartKey& key, const MeshPart& part) {
    // The version catches a mesh changed in place. The byte comparison treats 0 and -0 as
    // different, which at worst costs a needless merge.
    return key.mesh == part.mesh->ResourceId() && key.version == part.mesh->Version() &&
           key.subMesh == part.subMesh &&
           std::memcmp(&key.matrix, &part.matrix, sizeof key.matrix) == 0 &&
           std::memcmp(&key.tint, &part.tint, sizeof key.tint) == 0;
  };
  // The sizes are compared first because std::equal reads as many parts as the slot has.
  if (slot.parts.size() == parts.size() &&
      std::equal(slot.parts.begin(), slot.parts.end(), parts.begin(), same))
    return *slot.mesh;
  MergeMeshes(parts, *slot.mesh);
  // Records what was merged; with the old keys left, a later frame could be given outdated
  // vertices.
  slot.parts.clear();
  for (const MeshPart& part : parts)
    slot.parts.push_back(
        {part.mesh->ResourceId(), part.mesh->Version(), part.subMesh, part.matrix, part.tint});
  return *slot.mesh;
}

}  // namespace Engine
