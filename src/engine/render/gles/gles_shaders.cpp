#include "engine/render/gles/gles_shaders.h"

#include <stdexcept>
#include <vector>

namespace Engine::Gles {
namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv0;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_color = a_color;
  v_uv = a_uv0;
  gl_Position = u_viewProjection * world;
}
)";

const char* kFragmentHead = R"(#version 300 es
precision mediump float;
in vec3 v_world;
in vec3 v_normal;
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

// Soft light: a wrapped diffuse term, so that faces turned a little away still catch light, and
// a sky-to-ground ambient by the normal's height.
const char* kLit = R"(
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform vec3 u_spotPosition;
uniform vec3 u_spotDirection;
uniform vec3 u_spotColor;
uniform vec3 u_spotShape;  // range, cosine of the outer half angle, of the inner one
const float kWrap = 0.35;
float Wrapped(vec3 n, vec3 toLight) {
  return max((dot(n, toLight) + kWrap) / (1.0 + kWrap), 0.0);
}
void main() {
  vec3 n = normalize(v_normal);
  vec4 albedo = texture(_MainTex, v_uv) * _Color * v_color;
  vec3 light = mix(u_groundColor, u_skyColor, n.y * 0.5 + 0.5);
  light += u_sunColor * Wrapped(n, -u_sunDirection);
  if (u_spotShape.x > 0.0) {
    vec3 toSpot = u_spotPosition - v_world;
    float dist = length(toSpot);
    vec3 l = toSpot / max(dist, 1e-4);
    float fall = clamp(1.0 - (dist * dist) / (u_spotShape.x * u_spotShape.x), 0.0, 1.0);
    float cone = smoothstep(u_spotShape.y, u_spotShape.z, dot(-l, u_spotDirection));
    light += u_spotColor * Wrapped(n, l) * fall * fall * cone;
  }
  fragColor = vec4(albedo.rgb * light, albedo.a);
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

Program BuildProgram(ShaderKind kind) {
  std::string fragment = kFragmentHead;
  switch (kind) {
    case ShaderKind::UnlitColor:
      fragment += kUnlitColor;
      break;
    case ShaderKind::Lit:
      fragment += kLit;
      break;
    default:
      fragment += kTextured;
      break;
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  Program program;
  program.id = glCreateProgram();
  glAttachShader(program.id, vs);
  glAttachShader(program.id, fs);
  glLinkProgram(program.id);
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
