/*
 * Lays out the root canvases, then turns each canvas's graphics into pieces, joins neighbouring
 * pieces of one material into batches and adds a draw item for each batch to the frame. AppendTo
 * drives this: AppendCanvas collects pieces from BuildPiece, puts them in order and fills batches
 * taken from NextBatch. The batches are pooled and used_ counts those taken since the call began;
 * they outlive the call because the frame's items point at their meshes. Materials made for
 * textures are shared too, since pieces merge only when their material pointers are equal.
 */
#include "engine/ui/ui_renderer.h"

#include <cmath>
#include <cstring>

#include "engine/graphics/sorting_layers.h"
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
#include "engine/ui/ui_batching.h"
#include "engine/ui/ui_screen.h"

namespace Engine {
namespace {

// Exact, unlike the values' own comparisons, which allow for rounding.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // An empty vector may return a null pointer, which memcmp must not be given, so two empty ones
  // match without it. Comparing bytes also tells 0.0 from -0.0, which at worst refills a mesh.
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// One draw's mesh, with the arrays in which its next content is gathered before flush compares the
// two. The pool holds batches by pointer, so its growth does not move a mesh that a frame item
// already points to.
struct UiRenderer::Batch {
  Mesh mesh;
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  const Material* material = nullptr;
};

// A material made for one texture. MaterialFor drops the entry once the texture has expired.
struct UiRenderer::Cached {
  std::weak_ptr<Texture> texture;
  std::shared_ptr<Material> material;
};

UiRenderer::UiRenderer() : untextured_(std::make_shared<Material>("UI")) {}
UiRenderer::~UiRenderer() = default;

void UiLayout::UpdateAll() {
  for (Canvas* c : Canvas::DrawOrder()) {
    if (!c->IsRootCanvas()) continue;  // laid out with its root
    c->UpdateRoot();
    LayoutRebuild::Run(c->Owner());
  }
}

std::uint64_t UiLayout::InstallFrameHook() {
  return FrameLoop::AddHook(FramePoint::AfterLateUpdate, [] { UpdateAll(); });
}

Material& UiRenderer::MaterialFor(const std::shared_ptr<Texture>& texture) {
  if (!texture) return *untextured_;
  // Erasing shifts the entries but not the materials: each lives behind its own shared_ptr, so
  // references handed out for live textures stay good.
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
  // Batches are handed out in the same order on every call, so an unchanged interface meets the
  // same mesh at the same draw and flush can leave it alone.
  if (used_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
  Batch& b = *batches_[used_++];
  // The arrays may have been moved from by the last flush, and clearing gives them a known state
  // again. The mesh keeps its old content for the comparison.
  b.positions.clear(), b.uv.clear(), b.colors.clear(), b.triangles.clear();
  b.material = nullptr;
  return b;
}

void UiRenderer::AppendTo(Frame& frame) {
  used_ = 0;
  UiLayout::UpdateAll();
  std::vector<Canvas*> roots = Canvas::DrawOrder();
  Vector2Int screen = UiScreen::Size();
  // The mask holds the interface's layer alone: layer 5 gives 1 << 5 = 32.
  frame.cameras.push_back(ScreenOverlayCamera(screen, 1u << layer, 100.0f));
  int index = 0;
  for (Canvas* c : roots) AppendCanvas(*c, frame, index++);
}

// One graphic's triangles, ready for a batch: screen pixels for a screen canvas, world space
// for a world one.
struct UiRenderer::Piece {
  const Material* material = nullptr;
  Rect bounds;
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
};

bool UiRenderer::BuildPiece(Graphic& g, const WalkState& state, bool world, Piece& piece) {
  UiMesh mesh;
  g.rectTransform().RefreshUpward();
  g.OnPopulateMesh(mesh);
  if (mesh.indices.empty()) return false;
  piece.material = g.material ? g.material.get() : &MaterialFor(g.mainTexture());
  const Transform& t = g.GetTransform();
  Color tint = g.CurrentTint();
  // The group's fade multiplies the graphic's own: a tint alpha of 0.8 under a group at 0.5 gives
  // 0.4.
  tint.a *= state.alpha;
  std::vector<UiVertex> placed(mesh.vertices.size());
  std::vector<Vector3> points(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const UiVertex& v = mesh.vertices[i];
    points[i] = t.TransformPoint(Vector3(v.position.x, v.position.y, 0));
    placed[i] = {Vector2(points[i].x, points[i].y), v.uv, v.color * tint};
  }
  if (world) {
    // Turned toward a world camera, so drawn whole in 3D; masks clip only screen canvases.
    piece.positions = points;
    for (const UiVertex& v : placed) piece.uv.push_back(v.uv), piece.colors.push_back(v.color);
    piece.triangles = mesh.indices;
    // The bounds stay unset here, as only screen canvases are ordered by overlap.
    return true;
  }
  if (g.SnapToPixels() && !placed.empty()) {
    Vector2 first = placed[0].position;
    // The whole mesh moves by what brings its first vertex to a whole pixel, so its shape is kept:
    // a first vertex at (10.3, 20.6) shifts everything by (-0.3, 0.4).
    Vector2 shift(std::round(first.x) - first.x, std::round(first.y) - first.y);
    for (UiVertex& v : placed) v.position += shift;
  }
  // The limits start inside out so that the first vertex replaces them. If masks remove every
  // triangle they stay so, but then the function returns false and the piece is dropped.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  std::vector<UiVertex> tri;  // one triangle, or the polygon a mask cuts it to
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    tri.assign({placed[mesh.indices[i]], placed[mesh.indices[i + 1]], placed[mesh.indices[i + 2]]});
    if (state.clipped) tri = UiClip::ClipPolygon(std::move(tri), state.clip);
    if (tri.size() < 3) continue;
    // Every triangle gets vertices of its own, since clipping can change their number and
    // position.
    int base = int(piece.positions.size());
    for (const UiVertex& v : tri) {
      piece.positions.push_back(Vector3(v.position.x, v.position.y, 0));
      piece.uv.push_back(v.uv);
      piece.colors.push_back(v.color);
      x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // A fan from the first corner, which suits a convex polygon: five corners give (0,1,2),
    // (0,2,3) and (0,3,4), each offset by base.
    for (int k = 1; k + 1 < int(tri.size()); ++k)
      piece.triangles.insert(piece.triangles.end(), {base, base + k, base + k + 1});
  }
  piece.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
  return !piece.triangles.empty();
}

// A world-space canvas draws through the world's cameras, on its object's layer, sorted among
// the other transparent draws by its sorting order and distance, in hierarchy order.
void UiRenderer::AppendCanvas(Canvas& canvas, Frame& frame, int canvasIndex) {
  // Every other mode, Camera included, takes the screen path.
  bool world = canvas.renderMode == Canvas::RenderMode::World;
  std::vector<Piece> pieces;
  CanvasWalk::Visit(canvas, [&](Graphic& g, const WalkState& state) {
    if (state.hidden || state.alpha <= 0.0f) return;
    if (state.clipped && (state.clip.width <= 0 || state.clip.height <= 0)) return;
    Piece piece;
    if (BuildPiece(g, state, world, piece)) pieces.push_back(std::move(piece));
  });
  std::vector<std::size_t> order(pieces.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (!world) {
    std::vector<UiBatching::Piece> outline;
    // The outline runs parallel to pieces, so the indices that come back can be used on pieces
    // directly.
    for (const Piece& p : pieces) outline.push_back({p.material, p.bounds});
    order = UiBatching::Order(outline);
  }
  Batch* batch = nullptr;
  int drawn = 0;
  auto flush = [&]() {
    if (!batch || batch->triangles.empty()) return;
    // A batch that holds what it held last frame keeps its mesh, and with it the copy that the
    // device uploaded and the frame's digest.
    Mesh& mesh = batch->mesh;
    if (!SameBytes(mesh.Vertices(), batch->positions) || !SameBytes(mesh.Uv(), batch->uv) ||
        !SameBytes(mesh.Colors(), batch->colors) ||
        !SameBytes(mesh.GetTriangles(0), batch->triangles)) {
      mesh.Clear();
      mesh.MarkDynamic();
      mesh.SetVertices(std::move(batch->positions));
      mesh.SetUv(std::move(batch->uv));
      mesh.SetColors(std::move(batch->colors));
      mesh.SetTriangles(std::move(batch->triangles));
    }
    DrawItem item;
    item.mesh = &batch->mesh;
    item.material = batch->material;
    item.layer = world ? canvas.Owner().Layer() : layer;
    item.sortingLayer = world ? SortingLayers::OrderOf(canvas.sortingLayerID) : 1000;
    // Each screen canvas has a block of 10000 orders: the third draw of canvas 2 gets 20002. A
    // canvas with more draws would run into the next one's block.
    item.sortingOrder = world ? canvas.sortingOrder : canvasIndex * 10000 + drawn++;
    item.screenSpace = !world;
    frame.items.push_back(item);
  };
  for (std::size_t index : order) {
    const Piece& p = pieces[index];
    if (!batch || batch->material != p.material) {
      flush();
      batch = &NextBatch();
      batch->material = p.material;
    }
    // Piece indices count from zero, so they move up by the vertices already present: with 6 in
    // the batch, index 2 becomes 8.
    int base = int(batch->positions.size());
    batch->positions.insert(batch->positions.end(), p.positions.begin(), p.positions.end());
    batch->uv.insert(batch->uv.end(), p.uv.begin(), p.uv.end());
    batch->colors.insert(batch->colors.end(), p.colors.begin(), p.colors.end());
    for (int k : p.triangles) batch->triangles.push_back(base + k);
  }
  // The loop flushes only when the material changes, so the last batch is still waiting here.
  flush();
}

}  // namespace Engine
