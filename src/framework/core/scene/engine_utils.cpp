/*
 * Gathers stateless helpers: a nearest-hit search over chosen colliders, a builder that cuts a
 * flat number list into curve keys, and thin forwards to input and the log. Only the first two
 * hold logic of their own.
 */
#include "framework/core/scene/engine_utils.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace Lumora {

namespace PhysicsUtils {

bool RaycastShortest(const Engine::Ray& ray, Engine::RaycastHit& hit,
                     std::span<Engine::Collider* const> colliders, float maxDist) {
  bool found = false;
  Engine::RaycastHit best;
  // Null entries are skipped. With hits at distances 5, 3 and 3, the second is kept, since the
  // third is not strictly nearer.
  for (Engine::Collider* collider : colliders) {
    Engine::RaycastHit candidate;
    if (collider && collider->Raycast(ray, candidate, maxDist) &&
        (!found || candidate.distance < best.distance)) {
      best = candidate;
      found = true;
    }
  }
  hit = found ? best : Engine::RaycastHit{};
  return found;
}

bool RaycastShortest(const Engine::Ray& ray, Engine::RaycastHit& hit, float maxDist,
                     std::initializer_list<Engine::Collider*> colliders) {
  // The list's backing array outlives this call, so the span may point into it.
  return RaycastShortest(
      ray, hit, std::span<Engine::Collider* const>(colliders.begin(), colliders.size()), maxDist);
}

}  // namespace PhysicsUtils

namespace AnimUtils {

Engine::AnimationCurve MakeCurve(MakeCurveMode mode, std::span<const float> numbers) {
  // The mode's value is the step of the loop below, so unknown modes are refused first; a step of
  // 0 would never end. With WithTangents and 10 numbers, keys start at 0 and 4, and the last two
  // numbers are left over.
  const std::size_t n = static_cast<std::size_t>(mode);
  if (mode != MakeCurveMode::Simple && mode != MakeCurveMode::WithTangents &&
      mode != MakeCurveMode::WithWeights)
    throw std::invalid_argument("MakeCurve: unknown mode");
  std::vector<Engine::Keyframe> keys;
  for (std::size_t i = 0; i + n <= numbers.size(); i += n) {
    const float* k = numbers.data() + i;
    if (mode == MakeCurveMode::Simple)
      keys.emplace_back(k[0], k[1]);
    else if (mode == MakeCurveMode::WithTangents)
      keys.emplace_back(k[0], k[1], k[2], k[3]);
    else
      keys.emplace_back(k[0], k[1], k[2], k[3], k[4], k[5]);
  }
  return Engine::AnimationCurve(std::move(keys));
}

}  // namespace AnimUtils

namespace InputUtils {
bool IsPressing() { return Engine::Input::IsPressing(); }
bool GetKey(Engine::Key key) { return Engine::Input::GetKey(key); }
bool GetKeyDown(Engine::Key key) { return Engine::Input::GetKeyDown(key); }
bool GetKeyUp(Engine::Key key) { return Engine::Input::GetKeyUp(key); }
}  // namespace InputUtils

namespace ClipboardUtils {
void CopyImage(const Engine::Texture*) { Engine::Log::Info("Only works in Editor"); }
}  // namespace ClipboardUtils

}  // namespace Lumora
