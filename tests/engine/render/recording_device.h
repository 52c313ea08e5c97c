/*
 * Stands in for a real device in renderer tests: it notes each pass and draw in order, then hands
 * the call to a null device that does the counting. A test renders a frame first and reads the
 * lists afterwards.
 */
#pragma once
// A device for tests that keeps the order of passes and draws, on top of the null device's
// counting.

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"

namespace RenderTest {

class RecordingDevice : public Engine::RenderDevice {
 public:
  // The pointers are borrowed and serve to tell which mesh and material were drawn; following them
  // needs the objects to be still alive.
  struct Call {
    const Engine::Mesh* mesh;
    const Engine::Material* material;
    int triangles;
  };

  std::string_view Name() const override { return "recording"; }
  void BeginFrame() override {
    // Both lists start again with each frame, so after several renders they describe the last one
    // only.
    calls.clear();
    passes.clear();
    inner_->BeginFrame();
  }
  void BeginPass(const Engine::RenderPass& pass) override {
    passes.push_back(pass);
    inner_->BeginPass(pass);
  }
  void Draw(const Engine::Mesh& mesh, int subMesh, const Engine::Material& material,
            const Engine::Matrix4x4& model) override {
    // Counts the triangles of the drawn submesh, three indices each, not those of the whole mesh.
    calls.push_back({&mesh, &material, int(mesh.GetTriangles(subMesh).size() / 3)});
    inner_->Draw(mesh, subMesh, material, model);
  }
  void ReadPixels(const Engine::RenderTexture* target, Engine::RectInt block,
                  Engine::Texture2D& into) override {
    inner_->ReadPixels(target, block, into);
  }
  const Engine::DeviceCounters& Inner() const { return inner_->Counters(); }

  std::vector<Call> calls;
  std::vector<Engine::RenderPass> passes;

 private:
  std::unique_ptr<Engine::RenderDevice> inner_ = Engine::CreateNullDevice();
};

}  // namespace RenderTest
