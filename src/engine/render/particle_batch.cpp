/*
 * Turns each particle into four world-space vertices and two triangles of one mesh. Build must run
 * again after the particles or the camera change; Item only points at the mesh, so the batch must
 * outlive the draw item.
 */
#include "engine/render/particle_batch.h"

#include <cmath>

#include "engine/base/mathf.h"

namespace Engine {

void ParticleBatch::Build(const Camera& camera) {
  // Normalized so that a scaled camera does not resize the particles.
  Vector3 right = camera.transform.MultiplyVector(Vector3(1, 0, 0)).normalized();
  Vector3 up = camera.transform.MultiplyVector(Vector3(0, 1, 0)).normalized();
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  vertices.reserve(particles.size() * 4);
  colors.reserve(particles.size() * 4);
  uvs.reserve(particles.size() * 4);
  triangles.reserve(particles.size() * 6);
  const Vector2 corners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  const Vector2 uvCorners[4] = {
      {uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
  for (const Particle& p : particles) {
    float radians = p.rotation * Mathf::Deg2Rad;
    float c = std::cos(radians), s = std::sin(radians);
    int first = int(vertices.size());
    for (int k = 0; k < 4; ++k) {
      Vector2 q = corners[k] * p.size;
      // Rotates in the quad's plane: at size 1 and 90 degrees, corner (-0.5, -0.5) moves to (0.5,
      // -0.5).
      Vector2 r(q.x * c - q.y * s, q.x * s + q.y * c);
      vertices.push_back(p.position + right * r.x + up * r.y);
      colors.push_back(p.color);
      uvs.push_back(uvCorners[k]);
    }
    // Both triangles run clockwise as the camera sees them; the second particle starts at 4 and
    // gives 4 5 6 4 6 7.
    for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + i);
  }
  mesh_.Clear();
  mesh_.SetVertices(std::move(vertices));
  mesh_.SetColors(std::move(colors));
  mesh_.SetUv(std::move(uvs));
  mesh_.SetTriangles(std::move(triangles));
}

DrawItem ParticleBatch::Item(const Material* material, int layer, int sortingOrder) const {
  DrawItem item;
  item.mesh = &mesh_;
  item.material = material;
  item.layer = layer;
  item.sortingOrder = sortingOrder;
  return item;
}

}  // namespace Engine
