#pragma once
// Small meshes for the tests that draw.

#include "engine/render/mesh.h"

namespace RenderTest {

// A box centred on the origin with one colour, each face clockwise when seen from outside.
inline Engine::Mesh Box(Engine::Vector3 size, Engine::Color color) {
  using Engine::Vector3;
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : normals) {
    Vector3 v = n.y != 0 ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Vector3 u = Vector3::Cross(n, v);
    int first = int(vertices.size());
    for (auto [a, b] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
      Vector3 p = n + u * float(a) + v * float(b);
      vertices.push_back(Vector3(p.x * size.x, p.y * size.y, p.z * size.z) * 0.5f);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + i);
  }
  Engine::Mesh mesh;
  mesh.SetVertices(vertices);
  mesh.SetColors(std::vector<Engine::Color>(vertices.size(), color));
  mesh.SetTriangles(triangles);
  mesh.RecalculateNormals();
  return mesh;
}

}  // namespace RenderTest
