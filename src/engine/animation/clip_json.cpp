/*
 * Turns the JSON text of a .clip file into an AnimationClip. The loader reads the file, creates
 * and publishes the clip, and ReadClipJson fills it: ReadCurve and ReadKeys make the curves,
 * FillTangents supplies slopes the text leaves out, and ReadEvent adds the events. Problems that
 * these functions detect are reported with their place in the text and usually cost only the
 * curve, event or member concerned, so the rest of the clip still loads.
 */
#include "engine/animation/clip_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/base/files.h"
#include "engine/base/json_text.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Carries the clip's label, so that each report names its source.
struct Reader {
  std::string label;
  void Error(const std::string& where, const std::string& problem) const {
    ContentErrors::Report(label, where, problem);
  }
};

// Transform properties whose keys hold several numbers. ReadCurve splits each into one curve per
// component.
constexpr std::string_view kVectors[] = {"localPosition", "localScale", "localEulerAngles",
                                         "localRotation"};

// Gives keys without tangents their slopes, by the named rule; false for an unknown rule.
bool FillTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given,
                  const std::string& rule) {
  const std::size_t n = keys.size();
  // Needs times that differ, which ReadKeys has made sure of.
  auto slope = [&](std::size_t a, std::size_t b) {
    return (keys[b].value - keys[a].value) / (keys[b].time - keys[a].time);
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (given[i]) continue;
    // The slopes of the segments before and after the key. An end key has one neighbour and uses
    // that segment for both; a lone key gets 0.
    const float in = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0.0f);
    const float out = i + 1 < n ? slope(i, i + 1) : in;
    Keyframe& k = keys[i];
    if (rule == "smooth") {
      // Inner keys take the mean. For the keys (0, 0), (1, 2), (2, 2) the slopes are 2 and 0, so
      // the middle key gets 1, the first 2 and the last 0.
      k.inTangent = k.outTangent = i > 0 && i + 1 < n ? 0.5f * (in + out) : (i > 0 ? in : out);
    } else if (rule == "linear") {
      k.inTangent = in;
      k.outTangent = out;
    } else if (rule == "flat") {
      k.inTangent = k.outTangent = 0;
    } else if (rule == "step") {
      k.inTangent = 0;
      k.outTangent = std::numeric_limits<float>::infinity();
    } else {
      return false;
    }
  }
  return true;
}

// Reads the keys into one curve per component (one for a plain property).
bool ReadKeys(const Reader& r, const Json& keys, const std::string& where, std::size_t components,
              const std::string& rule, std::vector<AnimationCurve>& out) {
  // A curve without "keys" arrives here as null and is reported the same way.
  if (!keys.is_array() || keys.empty()) {
    r.Error(where, "\"keys\" must be a list of keys");
    return false;
  }
  std::vector<std::vector<Keyframe>> curves(components);
  std::vector<bool> given;
  // Below every finite time, so the first key may even have a negative one.
  float last = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Json& k = keys[i];
    const std::string at = where + "/keys/" + std::to_string(i);
    std::vector<float> numbers;
    bool tangents = false;
    if (k.is_array()) {
      for (const Json& v : k) {
        // Stopping at a value that isn't a number leaves the list shorter than the key, and the
        // size checks below then refuse it.
        if (!v.is_number()) break;
        numbers.push_back(v.get<float>());
      }
      const bool plain = numbers.size() == k.size() && numbers.size() == 1 + components;
      // Four numbers mean tangents only for a single component; for xyz they are the time and
      // three values.
      tangents = components == 1 && numbers.size() == k.size() && numbers.size() == 4;
      if (!plain && !tangents) {
        r.Error(at, components == 1
                        ? "a key is [time, value] or [time, value, in, out]"
                        : "a key is [time, then " + std::to_string(components) + " values]");
        return false;
      }
    } else if (k.is_object() && components == 1 && k.contains("time") && k.contains("value") &&
               k["time"].is_number() && k["value"].is_number()) {
      numbers = {k["time"].get<float>(), k["value"].get<float>()};
      // One of the two is enough to count as given tangents, and the other is then 0.
      tangents = k.contains("in") || k.contains("out");
      numbers.push_back(k.value("in", 0.0f));
      numbers.push_back(k.value("out", 0.0f));
    } else {
      r.Error(at, "a key is a list of numbers or {\"time\", \"value\", \"in\", \"out\"}");
      return false;
    }
    // Equal times are refused as well, since a slope between them would divide by zero.
    if (!(numbers[0] > last)) {
      r.Error(at, "key times must grow");
      return false;
    }
    last = numbers[0];
    for (std::size_t c = 0; c < components; ++c) {
      Keyframe key(numbers[0], numbers[1 + c]);
      // Only single-component keys have tangents, so numbers 1 to 3 are value, in and out.
      if (tangents) key = Keyframe(numbers[0], numbers[1], numbers[2], numbers[3]);
      curves[c].push_back(key);
    }
    // One flag per key, shared by the curves of all components.
    given.push_back(tangents);
  }
  for (auto& keysOfCurve : curves) {
    if (!FillTangents(keysOfCurve, given, rule)) {
      r.Error(where, "unknown tangents \"" + rule + "\" (smooth, linear, flat or step)");
      return false;
    }
    out.emplace_back(std::move(keysOfCurve));
  }
  return true;
}

// Adds one entry's curves to the clip. An entry with a reported error adds none, and the reader
// goes on to the next.
void ReadCurve(const Reader& r, const Json& entry, const std::string& where,
               const std::string& clipRule, AnimationClip& clip) {
  if (!entry.is_object() || !entry.contains("property") || !entry["property"].is_string()) {
    r.Error(where, "a curve needs a \"property\"");
    return;
  }
  const std::string property = entry["property"].get<std::string>();
  const std::string path = entry.value("path", std::string());
  const std::string type = entry.value("type", std::string(kTransformTypeName));
  // The curve's own rule goes before the clip's.
  const std::string rule = entry.value("tangents", clipRule);
  // Stays empty for a plain property, which then gets one curve under its own name.
  std::string_view components = "";
  if (type == kTransformTypeName)
    for (std::string_view v : kVectors)
      if (property == v) components = v == "localRotation" ? "xyzw" : "xyz";
  std::vector<AnimationCurve> curves;
  if (!ReadKeys(r, entry.value("keys", Json()), where, std::max<std::size_t>(1, components.size()),
                rule, curves))
    return;
  if (components.empty()) {
    clip.SetCurve(path, type, property, std::move(curves[0]));
    return;
  }
  // For example, localPosition becomes localPosition.x, localPosition.y and localPosition.z, in
  // the order of the key's numbers.
  for (std::size_t c = 0; c < components.size(); ++c)
    clip.SetCurve(path, type, property + "." + components[c], std::move(curves[c]));
}

// An event is {"time": 0.3, "functionName": "Pour"} with any of "stringParameter",
// "floatParameter" and "intParameter"; object parameters are set in code.
void ReadEvent(const Reader& r, const Json& entry, const std::string& where, AnimationClip& clip) {
  if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number() ||
      !entry.contains("functionName") || !entry["functionName"].is_string()) {
    r.Error(where, "an event needs a \"time\" and a \"functionName\"");
    return;
  }
  AnimationEvent e;
  e.time = entry["time"].get<float>();
  e.functionName = entry["functionName"].get<std::string>();
  // A member that is unknown or mistyped is reported, but the event is still added with the values
  // that could be read.
  for (const auto& [key, value] : entry.items()) {
    if (key == "time" || key == "functionName") continue;
    const std::string at = where + "/" + key;
    if (key == "stringParameter" && value.is_string()) {
      e.stringParameter = value.get<std::string>();
    } else if (key == "floatParameter" && value.is_number()) {
      e.floatParameter = value.get<float>();
    } else if (key == "intParameter" && value.is_number_integer()) {
      e.intParameter = value.get<int>();
    } else {
      r.Error(at, "unknown or mistyped event member \"" + key + "\"");
    }
  }
  // Kept in the order of the text; the animator sorts by time when it plays them.
  clip.events.push_back(std::move(e));
}

// Matches the exact spelling. Without a match the mode is left as it was, so the clip keeps its
// wrap mode.
bool ParseWrapMode(const std::string& text, WrapMode& mode) {
  const std::pair<const char*, WrapMode> modes[] = {
      {"Default", WrapMode::Default},   {"Once", WrapMode::Once},
      {"Clamp", WrapMode::Clamp},       {"Loop", WrapMode::Loop},
      {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
  for (const auto& [name, value] : modes)
    if (text == name) {
      mode = value;
      return true;
    }
  return false;
}

}  // namespace

// Returns false when the text isn't a JSON object. Other reported problems leave the result true.
bool ReadClipJson(AnimationClip& clip, std::string_view text, std::string_view label) {
  const Reader r{std::string(label)};
  const Json json = JsonText::ParseOrdered(text, nullptr, true);
  if (!json.is_object()) {
    r.Error("", "a clip is a JSON object");
    return false;
  }
  if (json.contains("name") && json["name"].is_string()) clip.SetName(json["name"]);
  if (json.contains("wrapMode")) {
    const Json& mode = json["wrapMode"];
    if (!mode.is_string() || !ParseWrapMode(mode.get<std::string>(), clip.wrapMode))
      r.Error("/wrapMode", "unknown wrap mode (Once, Loop, PingPong, Clamp or ClampForever)");
  }
  if (json.contains("frameRate") && json["frameRate"].is_number())
    clip.frameRate = json["frameRate"].get<float>();
  // The rule for curves that name none.
  const std::string rule = json.value("tangents", std::string("smooth"));
  const Json curves = json.value("curves", Json::array());
  // The loop below tests for a list again, so a wrong value is reported once and then skipped.
  if (!curves.is_array()) r.Error("/curves", "\"curves\" must be a list");
  for (std::size_t i = 0; curves.is_array() && i < curves.size(); ++i)
    ReadCurve(r, curves[i], "/curves/" + std::to_string(i), rule, clip);
  const Json events = json.value("events", Json::array());
  if (!events.is_array()) r.Error("/events", "\"events\" must be a list");
  for (std::size_t i = 0; events.is_array() && i < events.size(); ++i)
    ReadEvent(r, events[i], "/events/" + std::to_string(i), clip);
  // Read after the curves and events, so a length stated in the text has the last word.
  if (json.contains("length")) {
    if (json["length"].is_number() && json["length"].get<float>() >= 0)
      clip.length = json["length"].get<float>();
    else
      r.Error("/length", "a length is a number of seconds, not below 0");
  }
  return true;
}

namespace Animation {

void AddClipLoader() {
  Resources::AddLoader("models", ".clip", [](const AssetRequest& request) -> Value {
    std::string text;
    // An unreadable file is reported and gives an empty value; no clip is created.
    if (FileResult read = ReadFile(request.file, text); !read.ok()) {
      ContentErrors::Report(request.label, "", "cannot be read: " + read.error);
      return Value();
    }
    // Resources takes ownership, so the reference stays usable here after the unique_ptr is gone.
    auto& clip = static_cast<AnimationClip&>(Resources::Adopt(std::make_unique<AnimationClip>()));
    const std::string bare = request.path.substr(0, request.path.rfind('.'));
    // The file's name without folders or extension: "robots/run.clip" gives "run". Without a
    // slash, rfind's npos plus 1 is 0 and the whole text is kept. Set before reading, so a "name"
    // in the JSON replaces it.
    clip.SetName(bare.substr(bare.rfind('/') + 1));
    Value value = Value::From(&clip);
    Resources::Publish(request, value);
    // The result isn't used: the clip is already published, so even with text that isn't an object
    // the loader returns it, named but unfilled.
    ReadClipJson(clip, text, request.label);
    // Called last, once the clip has its curves, events and length.
    clip.OnLoaded();
    return value;
  });
}

}  // namespace Animation

}  // namespace Engine
