#pragma once
// Turns a frame's draw list into device draws: for each camera in order of depth it culls by mask
// and view, sorts (opaque front to back, then transparent back to front by sorting layer and
// order), and merges small meshes that share a material into one draw; materials that differ
// only in their main colour count as one, the colour going into the batch's vertices. A transparent
// draw may join an earlier one of its material when nothing drawn in between overlaps it on screen,
// so interleaved panels and labels still batch.

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image_blit.h"
#include "engine/render/mesh_merge.h"
#include "engine/render/render_device.h"

namespace Engine {

class Material;
class Mesh;
class RenderTexture;

class Renderer : public ImageBlitter {
 public:
  explicit Renderer(RenderDevice& device);
  ~Renderer();

  void Render(const Frame& frame);
  const RenderStats& Stats() const { return stats_; }
  RenderDevice& Device() { return device_; }

  // Meshes up to this many vertices join dynamic batches; 0 turns batching off.
  int dynamicBatchVertices = 300;

  void Blit(const std::shared_ptr<RenderTexture>& source, const RenderTexture* destination,
            const Material* material) override;

 private:
  // The part of the view a draw covers, in clip coordinates.
  struct ScreenBox {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenBox& o) const {
      return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
  };
  struct Entry {
    const DrawItem* item;
    float distance;  // along the camera's view
    int queue;
    bool transparent;
    ScreenBox screen;
  };
  void RenderCamera(const Camera& camera, const Frame& frame);
  void Collect(const Camera& camera, const Matrix4x4& view, const Matrix4x4& viewProjection,
               const Frame& frame, std::vector<Entry>& out);
  void Submit(const std::vector<Entry>& entries);
  bool Batchable(const DrawItem& item) const;
  static bool Compatible(const Material& a, const Material& b);
  const Material& WhiteCopy(const Material& material);
  void Draw(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& matrix);
  // A merged mesh for these parts: the slot's own again when it merged the same parts last time,
  // so that an unchanged batch is neither merged nor uploaded again.
  Mesh& BatchMesh(const std::vector<MeshPart>& parts);
  RenderTexture& CameraImage(Vector2Int size);

  RenderDevice& device_;
  RenderStats stats_;
  struct PartKey {
    std::uint64_t mesh;
    std::uint32_t version;
    int subMesh;
    Matrix4x4 matrix;
    Color tint;
  };
  struct BatchSlot {
    std::unique_ptr<Mesh> mesh;
    std::vector<PartKey> parts;  // what it holds
  };
  std::vector<BatchSlot> batchMeshes_;  // reused from frame to frame
  std::size_t batchMeshesUsed_ = 0;
  std::vector<std::unique_ptr<Material>> whiteCopies_;  // likewise, for mixed-colour batches
  std::size_t whiteCopiesUsed_ = 0;
  // The image of a camera with an image hook, kept while the target keeps its size.
  std::shared_ptr<RenderTexture> cameraImage_;
  std::unique_ptr<Mesh> blitQuad_;
};

}  // namespace Engine
