#pragma once
// The GLSL ES 3.00 sources of our shaders and the program that each builds into. Internal to the
// GL ES back end.

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

#include "engine/render/shader.h"

namespace Engine::Gles {

// Attribute slots shared by every program and the vertex layout.
enum Attribute : GLuint {
  kPosition = 0,
  kNormal = 1,
  kColor = 2,
  kUv0 = 3,
  kUv1 = 4,
  kTangent = 5,
};

struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> uniforms;  // every active uniform by name
  std::unordered_map<std::string, int> samplers;    // sampler uniforms to texture units

  GLint Uniform(const std::string& name) const {
    auto it = uniforms.find(name);
    return it == uniforms.end() ? -1 : it->second;
  }
};

// The builds of the lit shader: with the spotlight or without, with the material's picture or
// without. Other shaders have one build each.
struct LitVariant {
  bool spot = false;
  bool texture = true;
  int Key() const { return int(spot) | int(texture) << 1; }
};

// Compiles and links the shader's program; throws std::runtime_error with the driver's log.
Program BuildProgram(ShaderKind kind, LitVariant variant = {});

}  // namespace Engine::Gles
