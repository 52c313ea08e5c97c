#pragma once
// Tries the tube out: grows a pipe mesh from an editable list of raw points and keeps jittering
// a few of them, now and then adding one at the end.

#include <memory>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/scene/object_lookups.h"
#include "framework/graphics/pipe_mesh.h"

namespace Engine {
class Mesh;
class MeshFilter;
}  // namespace Engine

namespace Lumora {

class TestPipeMesh : public Engine::Component {
 public:
  void Setup();
  void CleanUp();
  void Randomize();
  void AddPoint();
  // Copies the raw points that changed into the path and lets their rings rebuild.
  void Refresh();
  void WriteMesh();

  const std::shared_ptr<Engine::Mesh>& Mesh() const { return mesh_; }
  PipePath* Path() const { return path_.get(); }
  Lumora::PipeMesh* PipeMesh() const { return pipeMesh_.get(); }

  PipeMeshConfig config;
  RawPipePath rawPath;
  bool autoRefresh = false;
  int randomizeFrameInterval = 10;
  float addPointChance = 0.001f;
  int maxPointsChangePerFrame = 5;

  static void Describe(Engine::TypeBuilder<TestPipeMesh>& type);

 protected:
  void OnEnable() override { Setup(); }
  void OnDisable() override { CleanUp(); }
  void OnUpdate() override;
  void OnDrawGizmos() override;

 private:
  Engine::MeshFilter* Filter();

  std::shared_ptr<Engine::Mesh> mesh_;
  std::unique_ptr<PipePath> path_;
  std::unique_ptr<Lumora::PipeMesh> pipeMesh_;
  ObjectExtensions::Slot<Engine::MeshFilter> filter_;
};

}  // namespace Lumora
