/*
 * Turns the JSON text of a model into a ModelDescription, or into an error message when something
 * in it can't be read. Parse gets the document from JsonText, checks that it holds a list of parts
 * and passes the entries to ReadPart in order. The small readers check one value's type at a time
 * and throw Bad with the JSON path, so a caller never sees a half-read value. Parse catches Bad
 * and the JSON library's own exceptions and hands back nullopt with the message.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"
#include "engine/graphics/model.h"

namespace Engine::Models {
namespace {

using json = nlohmann::ordered_json;

// A reading problem, with the JSON path where it is.
struct Bad {
  std::string message;
};

// A single number fills all three axes, so a scale of 2 reads as (2, 2, 2).
Vector3 ReadVector(const json& v, const std::string& at) {
  if (v.is_number()) {
    float f = v.get<float>();
    return Vector3(f, f, f);
  }
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw Bad{at + ": expected [x, y, z]"};
  return Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

Color ReadColor(const json& v, const std::string& at) {
  Color c;
  if (!v.is_string() || !ColorUtility::TryParseHtmlString(v.get<std::string>(), c))
    throw Bad{at + ": expected a colour such as \"#D9A877\""};
  return c;
}

float ReadFloat(const json& part, const char* key, float fallback, const std::string& at) {
  // The key is tested first because operator[] on a const JSON object must not be given a missing
  // key. A key that is present but null is an error, not a request for the fallback.
  if (!part.contains(key)) return fallback;
  if (!part[key].is_number()) throw Bad{at + "/" + key + ": expected a number"};
  return part[key].get<float>();
}

int ReadInt(const json& part, const char* key, int fallback, const std::string& at) {
  if (!part.contains(key)) return fallback;
  // A number written as 8.0 is stored as floating point and refused here; 8 passes.
  if (!part[key].is_number_integer()) throw Bad{at + "/" + key + ": expected a whole number"};
  return part[key].get<int>();
}

ModelPart ReadPart(const json& p, const std::string& at) {
  static const std::vector<std::string> kKeys = {
      "shape",   "size",     "radius",   "radiusTop", "radiusBottom", "height",
      "profile", "segments", "rings",    "bevel",     "position",     "rotation",
      "scale",   "color",    "colorTop", "material",  "smooth",       "smoothAngle"};
  if (!p.is_object()) throw Bad{at + ": expected a part"};
  // A misspelt key is reported instead of quietly leaving a default in place. A new member must be
  // added to kKeys as well as read below.
  for (const auto& [key, value] : p.items())
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
      throw Bad{at + "/" + key + ": unknown member"};
  ModelPart part;
  // A missing shape ends in the last branch's error. A shape that isn't a string makes value()
  // throw a json::exception, which Parse catches.
  std::string shape = p.value("shape", "");
  if (shape == "roundedBox" || shape == "box") {
    part.shape = ModelShape::RoundedBox;
    // Set before the shared radius read below, which uses it as the fallback: corners stay sharp
    // unless the part gives a radius.
    part.radius = 0.0f;
  } else if (shape == "sphere") {
    part.shape = ModelShape::Sphere;
  } else if (shape == "cylinder" || shape == "cone") {
    part.shape = ModelShape::Cylinder;
    // These are starting values that radiusTop and radiusBottom override below: a cone with radius
    // 1 and radiusTop 0.2 ends up 1 wide at the bottom and 0.2 at the top.
    float r = ReadFloat(p, "radius", 0.5f, at);
    part.radiusBottom = r;
    part.radiusTop = shape == "cone" ? 0.0f : r;
  } else if (shape == "lathe") {
    part.shape = ModelShape::Lathe;
    if (!p.contains("profile") || !p["profile"].is_array() || p["profile"].size() < 2)
      throw Bad{at + "/profile: a lathe needs at least two [radius, height] points"};
    for (std::size_t i = 0; i < p["profile"].size(); ++i) {
      const json& q = p["profile"][i];
      // A radius of 0 is allowed, as it puts the point on the axis.
      if (!q.is_array() || q.size() != 2 || !q[0].is_number() || !q[1].is_number() ||
          q[0].get<float>() < 0)
        throw Bad{at + "/profile/" + std::to_string(i) + ": expected [radius >= 0, height]"};
      part.profile.push_back(Vector2(q[0].get<float>(), q[1].get<float>()));
    }
  } else {
    throw Bad{at + "/shape: expected roundedBox, box, sphere, cylinder, cone or lathe"};
  }
  if (p.contains("size")) part.size = ReadVector(p["size"], at + "/size");
  part.radius = ReadFloat(p, "radius", part.radius, at);
  part.radiusTop = ReadFloat(p, "radiusTop", part.radiusTop, at);
  part.radiusBottom = ReadFloat(p, "radiusBottom", part.radiusBottom, at);
  part.height = ReadFloat(p, "height", part.height, at);
  part.segments = ReadInt(p, "segments", part.segments, at);
  part.rings = ReadInt(p, "rings", part.rings, at);
  part.bevel = ReadInt(p, "bevel", part.bevel, at);
  part.material = ReadInt(p, "material", part.material, at);
  // Checked after the reads, so the limits hold for defaults and given values alike.
  if (part.segments < 3 || part.rings < 2 || part.bevel < 0 || part.material < 0 ||
      part.material > 7)
    throw Bad{at + ": segments must be at least 3, rings 2, bevel 0 and material 0 to 7"};
  if (p.contains("position")) part.position = ReadVector(p["position"], at + "/position");
  if (p.contains("rotation")) part.rotation = ReadVector(p["rotation"], at + "/rotation");
  if (p.contains("scale")) part.scale = ReadVector(p["scale"], at + "/scale");
  if (p.contains("color")) part.color = ReadColor(p["color"], at + "/color");
  if (p.contains("colorTop")) part.colorTop = ReadColor(p["colorTop"], at + "/colorTop");
  if (p.contains("smooth")) {
    if (!p["smooth"].is_boolean()) throw Bad{at + "/smooth: expected true or false"};
    part.smooth = p["smooth"].get<bool>();
  }
  part.smoothAngle = ReadFloat(p, "smoothAngle", part.smoothAngle, at);
  return part;
}

}  // namespace

std::optional<ModelDescription> Parse(std::string_view text, std::string& error) {
  json document = JsonText::ParseOrdered(text, &error);
  if (document.is_discarded()) {
    // ParseOrdered has already put its reason in error, so the prefix is added to it.
    error = "not valid JSON: " + error;
    return std::nullopt;
  }
  try {
    if (!document.is_object() || !document.contains("parts") || !document["parts"].is_array())
      throw Bad{"/parts: a model needs a list of parts"};
    ModelDescription model;
    model.name = document.value("name", "");
    const json& parts = document["parts"];
    // The first bad part throws and drops the whole model, parts already read included.
    for (std::size_t i = 0; i < parts.size(); ++i)
      model.parts.push_back(ReadPart(parts[i], "/parts/" + std::to_string(i)));
    return model;
  } catch (const Bad& bad) {
    error = bad.message;
    return std::nullopt;
  } catch (const json::exception& e) {
    // Reached when the library itself objects, for example to a name that is not a string.
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace Engine::Models
