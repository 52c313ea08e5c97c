/*
 * Scenes, schedulers, the time scale and the playing flag are global state, so the fixture
 * prepares them before each test and puts them back after it. A test builds objects, steps the
 * world with Frame or calls a component directly, and then reads the results. MeshObject returns a
 * reference the caller does not own; it must not be used once the object is destroyed or the
 * scenes are reset.
 */
#pragma once
// A clean scene world with every type registered and the game running, for the tests of the
// procedural graphics components, and a few small meshes to feed them.

#include <gtest/gtest.h>

#include <memory>

#include "app/runtime/register_types.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/mesh.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace GraphicsTesting {

class SceneTest : public testing::Test {
 protected:
  // Resets here as well as in TearDown, so that a world left behind by earlier code in the process
  // does not reach the test.
  void SetUp() override {
    Reset();
    Mirou::Runtime::RegisterAllTypes();
    Engine::Schedulers::InstallFrameHooks();
    wasPlaying_ = Engine::ContentFlags::IsPlaying();
    Engine::ContentFlags::SetPlaying(true);
  }
  void TearDown() override {
    Engine::ContentFlags::SetPlaying(wasPlaying_);
    Engine::Schedulers::Reset();
    Reset();
  }
  static void Reset() {
    Engine::Scenes::ResetAll();
    Engine::Time::SetTimeScale(1);
  }
  static void Frame(float dt = 0.1f, int count = 1) {
    for (int i = 0; i < count; i++) Engine::FrameLoop::RunFrame(dt);
  }

 private:
  bool wasPlaying_ = false;
};

// A box from min to max, one quad a face, its triangles clockwise seen from outside.
inline std::shared_ptr<Engine::Mesh> BoxMesh(Engine::Vector3 min, Engine::Vector3 max) {
  using Engine::Vector3;
  auto mesh = std::make_shared<Engine::Mesh>();
  std::vector<Vector3> v;
  std::vector<int> t;
  // Here a × b points out of the box, which makes o, o + a, o + a + b clockwise from outside. For
  // the top, (0, 0, z) × (x, 0, 0) = (0, zx, 0), which is up. The faces share no vertices, so
  // RecalculateNormals does not blend normals across the box's edges.
  auto face = [&](Vector3 o, Vector3 a, Vector3 b) {
    int n = int(v.size());
    v.insert(v.end(), {o, o + a, o + a + b, o + b});
    t.insert(t.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
  };
  Vector3 s = max - min;
  face(min, {0, s.y, 0}, {s.x, 0, 0});
  face(min + Vector3(0, 0, s.z), {s.x, 0, 0}, {0, s.y, 0});
  face(min, {0, 0, s.z}, {0, s.y, 0});
  face(min + Vector3(s.x, 0, 0), {0, s.y, 0}, {0, 0, s.z});
  face(min, {s.x, 0, 0}, {0, 0, s.z});
  face(min + Vector3(0, s.y, 0), {0, 0, s.z}, {s.x, 0, 0});
  mesh->SetVertices(v);
  mesh->SetTriangles(t);
  mesh->RecalculateNormals();
  return mesh;
}

inline Engine::SceneObject& MeshObject(const std::string& name, std::shared_ptr<Engine::Mesh> mesh,
                                       Engine::Vector3 position = {}) {
  Engine::SceneObject& o = Engine::SceneObject::Create(name);
  o.GetTransform().SetPosition(position);
  o.AddComponent<Engine::MeshFilter>().sharedMesh = std::move(mesh);
  o.AddComponent<Engine::MeshRenderer>();
  return o;
}

}  // namespace GraphicsTesting
