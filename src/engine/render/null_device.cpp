/*
 * Does a GPU's bookkeeping by counting passes, draws, triangles and uploads. An upload is counted
 * when a resource's version differs from the one last recorded under its id, and read-backs are
 * filled from the solid clear colour last recorded for the target. BeginFrame drops both records
 * for released resources.
 */
#include <unordered_map>

#include "engine/render/gpu_resource.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace Engine {
namespace {

// Keeps the counts a real device would, including uploads, so tests of lazy uploading and of the
// renderer's batching run without a GPU.
class NullDevice final : public RenderDevice {
 public:
  std::string_view Name() const override { return "null"; }

  void BeginFrame() override {
    for (std::uint64_t id : GpuResources::TakeReleased()) {
      uploaded_.erase(id);
      clears_.erase(id);
    }
  }

  void BeginPass(const RenderPass& pass) override {
    ++counters_.passes;
    if (pass.clear == CameraClearFlags::SolidColor) {
      // Id 0 is the key for the window. A pass that does not clear to a solid colour leaves the
      // earlier colour in place.
      clears_[pass.target ? pass.target->ResourceId() : 0] = pass.clearColor;
    }
  }

  void Draw(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4&) override {
    if (Upload(mesh)) ++counters_.meshUploads;
    for (const Material::Property& p : material.Properties()) {
      auto* texture = std::get_if<std::shared_ptr<Texture>>(&p.value);
      // Render targets are skipped because their pixels exist only on the GPU.
      if (texture && *texture && !(*texture)->IsRenderTarget() && Upload(**texture))
        ++counters_.textureUploads;
    }
    ++counters_.draws;
    counters_.triangles += long(mesh.GetTriangles(subMesh).size() / 3);
  }

  void ReadPixels(const RenderTexture* target, RectInt block, Texture2D& into) override {
    into.Reinitialize(block.width, block.height);
    auto it = clears_.find(target ? target->ResourceId() : 0);
    // A target with no recorded clear reads back as a default Color32.
    Color32 fill = it != clears_.end() ? Color32(it->second) : Color32();
    std::vector<Color32> pixels(std::size_t(block.width) * std::size_t(block.height), fill);
    into.SetPixels32(pixels);
    into.Apply();
  }

 private:
  bool Upload(const GpuResource& resource) {
    auto [it, added] = uploaded_.try_emplace(resource.ResourceId(), resource.Version());
    // A first draw at version 3 counts as an upload, a second at 3 does not, and one at 4 does.
    if (!added && it->second == resource.Version()) return false;
    it->second = resource.Version();
    return true;
  }

  std::unordered_map<std::uint64_t, std::uint32_t> uploaded_;
  std::unordered_map<std::uint64_t, Color> clears_;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateNullDevice() { return std::make_unique<NullDevice>(); }

}  // namespace Engine
