#include "engine/ui/ui_renderer.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"

namespace Engine {

struct UiRenderer::Batch {
  Mesh mesh;
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  const Material* material = nullptr;
};

struct UiRenderer::Cached {
  std::weak_ptr<Texture> texture;
  std::shared_ptr<Material> material;
};

UiRenderer::UiRenderer() : untextured_(std::make_shared<Material>("UI")) {}
UiRenderer::~UiRenderer() = default;

void UiLayout::UpdateAll() {
  for (Canvas* c : Canvas::ActiveRoots()) {
    c->UpdateRoot();
    LayoutRebuild::Run(c->Owner());
  }
}

std::uint64_t UiLayout::InstallFrameHook() {
  return FrameLoop::AddHook(FramePoint::AfterLateUpdate, [] { UpdateAll(); });
}

Material& UiRenderer::MaterialFor(const std::shared_ptr<Texture>& texture) {
  if (!texture) return *untextured_;
  std::erase_if(materials_, [](const Cached& c) { return c.texture.expired(); });
  for (const Cached& c : materials_) {
    if (c.texture.lock() == texture) return *c.material;
  }
  auto m = std::make_shared<Material>("UI");
  m->SetMainTexture(texture);
  materials_.push_back({texture, m});
  return *m;
}

UiRenderer::Batch& UiRenderer::NextBatch() {
  if (used_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
  Batch& b = *batches_[used_++];
  b.positions.clear(), b.uv.clear(), b.colors.clear(), b.triangles.clear();
  b.material = nullptr;
  return b;
}

void UiRenderer::AppendTo(Frame& frame) {
  used_ = 0;
  UiLayout::UpdateAll();
  std::vector<Canvas*> roots = Canvas::ActiveRoots();
  Vector2Int screen = UiScreen::Size();
  Camera camera;
  camera.orthographic = true;
  camera.orthographicSize = float(screen.y) * 0.5f;
  camera.transform = Matrix4x4::Translate(Vector3(screen.x * 0.5f, screen.y * 0.5f, -500.0f));
  camera.nearClipPlane = 1.0f;
  camera.farClipPlane = 1000.0f;
  camera.clearFlags = CameraClearFlags::Depth;
  camera.cullingMask = 1u << layer;
  camera.depth = 100.0f;
  frame.cameras.push_back(camera);
  int index = 0;
  for (Canvas* c : roots) AppendCanvas(*c, frame, index++);
}

// A world-space canvas draws through the world's cameras, on its object's layer, sorted among
// the other transparent draws by its sorting order and distance.
void UiRenderer::AppendCanvas(Canvas& canvas, Frame& frame, int canvasIndex) {
  bool world = canvas.renderMode == Canvas::RenderMode::World;
  UiMesh mesh;
  Batch* batch = nullptr;
  int order = 0;
  auto flush = [&]() {
    if (!batch || batch->triangles.empty()) return;
    batch->mesh.Clear();
    batch->mesh.MarkDynamic();
    batch->mesh.SetVertices(batch->positions);
    batch->mesh.SetUv(batch->uv);
    batch->mesh.SetColors(batch->colors);
    batch->mesh.SetTriangles(batch->triangles);
    DrawItem item;
    item.mesh = &batch->mesh;
    item.material = batch->material;
    item.layer = world ? canvas.Owner().Layer() : layer;
    item.sortingLayer = world ? 0 : 1000;
    item.sortingOrder = world ? canvas.sortingOrder : canvasIndex * 10000 + order++;
    frame.items.push_back(item);
  };
  CanvasWalk::Visit(canvas, [&](Graphic& g, const WalkState& state) {
    if (state.hidden || state.alpha <= 0.0f) return;
    if (state.clipped && (state.clip.width <= 0 || state.clip.height <= 0)) return;
    mesh.Clear();
    g.rectTransform().RefreshUpward();
    g.OnPopulateMesh(mesh);
    if (mesh.indices.empty()) return;
    const Material* material = g.material ? g.material.get() : &MaterialFor(g.mainTexture());
    if (!batch || batch->material != material) {
      flush();
      batch = &NextBatch();
      batch->material = material;
    }
    const Transform& t = g.GetTransform();
    Color tint = g.CurrentTint();
    tint.a *= state.alpha;
    // World space is screen pixels for an overlay canvas.
    std::vector<UiVertex> placed(mesh.vertices.size());
    std::vector<Vector3> points(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      const UiVertex& v = mesh.vertices[i];
      points[i] = t.TransformPoint(Vector3(v.position.x, v.position.y, 0));
      placed[i] = {Vector2(points[i].x, points[i].y), v.uv, v.color * tint};
    }
    if (world) {
      // Turned toward a world camera, so drawn whole in 3D; masks clip only screen canvases.
      int base = int(batch->positions.size());
      for (std::size_t i = 0; i < placed.size(); ++i) {
        batch->positions.push_back(points[i]);
        batch->uv.push_back(placed[i].uv);
        batch->colors.push_back(placed[i].color);
      }
      for (int index : mesh.indices) batch->triangles.push_back(base + index);
      return;
    }
    if (g.SnapToPixels() && !placed.empty()) {
      Vector2 first = placed[0].position;
      Vector2 shift(std::round(first.x) - first.x, std::round(first.y) - first.y);
      for (UiVertex& v : placed) v.position += shift;
    }
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      std::vector<UiVertex> tri = {placed[mesh.indices[i]], placed[mesh.indices[i + 1]],
                                   placed[mesh.indices[i + 2]]};
      if (state.clipped) tri = UiClip::ClipPolygon(std::move(tri), state.clip);
      if (tri.size() < 3) continue;
      int base = int(batch->positions.size());
      for (const UiVertex& v : tri) {
        batch->positions.push_back(Vector3(v.position.x, v.position.y, 0));
        batch->uv.push_back(v.uv);
        batch->colors.push_back(v.color);
      }
      for (int k = 1; k + 1 < int(tri.size()); ++k)
        batch->triangles.insert(batch->triangles.end(), {base, base + k, base + k + 1});
    }
  });
  flush();
}

}  // namespace Engine
