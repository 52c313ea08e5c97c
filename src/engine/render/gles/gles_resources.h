#pragma once
// The GL ES copies of meshes, textures and render targets, keyed by resource id and brought up to
// date when the CPU-side version moves. Internal to the GL ES back end.

#include <GLES3/gl3.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Engine::Gles {

struct GlMesh {
  GLuint vao = 0, vertices = 0, indices = 0;
  std::uint32_t version = 0;
  std::vector<std::pair<GLint, GLsizei>> subMeshes;  // first index and count
};

struct GlTexture {
  GLuint id = 0;
  std::uint32_t version = 0;
};

struct GlTarget {
  GLuint fbo = 0, color = 0, depth = 0;
};

class Resources {
 public:
  Resources() = default;
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  ~Resources();

  void Init();
  const GlMesh& MeshFor(const Mesh& mesh, long& uploads);
  // The texture to sample; a render target gives its colour buffer.
  GLuint TextureFor(const Texture& texture, long& uploads);
  const GlTarget& Target(const RenderTexture& target);
  GLuint White() const { return white_; }
  void Release(std::uint64_t id);

 private:
  void Upload(const Mesh& mesh, GlMesh& gl);
  void Upload(const Texture2D& texture, GlTexture& gl);

  std::unordered_map<std::uint64_t, GlMesh> meshes_;
  std::unordered_map<std::uint64_t, GlTexture> textures_;
  std::unordered_map<std::uint64_t, GlTarget> targets_;
  GLuint white_ = 0;
};

}  // namespace Engine::Gles
