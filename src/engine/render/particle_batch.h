#pragma once
// Particles as one mesh of camera-facing quads, so that a whole system is a single draw. The
// particle system that moves them builds on this.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace Engine {

class Material;

struct Particle {
  Vector3 position;       // world
  float size = 0.1f;      // world units across
  float rotation = 0.0f;  // degrees, about the view direction
  Color color = Color::white;
};

class ParticleBatch {
 public:
  ParticleBatch() { mesh_.MarkDynamic(); }

  std::vector<Particle> particles;
  Rect uv = Rect(0, 0, 1, 1);  // the part of the texture each quad shows

  // Rebuilds the quads to face the camera, in the given order (sort them first when they
  // blend and overlap).
  void Build(const Camera& camera);
  const Mesh& GetMesh() const { return mesh_; }
  // The draw of the last Build; null material draws nothing.
  DrawItem Item(const Material* material, int layer = 0, int sortingOrder = 0) const;

 private:
  Mesh mesh_;
};

}  // namespace Engine
