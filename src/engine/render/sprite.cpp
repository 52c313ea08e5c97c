/*
 * Builds sprite quads and appends them to a mesh, so that many sprites can share one. Both append
 * functions work out corners in local units and matching uv, then pass them through a writer that
 * takes the mesh's arrays, adds to them and puts them back at the end. Nothing reaches the mesh
 * before that last step.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/texture_2d.h"

namespace Engine {

Rect Sprite::UvRect() const {
  // With no texture the divisor is 1, so the result is the rect in plain pixels.
  float w = texture ? float(texture->Width()) : 1.0f;
  float h = texture ? float(texture->Height()) : 1.0f;
  return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
}

namespace SpriteGeometry {
namespace {

// Appends quads to a mesh's arrays and its first sub-mesh in one go.
class QuadWriter {
 public:
  explicit QuadWriter(Mesh& mesh)
      : mesh_(mesh),
        vertices_(mesh.Vertices()),
        colors_(mesh.Colors()),
        uv_(mesh.Uv()),
        triangles_(mesh.GetTriangles(0)) {
    // A mesh may come with fewer colours or uv than vertices. Padding them first keeps the three
    // arrays in step, or the new quads' values would land on older vertices.
    colors_.resize(vertices_.size(), Color::white);
    uv_.resize(vertices_.size());
  }

  // x0..x1 by y0..y1 in local units, u0..u1 by v0..v1 in uv.
  void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
            Color color) {
    // Drops empty quads, such as the cells of a border that is 0 wide.
    if (x1 <= x0 || y1 <= y0) return;
    int first = int(vertices_.size());
    vertices_.insert(vertices_.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    uv_.insert(uv_.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    colors_.insert(colors_.end(), 4, color);
    for (int i : {0, 1, 2, 0, 2, 3}) triangles_.push_back(first + i);
  }

  // Moves the arrays out, so it comes once, after the last quad.
  void Finish() {
    mesh_.SetVertices(std::move(vertices_));
    mesh_.SetColors(std::move(colors_));
    mesh_.SetUv(std::move(uv_));
    mesh_.SetTriangles(std::move(triangles_));
  }

 private:
  Mesh& mesh_;
  std::vector<Vector3> vertices_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
};

}  // namespace

void AppendSimple(Mesh& mesh, const Sprite& sprite, Color color, Vector2 offset) {
  Vector2 size = sprite.Size();
  // Puts the pivot at offset: a 100 × 50 pixel sprite at 100 pixels per unit with a centred pivot
  // starts at (-0.5, -0.25) from it.
  float x0 = offset.x - sprite.pivot.x * size.x, y0 = offset.y - sprite.pivot.y * size.y;
  Rect uv = sprite.UvRect();
  QuadWriter writer(mesh);
  writer.Quad(x0, y0, x0 + size.x, y0 + size.y, uv.x, uv.y, uv.xMax(), uv.yMax(), color);
  writer.Finish();
}

void AppendSliced(Mesh& mesh, const Sprite& sprite, Vector2 size, Color color, Vector2 offset) {
  float ppu = sprite.pixelsPerUnit;
  // Borders in world units, shrunk evenly on an axis where the panel is too small for both.
  float left = sprite.border.x / ppu, bottom = sprite.border.y / ppu;
  float right = sprite.border.z / ppu, top = sprite.border.w / ppu;
  // Borders of 3 and 1 in a panel 2 wide give k = 0.5, so 1.5 and 0.5, and the middle column has
  // no width left. The second test keeps a sum of 0 out of the division.
  if (left + right > size.x && left + right > 0) {
    float k = size.x / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > size.y && bottom + top > 0) {
    float k = size.y / (bottom + top);
    bottom *= k, top *= k;
  }
  float xs[4] = {offset.x, offset.x + left, offset.x + size.x - right, offset.x + size.x};
  float ys[4] = {offset.y, offset.y + bottom, offset.y + size.y - top, offset.y + size.y};
  Rect uv = sprite.UvRect();
  float tw = sprite.texture ? float(sprite.texture->Width()) : 1.0f;
  float th = sprite.texture ? float(sprite.texture->Height()) : 1.0f;
  // The cuts use the full borders even when the drawn ones were shrunk, so a small corner shows
  // all of its art, scaled down.
  float us[4] = {uv.x, uv.x + sprite.border.x / tw, uv.xMax() - sprite.border.z / tw, uv.xMax()};
  float vs[4] = {uv.y, uv.y + sprite.border.y / th, uv.yMax() - sprite.border.w / th, uv.yMax()};
  QuadWriter writer(mesh);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      writer.Quad(xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1],
                  vs[row + 1], color);
    }
  }
  writer.Finish();
}

}  // namespace SpriteGeometry
}  // namespace Engine
