/*
 * Carries out render passes with OpenGL ES 3. BeginFrame frees the GL objects of resources that
 * are gone, BeginPass binds and clears a target and keeps the pass, and each Draw reads the kept
 * view, projection and lighting, so it must follow a BeginPass. Draw takes buffers and textures
 * from the resource cache, picks a program by shader kind and variant, and sets uniforms and state
 * before it issues the triangles. All of it needs the GL context to be current.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/mathf.h"
#include "engine/render/gles/gles_resources.h"
#include "engine/render/gles/gles_shaders.h"
#include "engine/render/gpu_resource.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace Engine {
namespace {

using namespace Gles;

// The inverse transpose keeps normals perpendicular to surfaces under uneven scale. With scale (2,
// 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0), and the surface direction (1, -1, 0) becomes (2,
// -1, 0), still at a right angle. Only the upper 3x3 is copied, column by column as GL expects,
// and the result is not of unit length.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
  Matrix4x4 n = model.inverse().transpose();
  const float* m = n.Data();
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = m[c * 4 + r];
  }
}

// The kinds that SetState draws without culling, so they show from both sides, also when a
// negative scale mirrors them.
bool FlatKind(ShaderKind kind) {
  return kind == ShaderKind::Sprite || kind == ShaderKind::UI || kind == ShaderKind::Particle ||
         kind == ShaderKind::Text;
}

class GlesDevice final : public RenderDevice {
 public:
  GlesDevice() {
    const GLubyte* version = glGetString(GL_VERSION);
    // glGetString gives null without a current context, so construction fails here before any GL
    // object is made.
    if (!version) throw std::runtime_error("no OpenGL ES context is current");
    resources_.Init();
  }

  // The programs go here and the buffers and textures after it, in the destructor of resources_,
  // so the context must outlast the whole device.
  ~GlesDevice() override {
    for (auto& [kind, program] : programs_) glDeleteProgram(program.id);
  }

  std::string_view Name() const override { return "gles3"; }

  void BeginFrame() override {
    for (std::uint64_t id : GpuResources::TakeReleased()) resources_.Release(id);
  }

  void Finish() override { glFinish(); }

  void BeginPass(const RenderPass& pass) override {
    ++counters_.passes;
    pass_ = pass;
    // The view applies first and the projection second, so this takes world space to clip space.
    viewProjection_ = pass.projection * pass.view;
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target ? resources_.Target(*pass.target).fbo : 0);
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    // glClear ignores the viewport but obeys the scissor box. Without it, a camera that covers a
    // corner of the target would clear all of it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    GLbitfield bits = 0;
    if (pass.clear == CameraClearFlags::SolidColor) {
      Color c = pass.clearColor;
      glClearColor(c.r, c.g, c.b, c.a);
      bits |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (pass.clear == CameraClearFlags::Depth) {
      bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) {
      // Clears obey the write masks, and a transparent draw leaves depth writes off, which would
      // turn the depth clear into nothing.
      glDepthMask(GL_TRUE);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glClear(bits);
    }
  }

  void Draw(const Mesh& mesh, int subMesh, const Material& material,
            const Matrix4x4& model) override {
    const GlMesh& gl = resources_.MeshFor(mesh, counters_.meshUploads);
    const Shader& shader = material.GetShader();
    LitVariant variant;
    // Only lit shaders choose a variant. A mesh out of the spotlight's reach gets a program
    // without that light, and one without a _MainTex gets a program without the texture.
    if (shader.Lit()) {
      variant.spot = SpotReaches(mesh, model);
      variant.texture = material.GetTexture("_MainTex") != nullptr;
    }
    const Program& program = ProgramFor(shader.Kind(), variant);
    glUseProgram(program.id);

    glUniformMatrix4fv(program.Uniform("u_model"), 1, GL_FALSE, model.Data());
    glUniformMatrix4fv(program.Uniform("u_viewProjection"), 1, GL_FALSE, viewProjection_.Data());
    float normal[9];
    NormalMatrix(model, normal);
    glUniformMatrix3fv(program.Uniform("u_normalMatrix"), 1, GL_FALSE, normal);
    if (shader.Lit()) SetLighting(program);
    SetMaterial(program, material);
    SetState(material, shader.Kind());

    // The offset counts indices and GL wants bytes, so offset 36 becomes 144 below. The subMesh is
    // not range checked here and must exist in the mesh.
    auto [offset, count] = gl.subMeshes[std::size_t(subMesh)];
    glBindVertexArray(gl.vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::size_t(offset) * sizeof(GLuint)));
    glBindVertexArray(0);
    ++counters_.draws;
    counters_.triangles += count / 3;
  }

  // GL returns rows from the bottom up, the order textures keep, so no flip is needed. The
  // framebuffer stays bound afterwards, and the next BeginPass binds its own.
  void ReadPixels(const RenderTexture* target, RectInt block, Texture2D& into) override {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? resources_.Target(*target).fbo : 0);
    std::vector<Color32> pixels(std::size_t(block.width) * std::size_t(block.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    into.Reinitialize(block.width, block.height);
    into.SetPixels32(pixels);
    into.Apply();
  }

 private:
  const Program& ProgramFor(ShaderKind kind, LitVariant variant) {
    // Each kind owns four keys, so kind 2 with variant key 3 is 11. This holds while Key() stays
    // within 0 to 3; a larger value would run into the next kind's programs.
    int key = int(kind) * 4 + variant.Key();
    auto it = programs_.find(key);
    if (it == programs_.end()) it = programs_.emplace(key, BuildProgram(kind, variant)).first;
    return it->second;
  }

  // Whether the pass's spotlight reaches any of the mesh, by the sphere around its bounds: the
  // light fades to nothing at its range and outside its outer cone.
  bool SpotReaches(const Mesh& mesh, const Matrix4x4& model) const {
    const SpotLight* spot = pass_.lighting ? pass_.lighting->ActiveSpot() : nullptr;
    if (!spot) return false;
    Bounds bounds = mesh.GetBounds();
    Vector3 scale = model.lossyScale();
    // Half the box's diagonal times the largest axis scale: extents (3, 4, 0) under scale (1, 2,
    // 1) give 5 * 2 = 10. It may be larger than needed but not too small for an uneven scale.
    float radius = bounds.extents.magnitude() *
                   std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    Vector3 toCenter = model.MultiplyPoint3x4(bounds.center) - spot->position;
    float distance = toCenter.magnitude();
    if (distance >= spot->range + radius) return false;
    if (distance <= radius) return true;  // the light is inside the sphere
    // The sphere is outside the cone when its centre lies farther from the cone's surface than
    // its radius, on the outer side.
    float half = std::min(spot->spotAngle, 179.0f) * Mathf::Deg2Rad * 0.5f;
    float along = Vector3::Dot(toCenter, spot->direction.normalized());
    // Rounding can take the difference just below zero when the centre lies on the axis, and the
    // root would then be NaN.
    float across = std::sqrt(std::max(distance * distance - along * along, 0.0f));
    // The left side is the centre's signed distance from the cone's side, positive outside. With a
    // half angle of 45 degrees, along 10 and across 12, it is about 1.41, so a sphere of radius 2
    // is reached and one of radius 1 is not.
    return across * std::cos(half) - along * std::sin(half) < radius;
  }

  void SetLighting(const Program& p) {
    static const Lighting kNone;
    // Uniforms keep their values in a program between draws, so a pass without lighting sets the
    // defaults instead of inheriting an earlier pass's light.
    const Lighting& l = pass_.lighting ? *pass_.lighting : kNone;
    Vector3 sun = l.sun.direction.normalized();
    glUniform3f(p.Uniform("u_sunDirection"), sun.x, sun.y, sun.z);
    float i = l.sun.intensity;
    glUniform3f(p.Uniform("u_sunColor"), l.sun.color.r * i, l.sun.color.g * i, l.sun.color.b * i);
    glUniform3f(p.Uniform("u_skyColor"), l.ambientSky.r, l.ambientSky.g, l.ambientSky.b);
    glUniform3f(p.Uniform("u_groundColor"), l.ambientGround.r, l.ambientGround.g,
                l.ambientGround.b);
    const SpotLight* spot = l.ActiveSpot();
    if (!spot) return;  // only the build with the spotlight reads it
    Vector3 d = spot->direction.normalized();
    float s = spot->intensity;
    glUniform3f(p.Uniform("u_spotPosition"), spot->position.x, spot->position.y, spot->position.z);
    glUniform3f(p.Uniform("u_spotDirection"), d.x, d.y, d.z);
    glUniform3f(p.Uniform("u_spotColor"), spot->color.r * s, spot->color.g * s, spot->color.b * s);
    constexpr float kHalfDegree = Mathf::Deg2Rad * 0.5f;
    const float outer = std::cos(spot->spotAngle * kHalfDegree);
    const float inner = std::cos(spot->innerSpotAngle * kHalfDegree);
    // Scale and offset form a ramp over the cosine of the angle, 0 at the outer cone and 1 at the
    // inner. With outer 0.5 and inner 1, scale is 2 and offset -1, so cosine 0.75 gives 0.5. The
    // floor prevents a division by zero when both angles are equal.
    const float scale = 1.0f / std::max(inner - outer, 1e-4f);
    glUniform3f(p.Uniform("u_spotFalloff"), 1.0f / std::max(spot->range * spot->range, 1e-8f),
                scale, -outer * scale);
  }

  void SetMaterial(const Program& p, const Material& material) {
    // Set before the loop, so a material whose property list lacks _Color still gets a tint; a
    // listed one is written over it.
    Color tint = material.MainColor();
    glUniform4f(p.Uniform("_Color"), tint.r, tint.g, tint.b, tint.a);
    for (const Material::Property& prop : material.Properties()) {
      GLint location = p.Uniform(prop.name);
      // The location is negative when this program has no such uniform, as with a property that
      // only another variant reads. Textures match none of the types below and are bound by
      // sampler instead.
      if (location < 0) continue;
      if (auto* f = std::get_if<float>(&prop.value)) glUniform1f(location, *f);
      if (auto* v = std::get_if<Vector4>(&prop.value))
        glUniform4f(location, v->x, v->y, v->z, v->w);
      if (auto* c = std::get_if<Color>(&prop.value)) glUniform4f(location, c->r, c->g, c->b, c->a);
    }
    // Goes by the program's samplers, not the material's textures, so that a missing texture is
    // replaced by white and not by what an earlier draw left on the unit.
    for (const auto& [name, unit] : p.samplers) {
      std::shared_ptr<Texture> texture = material.GetTexture(name);
      // The unit is chosen before TextureFor runs, since an upload binds its texture too and would
      // otherwise disturb another unit.
      glActiveTexture(GLenum(GL_TEXTURE0 + unit));
      glBindTexture(GL_TEXTURE_2D, texture
                                       ? resources_.TextureFor(*texture, counters_.textureUploads)
                                       : resources_.White());
    }
  }

  void SetState(const Material& material, ShaderKind kind) {
    bool transparent = material.Transparent();
    // Transparent surfaces leave depth alone, so they do not hide others drawn after them.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (kind == ShaderKind::UI) {
      // With the test off GL writes no depth either, whatever the mask says, so UI shows in draw
      // order.
      glDisable(GL_DEPTH_TEST);
    } else {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
    }
    if (FlatKind(kind)) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      glFrontFace(GL_CW);
    }
    switch (material.Blend()) {
      case BlendMode::Opaque:
        glDisable(GL_BLEND);
        break;
      case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha uses factor one for the source so that coverage adds up: 0.5 over 0.5 gives 0.75,
        // where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds light to the colour and keeps the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        break;
    }
  }

  Resources resources_;
  std::unordered_map<int, Program> programs_;
  RenderPass pass_;
  Matrix4x4 viewProjection_ = Matrix4x4::identity;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateGlesDevice() { return std::make_unique<GlesDevice>(); }

}  // namespace Engine
