#pragma once
// The GPU behind an interface, so that the whole game also runs without one. The renderer decides
// what to draw and in what order; a device only clears, draws one mesh at a time and reads back.

#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace Engine {

class Material;
class Mesh;
class RenderTexture;
class Texture2D;

struct RenderPass {
  const RenderTexture* target = nullptr;  // null is the window
  RectInt viewport;                       // pixels from the bottom left
  CameraClearFlags clear = CameraClearFlags::SolidColor;
  Color clearColor;
  Matrix4x4 view = Matrix4x4::identity;  // world to camera
  Matrix4x4 projection = Matrix4x4::identity;
  Vector3 cameraPosition;
  const Lighting* lighting = nullptr;
};

// Counts since the device was made, for tests and the profiler.
struct DeviceCounters {
  long draws = 0;
  long triangles = 0;
  long passes = 0;
  long meshUploads = 0;
  long textureUploads = 0;
};

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual std::string_view Name() const = 0;

  // Frees the GPU copies of resources destroyed since the last frame.
  virtual void BeginFrame() = 0;
  // Waits until every command given so far has been drawn. A window's swap hands each frame
  // over by itself; an off-screen surface's swap does nothing, and commands left queued there
  // keep every buffer they read alive.
  virtual void Finish() {}
  virtual void BeginPass(const RenderPass& pass) = 0;
  // Draws one sub-mesh, uploading the mesh and the material's textures when they changed.
  virtual void Draw(const Mesh& mesh, int subMesh, const Material& material,
                    const Matrix4x4& model) = 0;
  // Copies a block of a target (null: the window) into a texture of the block's size.
  virtual void ReadPixels(const RenderTexture* target, RectInt block, Texture2D& into) = 0;

  // The window's drawable size, which the platform reports after each resize.
  Vector2Int WindowSize() const { return windowSize_; }
  void SetWindowSize(Vector2Int size) { windowSize_ = size; }
  const DeviceCounters& Counters() const { return counters_; }

 protected:
  DeviceCounters counters_;

 private:
  Vector2Int windowSize_{540, 960};
};

// Draws nothing; read-backs give each target's last clear colour.
std::unique_ptr<RenderDevice> CreateNullDevice();
// Draws with the OpenGL ES 3.0 context current on this thread; throws std::runtime_error when
// there is none or its shaders do not build.
std::unique_ptr<RenderDevice> CreateGlesDevice();

}  // namespace Engine
