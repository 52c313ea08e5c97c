/*
 * Startup draws a list of random offsets, and Value moves through it in straight lines as the
 * eased share grows, adding the result to the start value.
 */
#pragma once
// A shake: jolts of a value about its start in random directions, smaller one after another,
// ending exactly at the start.

#include <vector>

#include "engine/base/random.h"
#include "engine/base/vector.h"
#include "engine/tween/tweener.h"

namespace Engine::detail {

class ShakeTweener : public Tweener<Vector3> {
 public:
  ShakeTweener(TweenManager* owner, Getter get, Setter set, Vector3 strengthPerAxis, int jolts)
      : Tweener(owner, std::move(get), std::move(set), Vector3{}),
        strength(strengthPerAxis),
        vibrato(jolts < 1 ? 1 : jolts) {}

  Vector3 strength;
  int vibrato;

 protected:
  void Startup() override {
    Tweener::Startup();
    offsets_.assign(1, Vector3{});
    for (int i = 1; i < vibrato; ++i) {
      // With a vibrato of 4 the three jolts get fades of 1, 0.75 and 0.5; a vibrato of 1 leaves
      // just the two zero ends and no movement.
      const float fade = 1 - static_cast<float>(i - 1) / static_cast<float>(vibrato);
      Vector3 d;
      Random::onUnitSphere(d.x, d.y, d.z);
      offsets_.push_back(Vector3::Scale(d, strength) * fade);
    }
    offsets_.push_back(Vector3{});
  }

  Vector3 Value(float eased) const override {
    // Cuts off overshooting eases, which also keeps offsets_[i + 1] within the list.
    if (eased <= 0 || eased >= 1 || offsets_.size() < 2) return start;
    // With five offsets an eased share of 0.625 gives 2.5, halfway between offsets 2 and 3.
    const float at = eased * static_cast<float>(offsets_.size() - 1);
    const auto i = static_cast<std::size_t>(at);
    const float f = at - static_cast<float>(i);
    return start + offsets_[i] + (offsets_[i + 1] - offsets_[i]) * f;
  }

 private:
  std::vector<Vector3> offsets_;
};

}  // namespace Engine::detail
