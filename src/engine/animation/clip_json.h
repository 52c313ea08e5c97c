#pragma once
// Clips as hand-written JSON text:
//   {"name": "Walk", "wrapMode": "Loop", "frameRate": 30, "length": 1,
//    "curves": [
//      {"path": "Body/ArmL", "property": "localEulerAngles.x", "keys": [[0, -30], [0.5, 30], [1,
//      -30]]},
//      {"path": "Body", "property": "localPosition", "keys": [[0, 0, 0.3, 0], [0.5, 0, 0.32, 0]]},
//      {"path": "Face", "type": "Engine.SpriteRenderer", "property": "color.a",
//       "tangents": "linear", "keys": [[0, 1], {"time": 1, "value": 0, "in": -1, "out": 0}]}]}
// A key is [time, value], [time, value, inTangent, outTangent] or an object with those names.
// A property without a component (localPosition, localScale, localEulerAngles, localRotation)
// takes vector keys [time, x, y, z] (w too for localRotation) and makes one curve a component.
// "events": [{"time": 0.3, "functionName": "Pour", "stringParameter": "tea"}] lists the clip's
// calls (see AnimationEvent). Keys given without tangents get them by "tangents" (the curve's, else
// the clip's): "smooth" (the default), "linear", "flat" or "step". Length defaults to the last
// key's time.

#include <string_view>

namespace Engine {

class AnimationClip;

// Fills the clip from the text. Each problem is an error line naming `label` and the JSON path,
// and the rest still loads; false when the text is not a JSON object at all.
bool ReadClipJson(AnimationClip& clip, std::string_view text, std::string_view label);

namespace Animation {
// Lets the asset store read clips: files "*.clip" under content/models/, written as above, named
// by their path without the extension ("models/customer/walk").
void AddClipLoader();
}  // namespace Animation

}  // namespace Engine
