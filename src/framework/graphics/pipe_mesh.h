#pragma once
// A tube built ring by ring along a pipe path: one ring of vertices around every point, the
// rings joined by bands of quads. An appended point adds a ring and a band; a moved point
// rewrites only its own ring, and the changed channels wait for the next upload.

#include <memory>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "framework/graphics/mesh_writer.h"
#include "framework/graphics/pipe_point.h"

namespace Engine {
class Mesh;
}

namespace Lumora {

struct PipeMeshConfig {
  int ringVertsCount = 8;
  // When false, every ring change uploads at once; when true the owner calls WriteMesh.
  bool manualRewrite = true;
  static void Describe(Engine::TypeBuilder<PipeMeshConfig>& type);
};

class PipeMesh;

class PipeMeshRing {
 public:
  ~PipeMeshRing() { CleanUp(); }

  void Setup(PipeMesh* mesh, PipePoint* point);
  // Forgets the mesh and the vertex data; the point and the slots stay.
  void CleanUp();
  void AssignIndexes(std::vector<int> indexes) { Indexes = std::move(indexes); }

  PipeMesh* Mesh = nullptr;
  PipePoint* Point = nullptr;
  bool IsValid = false;
  std::vector<int> Indexes;
  int VertsCount = 0;
  std::vector<Engine::Vector3> Verts, Norms;
  std::vector<Engine::Vector2> UV1s;

 private:
  void InitVerts();
  void RecalculateVerts();
  void RecalculateUVs();
  void OnPointChanged(PipePoint& point, PipePoint::ChangeFlags changes);
};

class PipeMesh {
 public:
  PipeMesh();
  ~PipeMesh() { CleanUp(); }
  PipeMesh(const PipeMesh&) = delete;
  PipeMesh& operator=(const PipeMesh&) = delete;

  // The path must outlive the set-up: clean up (or set up again) before it goes.
  void Setup(const PipeMeshConfig& config, PipePath* path);
  // Drops the rings and lets go of the path and its subscription. The writer's lists stay, so a
  // second Setup writes over them from slot 0.
  void CleanUp();
  void OnRingChanged(PipeMeshRing& ring, MeshProp props);
  void WriteMesh();

  bool ManualRewrite() const { return Config.manualRewrite; }
  float PathLength() const { return Path ? Path->Length() : 0.0f; }

  PipeMeshConfig Config;
  PipePath* Path = nullptr;
  std::vector<std::unique_ptr<PipeMeshRing>> Rings;
  Lumora::MeshWriter MeshWriter;
  std::shared_ptr<Engine::Mesh> TargetMesh;
  int RingVertsCount = 8;
  int VertsAppointed = 0;
  MeshProp UnwrittenMeshProps = MeshProp(0);

 private:
  void AppendRing(PipePoint& point);
  void ConnectLastRing();
  void WriteRing(PipeMeshRing& ring, std::optional<MeshProp> specificProps = {});
  template <class T>
  void WriteRingProp(const PipeMeshRing& ring, const std::vector<T>& ringArray,
                     std::vector<T>& applierList);
};

}  // namespace Lumora
