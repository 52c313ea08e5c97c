#pragma once
// The staging lists in which a procedural builder assembles one mesh, handed to an engine mesh
// in one call; the caller picks the channels, so a builder that moved only positions writes
// only positions.

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "framework/util/small_flags.h"

namespace Engine {
class Mesh;
}

namespace Lumora {

class MeshWriter {
 public:
  // Verts | Norms | Tris | UV1s.
  MeshProp WriteProps = MeshProp(39);
  int SubmeshIndex = 0;
  bool PostOptimize = false;

  std::vector<Engine::Vector3> Verts, Norms;
  std::vector<int> Tris;
  std::vector<Engine::Vector2> UV1s, UV2s, UV3s, UV4s, UV5s, UV6s, UV7s, UV8s;
  std::vector<Engine::Color> Colors;
  std::vector<Engine::Vector4> Tangents;

  // Writes the channels that share a bit with overrideProps (WriteProps when it has no value),
  // positions first. The caller keeps the lists consistent with each other.
  void Write(Engine::Mesh& mesh, std::optional<MeshProp> overrideProps = {}) const;
};

}  // namespace Lumora
