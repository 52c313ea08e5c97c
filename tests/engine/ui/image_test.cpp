/*
 * Checks the geometry that Image generates, without drawing it. Each test sets up an image, has
 * OnPopulateMesh fill a UiMesh, and measures the triangles with Area and Covers, so the checks do
 * not depend on how a shape is split up. Filled images are tested by the share they cover and by
 * points on either side of the edge, sliced ones by their corner quad and total area.
 */
#include "engine/ui/image.h"
#include "engine/render/texture_2d.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

// Adds up the absolute area of the triangles, so winding does not matter, and overlapping
// triangles count twice. That is how a folded mesh shows up as too large.
float Area(const UiMesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vector2 a = mesh.vertices[mesh.indices[i]].position;
    Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
    Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// A point is inside a triangle when it is not on opposite sides of two edges. This works for
// either winding, and a point on an edge counts as covered.
bool Covers(const UiMesh& mesh, Vector2 p) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vector2 a = mesh.vertices[mesh.indices[i]].position;
    Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
    Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
    auto side = [](Vector2 u, Vector2 v, Vector2 w) {
      return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y);
    };
    float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// The meaning of origin depends on the method: 1 is the right edge for Horizontal but the top for
// Vertical.
struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vector2 inside, outside;  // as fractions of the 200 x 100 rectangle from its bottom left
};

TEST_F(UiTest, FilledImagesCoverTheirShareOfTheRectangleFromTheirOrigin) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = Panel(canvas, "Fill", {0, 0}, {200, 100});
  image.type = Image::Type::Filled;
  using M = Image::FillMethod;
  const FillCase cases[] = {
      {M::Horizontal, 0, true, 0.3f, {0.25f, 0.5f}, {0.35f, 0.5f}},
      {M::Horizontal, 1, true, 0.3f, {0.75f, 0.5f}, {0.65f, 0.5f}},
      {M::Vertical, 1, true, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
      // A cooldown clock from the top, clockwise: a quarter covers the top right.
      {M::Radial360, 2, true, 0.25f, {0.7f, 0.9f}, {0.3f, 0.9f}},
      {M::Radial360, 2, false, 0.25f, {0.3f, 0.9f}, {0.7f, 0.9f}},
      {M::Radial360, 0, true, 0.75f, {0.3f, 0.9f}, {0.9f, 0.2f}},
      {M::Radial180, 0, true, 0.5f, {0.1f, 0.5f}, {0.9f, 0.5f}},
      {M::Radial90, 0, true, 0.5f, {0.3f, 0.9f}, {0.9f, 0.1f}},
  };
  for (const FillCase& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    UiMesh mesh;
    image.OnPopulateMesh(mesh);
    std::string name = std::to_string(int(c.method)) + "/" + std::to_string(c.origin) + "/" +
                       std::to_string(c.amount);
    // The rectangle is centred on zero, so the fraction (0.25, 0.5) becomes (-50, 0).
    auto at = [](Vector2 f) { return Vector2(-100 + f.x * 200, -50 + f.y * 100); };
    EXPECT_TRUE(Covers(mesh, at(c.inside))) << name;
    EXPECT_FALSE(Covers(mesh, at(c.outside))) << name;
    // Radial360 can be held to an exact share because its cases use quarter turns, which cut a
    // rectangle into equal quarters: 0.25 gives 5000 of 20000.
    if (c.method == M::Horizontal || c.method == M::Vertical || c.method == M::Radial360) {
      EXPECT_NEAR(Area(mesh), 20000 * c.amount, 20000 * 0.002f) << name;
    }
  }
  image.SetFillAmount(0);
  UiMesh none;
  image.OnPopulateMesh(none);
  EXPECT_TRUE(none.indices.empty());
  // Amounts above 1 are clamped when set.
  image.SetFillAmount(2);
  EXPECT_EQ(image.fillAmount(), 1.0f);
}

TEST_F(UiTest, ASlicedPanelKeepsItsCornersAndStretchesItsMiddle) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& panel = Panel(canvas, "Panel", {0, 0}, {600, 300});
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture2D>(64, 64);
  sprite->rect = Rect(0, 0, 64, 64);
  sprite->border = Vector4(20, 20, 20, 20);
  panel.sprite = sprite;
  panel.type = Image::Type::Sliced;
  UiMesh mesh;
  panel.OnPopulateMesh(mesh);
  // Nine quads with four vertices each; neighbours do not share any.
  ASSERT_EQ(mesh.vertices.size(), 9u * 4);
  // The bottom left corner quad is 20 x 20 units over the first 20 texels.
  EXPECT_EQ(mesh.vertices[2].position, Vector2(-280, -130));
  // Vertex 2 is the corner quad's inner corner, 20 in from (-300, -150).
  EXPECT_NEAR(mesh.vertices[2].uv.x, 20.0f / 64, 1e-6f);
  EXPECT_NEAR(Area(mesh), 600 * 300, 0.5f);
  // Smaller than its two borders: the corners shrink evenly and nothing folds over.
  panel.rectTransform().SetSizeDelta({30, 300});
  mesh.Clear();
  panel.OnPopulateMesh(mesh);
  // Borders of 20 + 20 do not fit in 30, so they shrink to 15 each. A fold would push the area
  // above 9000.
  EXPECT_NEAR(Area(mesh), 30 * 300, 0.5f);
  panel.fillCenter = false;
  panel.rectTransform().SetSizeDelta({600, 300});
  mesh.Clear();
  panel.OnPopulateMesh(mesh);
  // Without the centre quad a frame 20 wide is left: 180000 - 145600 = 34400.
  EXPECT_NEAR(Area(mesh), 600 * 300 - 560 * 260, 0.5f);
}

}  // namespace
