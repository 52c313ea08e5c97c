/*
 * Finds connected areas of uncarved pixels and traces their borders into polygons with holes. Both
 * CreateTexMeshData overloads clear the passed grid and call DoCreate, which flood-fills one area
 * at a time and notes its edge pixels. Convert hands those to FindLoops, which walks them into
 * closed loops, simplifies each with OptimizeLoop and sorts them so that the outer one comes
 * first. The scratch grids are file-level state shared by all calls, so two threads must not
 * convert at the same time.
 */
#include "framework/graphics/tex_to_mesh.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/render/texture_2d.h"
#include "framework/util/array_grids.h"
#include "framework/util/math_2d_utils.h"

using namespace Engine;

namespace Lumora {

namespace {
// The points are taken by value because the coroutine reads them after the caller may have gone; a
// reference parameter could dangle. For a width of 4, x = 0, 1, 2, 3 gives 0, 0.25, 0.5, 1.
Generator<Vector2> NormalizedWalk(std::vector<Vector2Int> points, Vector2Int s) {
  for (Vector2Int p : points) {
    float ex = p.x == s.x - 1 ? 1.0f : 0.0f, ey = p.y == s.y - 1 ? 1.0f : 0.0f;
    co_yield Vector2((float(p.x) + ex) / float(s.x), (float(p.y) + ey) / float(s.y));
  }
}
}  // namespace

LazySequence<Vector2> TexMeshData::PixelRegion::PixelToNormalized(const Loop& points) const {
  return LazySequence<Vector2>::Of(&NormalizedWalk, points, size);
}

namespace TexToMesh {

const Vector2Int offsets4[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
const Vector2Int offsets4z[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
const Vector2Int offsets8[8] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

// The comparison is strict, so a channel of exactly 0.5 does not count; the other channels are
// ignored.
bool IsCarvedColor(Color c) { return c.r > 0.5f; }
bool IsInsideColor(Color c) { return c.g > 0.5f; }

namespace {

// The unsigned angle in degrees between two steps; 0 for a zero step.
float UnsignedAngle(Vector2 a, Vector2 b) {
  double lengths = std::sqrt(double(a.x) * a.x + double(a.y) * a.y) *
                   std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
  if (lengths < 1e-15) return 0;
  // Rounding can push the cosine slightly past 1, for which acos would return NaN.
  double c = std::clamp((double(a.x) * b.x + double(a.y) * b.y) / lengths, -1.0, 1.0);
  return float(std::acos(c)) * 57.29578f;
}

}  // namespace

std::vector<Vector2Int> orderedOffsets(Vector2Int d) {
  Vector2 back(float(-d.x), float(-d.y));
  std::vector<std::pair<float, Vector2Int>> keyed;
  for (Vector2Int o : offsets8) {
    float angle = UnsignedAngle(back, Vector2(o));
    // The sign of the cross product tells the side, turning the unsigned angle into a full circle.
    // For d = (0, 1), back is (0, -1): the offset (1, -1) gets 45 and (-1, -1) gets -45, thus 315.
    // The order begins (0, -1), (1, -1), (1, 0).
    if (back.x * float(o.y) - back.y * float(o.x) < 0) angle = -angle;
    if (angle < 0) angle += 360;
    keyed.push_back({angle, o});
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector2Int> order;
  for (auto& k : keyed) order.push_back(k.second);
  return order;
}

const std::map<std::pair<int, int>, std::vector<Vector2Int>>& offsets8ordered() {
  // Built on the first call and then kept, so the returned reference stays valid.
  static const auto table = [] {
    std::map<std::pair<int, int>, std::vector<Vector2Int>> t;
    for (Vector2Int d : offsets8) t[{d.x, d.y}] = orderedOffsets(d);
    return t;
  }();
  return table;
}

void OptimizeLoop(TexMeshData::Loop& l) {
  if (l.size() < 4) return;
  Vector2Int prev = l[0];
  // Walks backwards so that an erase leaves the indices still to visit unchanged. prev stays on
  // the last kept point, so a turn is measured from the simplified outline. A 3 by 3 block traced
  // as 8 points loses the four side midpoints (straight on) and keeps the four corners (90
  // degrees).
  for (int a = int(l.size()) - 1; a >= 0; a--) {
    Vector2Int cur = l[std::size_t(a)];
    Vector2Int next = a == 0 ? l.back() : l[std::size_t(a) - 1];
    Vector2Int s1 = cur - prev, s2 = next - cur;
    bool remove = s1 == Vector2Int() || s2 == Vector2Int() || Math2DUtils::AreParallel(s1, s2) ||
                  UnsignedAngle(Vector2(s1), Vector2(s2)) <= OptimizeJaggedAngle;
    if (!remove) {
      prev = cur;
      continue;
    }
    l.erase(l.begin() + a);
    if (l.size() < 4) break;
  }
}

namespace {

struct WorkRegion {
  int innerCount = 0;
  std::vector<Vector2Int> coords, edges;
};

// passed marks pixels the fill has already seen. The other two hold a texture's flags and are not
// used for a grid of flags.
Array2D<bool> passed, carved, inside;

using Test = std::function<bool(int, int)>;

// The squared length is enough, as it sorts in the same order.
float Diagonal(const Rect& r) { return r.width * r.width + r.height * r.height; }

// Traces the edge pixels into loops, keeps those with a corner and orders them by descending
// box diagonal; raw gets the traced loops in the same order.
std::vector<TexMeshData::Loop> FindLoops(const std::vector<Vector2Int>& edges,
                                         std::vector<TexMeshData::Loop>& raw) {
  // Neighbours of border pixels can have the coordinate -1. The unsigned cast keeps a negative y
  // from spreading its sign into the bits of x.
  auto key = [](Vector2Int p) { return (std::int64_t(p.x) << 32) ^ std::uint32_t(p.y); };
  std::unordered_map<std::int64_t, bool> remaining;  // true while not yet taken
  for (Vector2Int p : edges) remaining.emplace(key(p), true);
  // Succeeds once for each edge pixel, so loops never share a pixel and the tracing must end.
  auto take = [&](Vector2Int p) {
    auto it = remaining.find(key(p));
    if (it == remaining.end() || !it->second) return false;
    it->second = false;
    return true;
  };
  struct Kept {
    TexMeshData::Loop loop, raw;
    Rect rect;
  };
  std::vector<Kept> kept;
  std::size_t cursor = 0;
  const auto& table = offsets8ordered();
  for (;;) {
    while (cursor < edges.size() && !remaining[key(edges[cursor])]) cursor++;
    if (cursor >= edges.size()) break;
    TexMeshData::Loop loop;
    loop.reserve(64);
    loop.push_back(edges[cursor]);
    take(edges[cursor]);
    // Starts as if arriving from below. A region's first edge pixel is usually its scan seed, with
    // none of the region to its left or directly beneath, so the walk sets off to the right and
    // runs counter-clockwise around the outside.
    Vector2Int last(0, 1);
    for (bool stepped = true; stepped;) {
      stepped = false;
      // Neighbours are tried counter-clockwise from the pixel just left, which makes the walk hug
      // one side of the border. It stops when no untaken edge pixel is adjacent; the last point
      // joins the first implicitly.
      for (Vector2Int c : table.at({last.x, last.y})) {
        if (take(loop.back() + c)) {
          loop.push_back(loop.back() + c);
          last = c;
          stepped = true;
          break;
        }
      }
    }
    // The pixels of a dropped loop stay taken, so they are not tried again.
    if (loop.size() < 3) continue;
    const std::size_t n = loop.size();
    bool corner = false;
    for (std::size_t i = 0; i + 1 < n && !corner; i++) {
      // Points along one straight line enclose no area and cannot form a polygon.
      corner = !Math2DUtils::AreParallel(loop[i + 1] - loop[i], loop[(i + 2) % n] - loop[i + 1]);
    }
    if (!corner) continue;
    // The box is measured on the traced loop, before simplification can shrink it.
    Kept k{loop, loop, Math2DUtils::GetVectorsRect(loop)};
    OptimizeLoop(k.loop);
    kept.push_back(std::move(k));
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return Diagonal(a.rect) > Diagonal(b.rect);
  });
  std::vector<TexMeshData::Loop> loops;
  raw.clear();
  for (Kept& k : kept) {
    loops.push_back(std::move(k.loop));
    raw.push_back(std::move(k.raw));
  }
  return loops;
}

std::optional<TexMeshData::PixelRegion> Convert(WorkRegion& work, Vector2Int size) {
  std::vector<TexMeshData::Loop> raw;
  std::vector<TexMeshData::Loop> loops = FindLoops(work.edges, raw);
  // Returns before anything is moved out of work.
  if (loops.empty()) return std::nullopt;
  TexMeshData::PixelRegion region;
  region.size = size;
  region.area = int(work.coords.size());
  region.innerArea = work.innerCount;
  region.coordList = std::move(work.coords);
  region.edgeList = std::move(work.edges);
  // The outer border's box encloses those of the holes, so the descending sort puts it at index 0.
  region.outLoop = std::move(loops[0]);
  region.outLoopRaw = std::move(raw[0]);
  if (loops.size() >= 2) {
    region.inLoops.emplace(std::make_move_iterator(loops.begin() + 1),
                           std::make_move_iterator(loops.end()));
    region.inLoopsRaw.emplace(std::make_move_iterator(raw.begin() + 1),
                              std::make_move_iterator(raw.end()));
  }
  return region;
}

void DoCreate(TexMeshData& data, int w, int h, const Test& isCarved, const Test& isInside) {
  if (w <= 0 || h <= 0) return;
  std::deque<Vector2Int> queue;
  // Pixels beyond the bitmap count as carved, so a region touching the border gets edge pixels
  // there.
  auto blocked = [&](Vector2Int p) {
    return p.x < 0 || p.y < 0 || p.x >= w || p.y >= h || isCarved(p.x, p.y);
  };
  for (int x = 0; x < w; x++) {
    for (int y = 0; y < h; y++) {
      if (passed(x, y)) continue;
      passed(x, y) = true;
      if (isCarved(x, y)) continue;
      WorkRegion work;
      work.coords.reserve(std::size_t(w));
      work.edges.reserve(std::size_t(w / 4));
      queue.push_back({x, y});
      while (!queue.empty()) {
        Vector2Int p = queue.front();
        queue.pop_front();
        int horizontal = 0, vertical = 0;
        for (Vector2Int o : offsets4) {
          if (!blocked(p + o)) continue;
          (o.x != 0 ? horizontal : vertical)++;
        }
        // Blocked on both sides of one axis and free on the other, or on all four: a corridor
        // one pixel wide, which the fill does not pass.
        bool thin = (horizontal == 2 && vertical != 1) || (vertical == 2 && horizontal == 0);
        bool edge = thin || horizontal + vertical > 0;
        // A thin pixel joins the region that reached it but does not spread. Two blocks joined by
        // a long corridor thus become two regions, and the corridor pixels left between them are
        // seeded singly and fall below the minimum size.
        if (!thin) {
          for (Vector2Int o : offsets4) {
            Vector2Int n = p + o;
            if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= h || passed(n.x, n.y)) continue;
            // Marked when queued rather than when taken out; otherwise several neighbours could
            // queue the same pixel.
            passed(n.x, n.y) = true;
            if (!isCarved(n.x, n.y)) queue.push_back(n);
          }
        }
        work.coords.push_back(p);
        if (edge) work.edges.push_back(p);
        if (isInside(p.x, p.y)) work.innerCount++;
      }
      if (int(work.coords.size()) < MinRegionPixelCount) continue;
      if (auto region = Convert(work, {w, h})) data.regions.push_back(std::move(*region));
    }
  }
}

// Must run before each DoCreate, which skips any pixel still marked. A newly sized grid is relied
// on to start out all false.
void ResetPassed(int w, int h) {
  if (passed.Width() != w || passed.Height() != h) {
    passed = Array2D<bool>(w, h);
    return;
  }
  for (int x = 0; x < w; x++) {
    for (int y = 0; y < h; y++) passed(x, y) = false;
  }
}

}  // namespace

TexMeshData CreateTexMeshData(const Array2D<bool>& carve) {
  TexMeshData data;
  const int w = carve.Width(), h = carve.Height();
  ResetPassed(w, h);
  DoCreate(
      data, w, h, [&](int x, int y) { return carve(x, y); }, [](int, int) { return false; });
  return data;
}

TexMeshData CreateTexMeshData(const std::shared_ptr<Texture2D>& tex) {
  TexMeshData data;
  data.rawTexture = tex;
  // The texture is read without a check, so the caller must pass a non-null pointer.
  const int w = tex->Width(), h = tex->Height();
  ResetPassed(w, h);
  if (w > 0 && h > 0) {
    const auto& pixels = tex->GetPixels32();
    // The previous grid is moved in so that its storage can be reused. For an empty texture the
    // old contents stay, but DoCreate returns before reading them.
    carved = ArrayUtils::To2D(
        pixels, w, [](Color32 c) { return IsCarvedColor(Color(c)); }, std::move(carved));
    inside = ArrayUtils::To2D(
        pixels, w, [](Color32 c) { return IsInsideColor(Color(c)); }, std::move(inside));
  }
  DoCreate(
      data, w, h, [](int x, int y) { return carved(x, y); },
      [](int x, int y) { return inside(x, y); });
  return data;
}

}  // namespace TexToMesh
}  // namespace Lumora
