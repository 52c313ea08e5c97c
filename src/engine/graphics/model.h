#pragma once
// Low-poly models described as text: parts that are rounded boxes, spheres, cylinders or cones
// and lathed profiles, each placed by its own transform and coloured by a vertex colour or a
// gradient, baked into one mesh with a sub-mesh for each material slot. Faces are flat for the
// low-poly look; a part asked to be smooth blends its normals across gentle edges only, so rims
// stay crisp.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector.h"

namespace Engine {

class Mesh;

enum class ModelShape { RoundedBox, Sphere, Cylinder, Lathe };

struct ModelPart {
  ModelShape shape = ModelShape::RoundedBox;
  Vector3 size = Vector3(1, 1, 1);  // rounded box
  float radius = 0.5f;              // sphere; the rounded box's corner radius (0 is sharp)
  float radiusTop = 0.5f, radiusBottom = 0.5f, height = 1.0f;  // cylinder; 0 at one end: cone
  std::vector<Vector2> profile;  // lathe: (radius, height) from the bottom up
  int segments = 12;             // around the vertical axis
  int rings = 6;                 // sphere, from pole to pole
  int bevel = 1;                 // rounded box: steps of each corner's curve on each face

  Vector3 position, rotation;  // rotation in Euler degrees
  Vector3 scale = Vector3(1, 1, 1);
  Color color = Color::white;
  // A vertical gradient from color at the part's bottom to this at its top.
  std::optional<Color> colorTop;
  int material = 0;           // the sub-mesh this part goes into
  bool smooth = false;        // blend normals across edges gentler than smoothAngle
  float smoothAngle = 50.0f;  // degrees
};

struct ModelDescription {
  std::string name;
  std::vector<ModelPart> parts;
};

namespace Models {

// The triangles one part makes.
int TriangleCount(const ModelPart& part);
// Bakes every part into one mesh; sub-meshes run to the highest material slot used.
std::shared_ptr<Mesh> Bake(const ModelDescription& model);
// Reads a model file's JSON; nullopt with a message naming the JSON path on a bad one.
std::optional<ModelDescription> Parse(std::string_view json, std::string& error);

}  // namespace Models
}  // namespace Engine
