/*
 * Keeps the GL copies of meshes, textures and render targets, found by resource id. MeshFor and
 * TextureFor compare the stored version with the resource's and upload again when they differ,
 * while Target builds its framebuffer on the first request. Release frees what one id holds and
 * the destructor frees the rest. Init must run before White is used, and each of these calls needs
 * a current context.
 */
#include "engine/render/gles/gles_resources.h"

#include <cstddef>
#include <cstring>
#include <stdexcept>

#include "engine/render/gles/gles_shaders.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace Engine::Gles {
namespace {

// One interleaved vertex as the GPU reads it, 60 bytes. Upload describes these fields to GL by
// offset, so a field added or retyped here needs its SetAttribute call changed as well.
struct Vertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv0[2];
  float uv1[2];
  float tangent[4];
};

// The offset travels as a pointer, which GL takes as a byte position in the buffer bound to
// GL_ARRAY_BUFFER. So the vertex array and its vertex buffer must be bound first. With normalised
// set, bytes 0 to 255 reach the shader as 0 to 1.
void SetAttribute(GLuint slot, GLint size, GLenum type, bool normalised, std::size_t offset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, size, type, normalised ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

GLint Wrap(TextureWrapMode mode) {
  switch (mode) {
    case TextureWrapMode::Repeat:
      return GL_REPEAT;
    case TextureWrapMode::Mirror:
      return GL_MIRRORED_REPEAT;
    default:
      return GL_CLAMP_TO_EDGE;
  }
}

}  // namespace

Resources::~Resources() {
  for (auto& [id, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
  }
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [id, t] : targets_) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    // A target without depth has the name 0 here, which GL ignores.
    glDeleteRenderbuffers(1, &t.depth);
  }
  glDeleteTextures(1, &white_);
}

void Resources::Init() {
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter wants mipmaps, and with a single level the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Looks in each of the three maps, as the id does not tell the kind. An id that was never uploaded
// matches nothing and is skipped.
void Resources::Release(std::uint64_t id) {
  if (auto m = meshes_.find(id); m != meshes_.end()) {
    glDeleteVertexArrays(1, &m->second.vao);
    glDeleteBuffers(1, &m->second.vertices);
    glDeleteBuffers(1, &m->second.indices);
    meshes_.erase(m);
  }
  if (auto t = textures_.find(id); t != textures_.end()) {
    glDeleteTextures(1, &t->second.id);
    textures_.erase(t);
  }
  if (auto t = targets_.find(id); t != targets_.end()) {
    glDeleteFramebuffers(1, &t->second.fbo);
    glDeleteTextures(1, &t->second.color);
    glDeleteRenderbuffers(1, &t->second.depth);
    targets_.erase(t);
  }
}

const GlMesh& Resources::MeshFor(const Mesh& mesh, long& uploads) {
  GlMesh& gl = meshes_[mesh.ResourceId()];
  if (gl.version != mesh.Version()) {
    Upload(mesh, gl);
    // Recorded after the upload, so if Upload throws, the next call tries again.
    gl.version = mesh.Version();
    ++uploads;
  }
  return gl;
}

void Resources::Upload(const Mesh& mesh, GlMesh& gl) {
  std::vector<Vertex> vertices(std::size_t(mesh.VertexCount()));
  const std::vector<Vector3>& positions = mesh.Vertices();
  const std::vector<Vector3>& normals = mesh.Normals();
  const std::vector<Color>& colors = mesh.Colors();
  const std::vector<Vector2>& uv0 = mesh.Uv();
  const std::vector<Vector2>& uv1 = mesh.Uv2();
  const std::vector<Vector4>& tangents = mesh.Tangents();
  // Neighbouring vertices mostly share a colour (a face, a part of a batch), and rounding it to
  // bytes is the costly step, so a run of one colour is rounded once.
  Color last = Color::white;
  // Must stay the byte form of last: a mesh that starts with white vertices uses this value
  // without any rounding.
  Color32 lastBytes(255, 255, 255, 255);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    // Zeroes the vertex, so normals, uvs and tangents that the mesh lacks go up as zeros. An array
    // that is present must have an entry for every vertex.
    v = Vertex{};
    const Vector3 p = positions[i];
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    if (!normals.empty()) {
      const Vector3 n = normals[i];
      v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    }
    // Compares bits, not values: two equal colours with different bits, such as 0 and -0, only
    // cost one more rounding.
    if (!colors.empty() && std::memcmp(&colors[i], &last, sizeof last) != 0) {
      last = colors[i];
      lastBytes = Color32(last);
    }
    const Color32 c = colors.empty() ? Color32(255, 255, 255, 255) : lastBytes;
    v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
    if (!uv0.empty()) v.uv0[0] = uv0[i].x, v.uv0[1] = uv0[i].y;
    if (!uv1.empty()) v.uv1[0] = uv1[i].x, v.uv1[1] = uv1[i].y;
    if (!tangents.empty()) {
      const Vector4 t = tangents[i];
      v.tangent[0] = t.x, v.tangent[1] = t.y, v.tangent[2] = t.z, v.tangent[3] = t.w;
    }
  }
  std::vector<GLuint> indices;
  gl.subMeshes.clear();
  for (int s = 0; s < mesh.SubMeshCount(); ++s) {
    const std::vector<int>& triangles = mesh.GetTriangles(s);
    // The start is taken before the indices are appended: submeshes of 6 and 3 indices give (0, 6)
    // and (6, 3). The start counts indices, not bytes.
    gl.subMeshes.emplace_back(GLint(indices.size()), GLsizei(triangles.size()));
    indices.insert(indices.end(), triangles.begin(), triangles.end());
  }
  // Names are made once, and later uploads refill the same buffers, so the vertex array stays
  // valid.
  if (!gl.vao) {
    glGenVertexArrays(1, &gl.vao);
    glGenBuffers(1, &gl.vertices);
    glGenBuffers(1, &gl.indices);
  }
  GLenum usage = mesh.Dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(gl.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
               usage);
  // The bound vertex array records this binding, so it has to be bound first. It is unbound at the
  // end so that a later index buffer binding does not replace this one.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLuint)), indices.data(),
               usage);
  SetAttribute(kPosition, 3, GL_FLOAT, false, offsetof(Vertex, position));
  SetAttribute(kNormal, 3, GL_FLOAT, false, offsetof(Vertex, normal));
  SetAttribute(kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
  SetAttribute(kUv0, 2, GL_FLOAT, false, offsetof(Vertex, uv0));
  SetAttribute(kUv1, 2, GL_FLOAT, false, offsetof(Vertex, uv1));
  SetAttribute(kTangent, 4, GL_FLOAT, false, offsetof(Vertex, tangent));
  glBindVertexArray(0);
}

GLuint Resources::TextureFor(const Texture& texture, long& uploads) {
  // Render targets are drawn on the GPU and have no pixels to upload, so versions and the upload
  // count do not concern them. Both casts here rely on IsRenderTarget telling the two classes
  // apart.
  if (texture.IsRenderTarget()) return Target(static_cast<const RenderTexture&>(texture)).color;
  GlTexture& gl = textures_[texture.ResourceId()];
  if (gl.version != texture.Version()) {
    Upload(static_cast<const Texture2D&>(texture), gl);
    gl.version = texture.Version();
    ++uploads;
  }
  return gl.id;
}

void Resources::Upload(const Texture2D& texture, GlTexture& gl) {
  if (!gl.id) glGenTextures(1, &gl.id);
  glBindTexture(GL_TEXTURE_2D, gl.id);
  // Rows are tightly packed, with no padding between them.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.GetPixels32().data());
  bool mipmaps = texture.Filter() == FilterMode::Trilinear;
  // The smaller levels derive from level 0, so they are rebuilt after each upload; otherwise a
  // distant surface would show the old picture.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  GLint mag = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Without mipmaps the minifying filter must be a plain one, or the texture would be incomplete.
  // Magnifying has no mipmap modes, so mag stays nearest or linear.
  GLint min = mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(texture.Wrap()));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(texture.Wrap()));
}

const GlTarget& Resources::Target(const RenderTexture& target) {
  auto [it, added] = targets_.try_emplace(target.ResourceId());
  GlTarget& gl = it->second;
  if (!added) return gl;
  glGenTextures(1, &gl.color);
  glBindTexture(GL_TEXTURE_2D, gl.color);
  // The null pointer reserves storage only: the contents are undefined until a pass clears or
  // draws them.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.Width(), target.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  GLint filter = target.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &gl.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, gl.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl.color, 0);
  // Zero bits means no depth attachment, so depth tests pass in such a target. 16 is taken as it
  // is, and any other positive number becomes 24.
  if (target.DepthBits() > 0) {
    glGenRenderbuffers(1, &gl.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, gl.depth);
    glRenderbufferStorage(GL_RENDERBUFFER,
                          target.DepthBits() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                          target.Width(), target.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl.depth);
  }
  // Whether a combination of formats and size works is up to the driver, so it is checked once
  // here, when the target is made.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("a render texture of " + std::to_string(target.Width()) + "x" +
                             std::to_string(target.Height()) + " is not complete on this GPU");
  }
  return gl;
}

}  // namespace Engine::Gles
