#pragma once
// Small helpers over engine facilities for hosts and tools: the nearest ray hit among chosen
// colliders, a curve from a flat list of numbers, pointer and key questions, and the clipboard.

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/ray.h"
#include "engine/physics/collider.h"
#include "engine/platform/key.h"

namespace Engine {
class Texture;
}

namespace Lumora {

namespace PhysicsUtils {
// Each collider alone, in order; a later hit wins only when strictly nearer. Without a hit the
// record is cleared and the result is false.
bool RaycastShortest(const Engine::Ray& ray, Engine::RaycastHit& hit,
                     std::span<Engine::Collider* const> colliders, float maxDist);
bool RaycastShortest(const Engine::Ray& ray, Engine::RaycastHit& hit, float maxDist,
                     std::initializer_list<Engine::Collider*> colliders);
}  // namespace PhysicsUtils

namespace AnimUtils {
// Also the count of numbers that make one key.
enum class MakeCurveMode : int { Simple = 2, WithTangents = 4, WithWeights = 6 };
// A shorter tail than one key is ignored. Another mode throws std::invalid_argument.
Engine::AnimationCurve MakeCurve(MakeCurveMode mode, std::span<const float> numbers);
}  // namespace AnimUtils

namespace InputUtils {
// While the first mouse button is held or a finger is on the screen.
bool IsPressing();
bool GetKey(Engine::Key key);
bool GetKeyDown(Engine::Key key);
bool GetKeyUp(Engine::Key key);
}  // namespace InputUtils

namespace ClipboardUtils {
// Copying pictures is a tool feature; the game only says so in the log.
void CopyImage(const Engine::Texture* texture);
}  // namespace ClipboardUtils

}  // namespace Lumora
