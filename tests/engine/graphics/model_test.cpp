/*
 * Checks how model descriptions are parsed and baked into meshes. A description is a list of
 * parts, each with a shape, a transform, colours and a material; baking turns them into one mesh
 * with a submesh for each material. Triangle counts are worked out from the segment numbers, and
 * winding, bounds, normals and colours are read from the baked vertices. The parsing test starts
 * from JSON text, the others fill in the parts directly.
 */
#include <gtest/gtest.h>

#include "engine/graphics/model.h"
#include "engine/render/mesh.h"

namespace {

using namespace Engine;

// All other fields keep their defaults, and several expected numbers below rest on them.
ModelPart Part(ModelShape shape) {
  ModelPart part;
  part.shape = shape;
  return part;
}

TEST(Model, EachShapeMakesTheTrianglesItsSegmentsCall) {
  ModelPart box = Part(ModelShape::RoundedBox);
  box.radius = 0;
  ModelPart rounded = Part(ModelShape::RoundedBox);
  rounded.radius = 0.1f;  // one step on each face: three spans a side
  ModelPart sphere = Part(ModelShape::Sphere);
  sphere.segments = 8, sphere.rings = 4;
  ModelPart cylinder = Part(ModelShape::Cylinder);
  cylinder.segments = 10;
  ModelPart cone = cylinder;
  cone.radiusTop = 0;
  ModelPart lathe = Part(ModelShape::Lathe);
  lathe.segments = 12;  // from a pole at the bottom: a band of single triangles, then two quads
  lathe.profile = {{0, 0}, {0.3f, 0}, {0.35f, 0.6f}, {0.3f, 0.6f}};
  ModelPart ball = Part(ModelShape::RoundedBox);
  ball.radius = 0.5f;  // as round as it goes: no flat span left
  // The box has 6 faces of 2 triangles. Three spans a side give 6 * 9 * 2 = 108, and two spans,
  // with the flat one gone, 6 * 4 * 2 = 48. The sphere has two pole bands of 8 and two bands of
  // 16. The cylinder has 20 on its side and 10 on each cap; the cone loses its top cap and half of
  // its side. The lathe has 12 + 24 + 24.
  const std::pair<ModelPart, int> cases[] = {
      {box, 12}, {rounded, 108}, {sphere, 48}, {cylinder, 40}, {cone, 20}, {lathe, 60}, {ball, 48}};
  for (const auto& [part, expected] : cases) EXPECT_EQ(Models::TriangleCount(part), expected);
}

// Every face of a part centred on the origin that is convex points away from the centre.
TEST(Model, FacesPointOutwardAndBoundsFollowTheTransforms) {
  ModelDescription model;
  for (ModelShape shape :
       {ModelShape::RoundedBox, ModelShape::Sphere, ModelShape::Cylinder, ModelShape::Lathe}) {
    ModelPart part = Part(shape);
    part.radius = shape == ModelShape::RoundedBox ? 0.2f : 0.5f;
    // The profile starts and ends on the axis, so the lathed body is closed, and it is convex, as
    // the test below needs. The other shapes don't depend on it.
    part.profile = {{0, -0.5f}, {0.5f, -0.2f}, {0.4f, 0.4f}, {0, 0.5f}};
    model.parts = {part};
    std::shared_ptr<Mesh> mesh = Models::Bake(model);
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    std::vector<int> t = mesh->Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
      Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      // The winding order decides the sign of this cross product. With the centre at the origin
      // the centroid itself points outward, so a positive dot product means the face does too.
      Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      ASSERT_GT(Vector3::Dot(face, centroid), 0) << "shape " << int(shape) << " triangle " << i;
      // Lighting uses the stored normal and culling the winding, so the two have to agree.
      ASSERT_GT(Vector3::Dot(n[t[i]], face), 0);
    }
  }

  ModelPart cart = Part(ModelShape::RoundedBox);
  cart.size = Vector3(2, 1, 1);
  cart.radius = 0.1f;
  cart.position = Vector3(0, 0.5f, 0);
  ModelPart wheel = Part(ModelShape::Cylinder);
  wheel.radiusTop = wheel.radiusBottom = 0.3f;
  wheel.height = 0.2f;
  wheel.rotation = Vector3(90, 0, 0);  // the axle along z
  // Turned by 90 about x, the wheel's height runs along z: -0.6 plus and minus 0.1 gives -0.7 to
  // -0.5. Its radius gives x up to 1 + 0.3 = 1.3 and y from 0 to 0.6.
  wheel.position = Vector3(1, 0.3f, -0.6f);
  wheel.material = 1;
  model.parts = {cart, wheel};
  std::shared_ptr<Mesh> mesh = Models::Bake(model);
  // The material number picks the submesh, so materials 0 and 1 make two. The wheel's 48 triangles
  // are four for each of its twelve default segments.
  ASSERT_EQ(mesh->SubMeshCount(), 2);
  EXPECT_EQ(mesh->GetTriangles(0).size() / 3, 108u);
  EXPECT_EQ(mesh->GetTriangles(1).size() / 3, 48u);
  Bounds b = mesh->GetBounds();
  EXPECT_NEAR(b.min().x, -1, 1e-4f);
  EXPECT_NEAR(b.max().x, 1.3f, 1e-4f);
  EXPECT_NEAR(b.min().y, 0, 1e-4f);
  EXPECT_NEAR(b.max().y, 1, 1e-4f);
  EXPECT_NEAR(b.min().z, -0.7f, 1e-4f);
  EXPECT_NEAR(b.max().z, 0.5f, 1e-4f);
}

TEST(Model, SmoothPartsShareVerticesButKeepSharpRims) {
  ModelDescription model;
  ModelPart cylinder = Part(ModelShape::Cylinder);
  cylinder.segments = 16;
  model.parts = {cylinder};
  std::size_t flat = Models::Bake(model)->Vertices().size();
  model.parts[0].smooth = true;
  std::shared_ptr<Mesh> smooth = Models::Bake(model);
  // Without smoothing, neighbouring faces keep separate vertices; sharing them is what lowers the
  // count.
  EXPECT_LT(smooth->Vertices().size(), flat);
  // The side's normals are level and the caps' straight up or down: the rim stays a hard edge.
  for (std::size_t i = 0; i < smooth->Vertices().size(); ++i) {
    Vector3 n = smooth->Normals()[i];
    bool side = std::abs(n.y) < 1e-4f, cap = std::abs(std::abs(n.y) - 1) < 1e-4f;
    // If a rim vertex were shared by side and cap, its averaged normal would slant and match
    // neither test.
    EXPECT_TRUE(side || cap) << n;
  }
}

TEST(Model, ColoursFollowTheGradientFromBottomToTop) {
  ModelDescription model;
  ModelPart part = Part(ModelShape::Cylinder);
  part.color = Color(1, 0, 0, 1);
  part.colorTop = Color(0, 0, 1, 1);
  model.parts = {part};
  std::shared_ptr<Mesh> mesh = Models::Bake(model);
  for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
    // The default cylinder is 1 high and centred, so y from -0.5 to 0.5 becomes 0 to 1. At y =
    // 0.25 the colour is a quarter red and three quarters blue.
    float t = mesh->Vertices()[i].y + 0.5f;
    EXPECT_NEAR(mesh->Colors()[i].r, 1 - t, 1e-5f);
    EXPECT_NEAR(mesh->Colors()[i].b, t, 1e-5f);
  }
}

TEST(Model, ParseReadsPartsAndNamesTheBadPath) {
  std::string error;
  auto model = Models::Parse(R"({"parts": [
      {"shape": "roundedBox", "size": [1, 0.5, 0.6], "radius": 0.05, "color": "#D9A877"},
      {"shape": "cone", "radius": 0.2, "height": 0.4, "position": [0, 1, 0], "material": 1},
      {"shape": "lathe", "profile": [[0, 0], [0.2, 0], [0.25, 0.5]], "scale": 2,
       "colorTop": "#FFF4E0", "smooth": true}]})",
                             error);
  ASSERT_TRUE(model) << error;
  ASSERT_EQ(model->parts.size(), 3u);
  // A cone is stored as a cylinder whose top radius is 0.
  EXPECT_EQ(model->parts[1].radiusTop, 0);
  EXPECT_EQ(model->parts[1].material, 1);
  // A single number for scale applies to all three axes.
  EXPECT_EQ(model->parts[2].scale, Vector3(2, 2, 2));
  EXPECT_TRUE(model->parts[2].colorTop.has_value());

  // Each text has one mistake, and the error must hold the path to it, with indices counted from
  // 0. Unknown keys are refused too, so a misspelt name isn't silently dropped. Text that isn't
  // complete JSON has no path and is reported as JSON.
  const std::pair<const char*, const char*> bad[] = {
      {R"({"parts": [{"shape": "torus"}]})", "/parts/0/shape"},
      {R"({"parts": [{"shape": "box", "colour": "#fff"}]})", "/parts/0/colour"},
      {R"({"parts": [{"shape": "sphere"}, {"shape": "sphere", "position": [1, 2]}]})",
       "/parts/1/position"},
      {R"({"parts": [{"shape": "lathe", "profile": [[0, 0], [-1, 1]]}]})", "/parts/0/profile/1"},
      {R"({"parts": [{"shape": "box", "color": "brownish"}]})", "/parts/0/color"},
      {R"({"shapes": []})", "/parts"},
      {R"({"parts": [)", "JSON"},
  };
  for (const auto& [text, where] : bad) {
    EXPECT_FALSE(Models::Parse(text, error)) << text;
    // Looks for the path anywhere in the message, so the wording around it may change.
    EXPECT_NE(error.find(where), std::string::npos) << error;
  }
}

}  // namespace
