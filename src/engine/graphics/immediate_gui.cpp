/*
 * Turns the shapes that callbacks draw into meshes and hands them to the frame as draw items.
 * AppendTo opens the repaint pass and runs each callback; Label and GL::End then convert GUI
 * coordinates, shifted by the open group, into quads in a list of pieces, and outside the pass
 * they add nothing. The order of the pieces is the paint order. The frame's items hold plain
 * pointers into that list, so it must stay untouched from AppendTo until the frame has been drawn.
 * All calls share one static state.
 */
#include "engine/graphics/immediate_gui.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"

namespace Engine {
namespace {

// One draw: a mesh in screen pixels (y up) with its material.
struct Piece {
  std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
  std::shared_ptr<Material> material;
  std::shared_ptr<const TextLayout> text;  // kept alive while drawn
};

struct State {
  std::vector<std::pair<std::uint64_t, ImmediateGui::Callback>> callbacks;
  // Ids start at 1 and keep growing, even through Reset, so an old id can't remove a callback
  // added later.
  std::uint64_t next = 1;
  bool painting = false;
  Vector2Int screen;
  // Each entry is the full offset from the screen's corner, the last one in force. The zero entry
  // at the bottom is never popped, so back() is always valid.
  std::vector<Vector2> groups{Vector2()};
  std::vector<bool> pixelStack;
  bool pixel = false;
  std::shared_ptr<Material> pass;
  GL::Mode mode = GL::Mode::Lines;
  bool open = false;
  Color color = Color::white;
  std::vector<std::pair<Vector2, Color>> vertices;
  std::vector<Piece> pieces;
  std::unique_ptr<TextRenderer> texts;
};

State& S() {
  static State s;
  return s;
}

Vector2 Offset() { return S().groups.back(); }
// GUI pixels (y down) to the layer camera's (y up).
Vector3 ToScreen(Vector2 p) { return Vector3(p.x, float(S().screen.y) - p.y, 0); }

// Continues the last piece when it has the very same material object, so neighbouring shapes share
// one draw. Looking only at the last piece keeps the paint order: shapes with materials A, B, A
// give three pieces.
Piece& PieceFor(const std::shared_ptr<Material>& material) {
  auto& pieces = S().pieces;
  if (pieces.empty() || pieces.back().material != material || pieces.back().text) {
    pieces.emplace_back();
    pieces.back().material = material;
  }
  return pieces.back();
}

void AddQuad(Piece& piece, const Vector2 (&corners)[4], Color color,
             const Vector2 (&uv)[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
  Mesh& m = *piece.mesh;
  std::vector<Vector3> v = m.Vertices();
  std::vector<Color> c = m.Colors();
  std::vector<Vector2> u = m.Uv();
  std::vector<int> t = m.GetTriangles();
  // Index of the quad's first vertex: the second quad in a piece starts at 4 and its triangles use
  // vertices 4 to 7.
  const int b = int(v.size());
  for (int i = 0; i < 4; i++) {
    v.push_back(ToScreen(corners[i]));
    c.push_back(color);
    u.push_back(uv[i]);
  }
  // Clockwise on screen (y up) whichever way the corners were given.
  Vector3 a = v[std::size_t(b)], p = v[std::size_t(b) + 1], q = v[std::size_t(b) + 2];
  // The sign of the cross product gives the turn from the first corner through the next two. On a
  // screen 100 high, GUI corners (0,0), (0,10), (10,10) become (0,100), (0,90), (10,90), which
  // gives +100, a counterclockwise turn, so the other branch swaps the indices.
  bool clockwise = (p.x - a.x) * (q.y - a.y) - (q.x - a.x) * (p.y - a.y) < 0;
  if (clockwise) {
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  } else {
    t.insert(t.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
  }
  m.SetVertices(std::move(v));
  m.SetColors(std::move(c));
  m.SetUv(std::move(u));
  m.SetTriangles(std::move(t), 0, false);
}

// A line one pixel wide.
void AddLine(Piece& piece, Vector2 a, Vector2 b, Color color) {
  Vector2 d = b - a;
  float length = d.magnitude();
  // Half a pixel to each side of the line: from (0,0) to (4,0) the normal is (0,0.5), so the quad
  // spans y from -0.5 to 0.5. The fixed normal for a tiny length avoids dividing by zero.
  Vector2 n = length > 1e-6f ? Vector2(-d.y, d.x) * (0.5f / length) : Vector2(0.5f, 0);
  const Vector2 corners[4] = {a - n, a + n, b + n, b - n};
  AddQuad(piece, corners, color);
}

std::shared_ptr<Material> DefaultPass() {
  // Kept as one object, so consecutive shapes drawn without SetPass match by pointer in PieceFor
  // and share a piece.
  static std::shared_ptr<Material> pass;
  if (!pass) pass = std::make_shared<Material>(Shader::Get(ShaderKind::UI));
  return pass;
}

}  // namespace

GUI::EventType GUI::CurrentEventType() {
  return S().painting ? EventType::Repaint : EventType::Layout;
}

// Nested groups add up: a group at (10,20) inside one at (5,5) starts at (15,25). Only the corner
// is used; a group doesn't clip what is drawn in it.
void GUI::BeginGroup(Rect rect) { S().groups.push_back(Offset() + Vector2(rect.x, rect.y)); }

void GUI::EndGroup() {
  // An EndGroup without its BeginGroup is ignored, which keeps the bottom entry in place.
  if (S().groups.size() > 1) S().groups.pop_back();
}

void GUI::Label(Rect rect, std::string_view text, const LabelStyle& style) {
  if (!S().painting || text.empty()) return;
  if (!S().texts) S().texts = std::make_unique<TextRenderer>(64);
  TextStyle t = style.text;
  if (style.wordWrap) t.wrapWidth = std::max(rect.width, 1.0f);
  std::shared_ptr<const TextLayout> layout = S().texts->Render(text, t);
  if (!layout || !layout->texture) return;
  const Vector2 box(layout->logicalRect.width, layout->logicalRect.height);
  // The arithmetic relies on the order of Anchor, three to a row from the top: LowerCenter is 7,
  // so 7 % 3 = 1 gives 0.5 across and 7 / 3 = 2 gives 1 down. Reordering the enumerators would
  // misplace labels.
  const int a = int(style.alignment);
  const float fx = float(a % 3) * 0.5f, fy = float(a / 3) * 0.5f;
  // The text box's top-left corner in GUI pixels.
  Vector2 at =
      Offset() + Vector2(rect.x + (rect.width - box.x) * fx, rect.y + (rect.height - box.y) * fy);
  const float tw = float(layout->texture->Width()), th = float(layout->texture->Height());
  // The whole texture, placed so that its text box lands at `at` (texture rows from the bottom).
  Vector2 texTopLeft(at.x - layout->logicalRect.x,
                     at.y - (th - layout->logicalRect.y - layout->logicalRect.height));
  // Bottom left, top left, top right, bottom right, in step with the texture coordinates below,
  // where v = 1 is the texture's top row.
  Vector2 corners[4] = {texTopLeft + Vector2(0, th), texTopLeft, texTopLeft + Vector2(tw, 0),
                        texTopLeft + Vector2(tw, th)};
  Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (style.clip) {
    // Cut to the rectangle: the corners move in and the texture coordinates with them.
    const Rect r(Offset().x + rect.x, Offset().y + rect.y, rect.width, rect.height);
    // The visible part is where texture and rectangle overlap. With a texture 100 wide at x = 0
    // and a rectangle starting at 25, x0 is 25 and u(x0) is 0.25, so the glyphs are cut, not
    // squeezed.
    float x0 = std::max(texTopLeft.x, r.x), x1 = std::min(texTopLeft.x + tw, r.xMax());
    float y0 = std::max(texTopLeft.y, r.y), y1 = std::min(texTopLeft.y + th, r.yMax());
    if (x0 >= x1 || y0 >= y1) return;
    auto u = [&](float x) { return (x - texTopLeft.x) / tw; };
    auto v = [&](float y) { return 1 - (y - texTopLeft.y) / th; };
    Vector2 c[4] = {{x0, y1}, {x0, y0}, {x1, y0}, {x1, y1}};
    Vector2 w[4] = {{u(x0), v(y1)}, {u(x0), v(y0)}, {u(x1), v(y0)}, {u(x1), v(y1)}};
    std::copy(c, c + 4, corners);
    std::copy(w, w + 4, uv);
  }
  // A label takes a piece and a material of its own, because its texture belongs to this one
  // layout.
  S().pieces.emplace_back();
  Piece& piece = S().pieces.back();
  piece.material = std::make_shared<Material>(Shader::Get(ShaderKind::Text));
  piece.material->SetMainTexture(layout->texture);
  piece.text = layout;
  AddQuad(piece, corners, Color::white, uv);
}

void GL::PushMatrix() { S().pixelStack.push_back(S().pixel); }

void GL::PopMatrix() {
  // A pop without a matching push leaves the current choice as it is.
  if (S().pixelStack.empty()) return;
  S().pixel = S().pixelStack.back();
  S().pixelStack.pop_back();
}

void GL::LoadPixelMatrix() { S().pixel = true; }

// The copy shields queued shapes from later changes to the caller's material. Being a new object,
// it also makes the next shape start a new piece.
void GL::SetPass(const Material& material) { S().pass = std::make_shared<Material>(material); }

void GL::Begin(Mode mode) {
  S().mode = mode;
  S().open = true;
  // Vertices of a shape that was begun but not ended are dropped here.
  S().vertices.clear();
}

// Stays in force across Begin and into later callbacks, since AppendTo resets the groups, matrix
// and pass but not the colour.
void GL::Color(Engine::Color color) { S().color = color; }

void GL::Vertex3(float x, float y, float) {
  if (!S().open) return;
  // Offset and colour are taken as each vertex arrives, so changing either between two vertices
  // affects only the later ones.
  S().vertices.push_back({Offset() + Vector2(x, y), S().color});
}

void GL::End() {
  State& s = S();
  if (!s.open) return;
  s.open = false;
  if (!s.painting || !s.pixel) return;  // only pixel drawing in the pass reaches the picture
  Piece& piece = PieceFor(s.pass ? s.pass : DefaultPass());
  const auto& v = s.vertices;
  if (s.mode == Mode::Lines) {
    // Each pair is a separate line in its first vertex's colour; an odd vertex at the end is
    // ignored.
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
      AddLine(piece, v[i].first, v[i + 1].first, v[i].second);
  } else if (s.mode == Mode::LineStrip) {
    for (std::size_t i = 0; i + 1 < v.size(); i++)
      AddLine(piece, v[i].first, v[i + 1].first, v[i].second);
  } else {
    // Four vertices make a quad in the colour of the first; an incomplete last group is ignored.
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
      const Vector2 corners[4] = {v[i].first, v[i + 1].first, v[i + 2].first, v[i + 3].first};
      AddQuad(piece, corners, v[i].second);
    }
  }
  s.vertices.clear();
}

std::uint64_t ImmediateGui::Add(Callback callback) {
  S().callbacks.emplace_back(S().next, std::move(callback));
  return S().next++;
}

void ImmediateGui::Remove(std::uint64_t id) {
  std::erase_if(S().callbacks, [id](const auto& c) { return c.first == id; });
}

void ImmediateGui::AppendTo(Frame& frame, Vector2Int screen) {
  State& s = S();
  // Frees the previous call's meshes, even when no callback is left, so that frame's items must no
  // longer be in use.
  s.pieces.clear();
  if (s.callbacks.empty()) return;
  // The interface's camera draws this layer already when it is in the frame, in its own units.
  auto shared = std::find_if(frame.cameras.begin(), frame.cameras.end(), [](const Camera& c) {
    return c.orthographic && c.cullingMask == (1u << kLayer) && !c.targetTexture;
  });
  if (shared != frame.cameras.end()) {
    // An overlay camera sits at half the width and its size is half the height: x = 960 and size
    // 540 give 1920 by 1080. Adding 0.5 rounds to the nearest pixel.
    screen =
        Vector2Int(int(shared->Position().x * 2 + 0.5f), int(shared->orthographicSize * 2 + 0.5f));
  }
  s.screen = screen;
  s.painting = true;
  auto callbacks = s.callbacks;  // one may remove itself
  for (auto& [id, callback] : callbacks) {
    // A fresh start for each callback, so a group or matrix left open by one can't shift the next.
    s.groups.assign(1, Vector2());
    s.pixelStack.clear();
    s.pixel = false;
    s.pass.reset();
    callback();
  }
  s.painting = false;
  s.groups.assign(1, Vector2());
  if (s.pieces.empty()) return;
  // A camera is added only when there is something to draw and no existing camera shows the layer.
  // The push may invalidate the iterator, which isn't used afterwards.
  if (shared == frame.cameras.end()) {
    frame.cameras.push_back(ScreenOverlayCamera(screen, 1u << kLayer, 101.0f));
  }
  int order = 0;
  for (Piece& p : s.pieces) {
    p.mesh->RecalculateBounds();
    DrawItem item;
    item.mesh = p.mesh.get();
    item.material = p.material.get();
    item.layer = kLayer;
    item.sortingLayer = 1 << 20;  // above every interface draw
    // Counting up in list order keeps later shapes above earlier ones.
    item.sortingOrder = order++;
    item.screenSpace = true;
    frame.items.push_back(item);
  }
}

int ImmediateGui::LastDrawCount() { return int(S().pieces.size()); }

// Also destroys the meshes that the last frame's items point to, so call it only when that frame
// is finished with.
void ImmediateGui::Reset() {
  State& s = S();
  s.callbacks.clear();
  s.pieces.clear();
  s.painting = false;
  s.groups.assign(1, Vector2());
}

}  // namespace Engine
