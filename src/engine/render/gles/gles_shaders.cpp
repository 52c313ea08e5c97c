/*
 * Builds a GL program from pieces of text and records what it can be fed. BuildProgram picks the
 * defines and the fragment body for a shader kind, Compile turns each text into a shader object,
 * and the linked program is then asked for its active uniforms. The resulting tables let a caller
 * find locations and texture units by name. A current GL context is needed throughout, and a
 * failed compile or link ends in an exception that carries the log.
 */
#include "engine/render/gles/gles_shaders.h"

#include <stdexcept>
#include <vector>

namespace Engine::Gles {
namespace {

// With kWrap at 0.35, Wrapped gives 1 at a cosine of 1, about 0.26 at 0, and falls to 0 at -0.35.
// The fragment body repeats the constant for the spotlight, so change both together. For
// v_spotDots, take a light 4 units straight above an upward face and pointing down: v_toSpot is
// (0, 4, 0) and both dots are 4; the fragment stage multiplies them by 1/4 and gets two cosines of
// 1.
const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv0;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec4 v_color;
out vec2 v_uv;
#ifdef LIT
// Soft light: a wrapped diffuse term, so that faces turned a little away still catch light, and
// a sky-to-ground ambient by the normal's height.
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
const float kWrap = 0.35;
float Wrapped(float cosine) { return max((cosine + kWrap) / (1.0 + kWrap), 0.0); }
#ifdef SPOT
uniform vec3 u_spotPosition;
uniform vec3 u_spotDirection;
out vec3 v_light;
// From the surface to the light, and two dot products with it that are linear across a flat
// face, so that they can be spread over it instead of worked out at each pixel: along the
// light's axis, and along the surface's normal.
out vec3 v_toSpot;
out vec2 v_spotDots;
#endif
#endif
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_color = a_color;
  v_uv = a_uv0;
#ifdef LIT
  vec3 n = normalize(u_normalMatrix * a_normal);
  vec3 light = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
  light += u_sunColor * Wrapped(dot(n, -u_sunDirection));
#ifdef SPOT
  v_light = light;
  v_toSpot = u_spotPosition - world.xyz;
  v_spotDots = vec2(dot(-v_toSpot, u_spotDirection), dot(n, v_toSpot));
#else
  // Without the spotlight the light only scales the colour, so it travels in the colour: one
  // value fewer to spread over every pixel.
  v_color.rgb *= light;
#endif
#endif
  gl_Position = u_viewProjection * world;
}
)";

// GLSL ES gives fragment shaders no default float precision, so the precision line must come
// before the first float declaration. Where the body never samples _MainTex, the driver may leave
// it out of the active uniforms, and Program::Uniform then returns -1.
const char* kFragmentHead = R"(
precision mediump float;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 _Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
)";

const char* kUnlitColor = R"(
void main() { fragColor = _Color * v_color; }
)";

const char* kTextured = R"(
void main() { fragColor = texture(_MainTex, v_uv) * _Color * v_color; }
)";

// The sun and the sky are lit at the vertices: our meshes are low and mostly flat-shaded, so a
// face's light is the same at each of its corners, and filling pixels is what a frame costs. The
// spotlight's pool of light has to stay round on a coarse ground, so it is finished per pixel,
// and only in the build for the draws that it reaches. A material without a picture skips the
// texture read.
const char* kLit = R"(
#ifdef SPOT
in vec3 v_light;
in vec3 v_toSpot;
in vec2 v_spotDots;
uniform vec3 u_spotColor;
// 1 / range², then the scale and offset that take the cosine to the light's axis from the outer
// cone's edge (0) to the inner one's (1).
uniform vec3 u_spotFalloff;
const float kWrap = 0.35;
#endif
void main() {
#ifdef TEXTURE
  vec4 albedo = texture(_MainTex, v_uv) * _Color * v_color;
#else
  vec4 albedo = _Color * v_color;
#endif
#ifdef SPOT
  float d2 = dot(v_toSpot, v_toSpot);
  float inverse = inversesqrt(max(d2, 1e-8));
  float fall = clamp(1.0 - d2 * u_spotFalloff.x, 0.0, 1.0);
  float t = clamp(v_spotDots.x * inverse * u_spotFalloff.y + u_spotFalloff.z, 0.0, 1.0);
  float cone = t * t * (3.0 - 2.0 * t);
  float wrapped = max((v_spotDots.y * inverse + kWrap) / (1.0 + kWrap), 0.0);
  vec3 light = v_light + u_spotColor * (wrapped * fall * fall * cone);
  fragColor = vec4(albedo.rgb * light, albedo.a);
#else
  fragColor = albedo;
#endif
}
)";

GLuint Compile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("a shader did not compile: ") + log);
  }
  return shader;
}

}  // namespace

Program BuildProgram(ShaderKind kind, LitVariant variant) {
  const bool lit = kind == ShaderKind::Lit;
  // The #version directive has to open the source, so everything else is appended to it. Both
  // stages get the same defines: SPOT adds outputs to the vertex shader that the fragment shader
  // must declare alike.
  std::string defines = "#version 300 es\n";
  if (lit) defines += "#define LIT\n";
  if (lit && variant.spot) defines += "#define SPOT\n";
  if (lit && variant.texture) defines += "#define TEXTURE\n";
  std::string fragment = defines + kFragmentHead;
  switch (kind) {
    case ShaderKind::UnlitColor:
      fragment += kUnlitColor;
      break;
    case ShaderKind::Lit:
      fragment += kLit;
      break;
    // Every kind other than the two above draws the texture unlit.
    default:
      fragment += kTextured;
      break;
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, defines + kVertex);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  Program program;
  program.id = glCreateProgram();
  glAttachShader(program.id, vs);
  glAttachShader(program.id, fs);
  glLinkProgram(program.id);
  // The shaders are still attached, so this only marks them; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
    glDeleteProgram(program.id);
    throw std::runtime_error(std::string("a shader did not link: ") + log);
  }
  GLint count = 0;
  glGetProgramiv(program.id, GL_ACTIVE_UNIFORMS, &count);
  // glUniform1i writes to the program in use, so this one must be bound before its samplers get
  // their units. It is still bound on return.
  glUseProgram(program.id);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.id, GLuint(i), sizeof name, nullptr, &size, &type, name);
    GLint location = glGetUniformLocation(program.id, name);
    program.uniforms[name] = location;
    if (type == GL_SAMPLER_2D) {
      glUniform1i(location, unit);
      program.samplers[name] = unit++;
    }
  }
  return program;
}

}  // namespace Engine::Gles
