/*
 * Bakes the parts of a model into one mesh. Each part's triangles come from ModelShapes, are moved
 * into model space, given normals and colours, and collected in the SubMesh of its material slot.
 * Bake then joins these into shared vertex arrays, with one triangle list for each slot.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/base/mathf.h"
#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_shapes.h"
#include "engine/render/mesh.h"

namespace Engine::Models {
namespace {

struct SubMesh {
  std::vector<Vector3> vertices, normals;
  std::vector<Color> colors;
  std::vector<int> triangles;
  // Equal vertices are shared, so smooth parts stay small.
  std::map<std::array<float, 10>, int> index;

  void Add(Vector3 p, Vector3 n, Color c) {
    std::array<float, 10> key{p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a};
    auto [it, added] = index.emplace(key, int(vertices.size()));
    if (added) {
      vertices.push_back(p);
      normals.push_back(n);
      colors.push_back(c);
    }
    triangles.push_back(it->second);
  }
};

// Positions that meet at one point, found by rounding to a fine grid.
std::array<long, 3> Cell(Vector3 p) {
  // Cells are 0.0001 wide: 0.12341 and 0.12344 both round to 1234 and count as one point.
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

void BakePart(const ModelPart& part, SubMesh& out) {
  ModelShapes::Soup soup = ModelShapes::Build(part);
  if (soup.triangles.empty()) return;
  // Height is measured before the transform, so the gradient follows the part's own vertical axis
  // when the part is rotated.
  float low = soup.positions[0].y, high = low;
  for (const Vector3& p : soup.positions) low = std::min(low, p.y), high = std::max(high, p.y);
  Matrix4x4 m = Matrix4x4::TRS(part.position, Quaternion::Euler(part.rotation), part.scale);
  // A negative determinant, as from a scale of (-1,1,1), turns the triangles inside out; swapping
  // two corners below turns them back before the face normals are computed.
  bool mirrored = m.determinant() < 0;
  std::vector<Vector3> world(soup.positions.size());
  for (std::size_t i = 0; i < world.size(); ++i) world[i] = m.MultiplyPoint3x4(soup.positions[i]);
  auto colorAt = [&](int i) {
    if (!part.colorTop || high <= low) return part.color;
    // With heights from -1 to 1, a vertex at 0 gets (0 + 1) / 2 = 0.5, halfway between the
    // colours. The test above keeps a part without height from dividing by zero.
    return Color::Lerp(part.color, *part.colorTop, (soup.positions[i].y - low) / (high - low));
  };

  std::size_t count = soup.triangles.size() / 3;
  std::vector<Vector3> faces(count);  // not normalised: the length weights by area
  for (std::size_t t = 0; t < count; ++t) {
    int* tri = &soup.triangles[t * 3];
    if (mirrored) std::swap(tri[1], tri[2]);
    faces[t] = Vector3::Cross(world[tri[1]] - world[tri[0]], world[tri[2]] - world[tri[0]]);
  }
  // For each point, the triangles that have a corner there; filled for smooth parts only.
  std::map<std::array<long, 3>, std::vector<std::size_t>> touching;
  if (part.smooth) {
    for (std::size_t t = 0; t < count; ++t)
      for (int k = 0; k < 3; ++k) touching[Cell(world[soup.triangles[t * 3 + k]])].push_back(t);
  }
  // Cosine falls as the angle grows, so a dot product at or above the limit means an angle of at
  // most smoothAngle: 50 degrees gives about 0.643.
  float limit = std::cos(part.smoothAngle * Mathf::Deg2Rad);
  for (std::size_t t = 0; t < count; ++t) {
    Vector3 own = faces[t].normalized();
    if (own == Vector3::zero) continue;  // a sliver with no area
    for (int k = 0; k < 3; ++k) {
      int v = soup.triangles[t * 3 + k];
      Vector3 n = own;
      if (part.smooth) {
        // Adds up the faces around this corner that are within the limit of this triangle's own
        // face, so the two sides of a sharp rim get different normals. The unnormalised vectors
        // let larger faces count for more.
        Vector3 sum;
        for (std::size_t other : touching[Cell(world[v])])
          if (Vector3::Dot(faces[other].normalized(), own) >= limit) sum += faces[other];
        n = sum.normalized();
      }
      out.Add(world[v], n, colorAt(v));
    }
  }
}

}  // namespace

int TriangleCount(const ModelPart& part) {
  // Builds the whole shape to count it, slivers included, so Bake may produce fewer.
  return int(ModelShapes::Build(part).triangles.size() / 3);
}

std::shared_ptr<Mesh> Bake(const ModelDescription& model) {
  // An empty model still gets one sub-mesh, and unused slots stay as empty ones: parts in slots 0
  // and 2 give three.
  int slots = 1;
  for (const ModelPart& part : model.parts) slots = std::max(slots, part.material + 1);
  std::vector<SubMesh> subs(static_cast<std::size_t>(slots));
  // A negative slot is treated as slot 0.
  for (const ModelPart& part : model.parts)
    BakePart(part, subs[std::size_t(std::max(0, part.material))]);

  std::vector<Vector3> vertices, normals;
  std::vector<Color> colors;
  std::vector<std::vector<int>> triangles(subs.size());
  for (std::size_t s = 0; s < subs.size(); ++s) {
    // Indices count from each slot's own first vertex, so they shift by what is already joined:
    // after 24 vertices, index 0 becomes 24.
    int base = int(vertices.size());
    vertices.insert(vertices.end(), subs[s].vertices.begin(), subs[s].vertices.end());
    normals.insert(normals.end(), subs[s].normals.begin(), subs[s].normals.end());
    colors.insert(colors.end(), subs[s].colors.begin(), subs[s].colors.end());
    for (int i : subs[s].triangles) triangles[s].push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = model.name;
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetColors(std::move(colors));
  // The count comes before the triangles, since each list is set by its slot number.
  mesh->SetSubMeshCount(slots);
  for (int s = 0; s < slots; ++s) mesh->SetTriangles(std::move(triangles[std::size_t(s)]), s);
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace Engine::Models
