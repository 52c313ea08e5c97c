#pragma once
// The settings of a UI group (alpha, interactivity, ray-cast blocking, ignoring parent groups) as
// flags, read and written through one number each. A group is any type with the fields alpha,
// interactable, blocksRaycasts and ignoreParentGroups, as the engine's CanvasGroup has; a null
// group reads -1 and takes no writes.

#include "engine/base/lazy_sequence.h"

namespace Lumora {

enum class CanvasGroupFeature : int {
  Alpha = 1,
  Interactable = 2,
  BlockRaycasts = 4,
  IgnoreParentGroups = 8,
};
constexpr CanvasGroupFeature operator|(CanvasGroupFeature a, CanvasGroupFeature b) {
  return CanvasGroupFeature(int(a) | int(b));
}

namespace CanvasGroupFeatureExt {
inline constexpr CanvasGroupFeature Features[] = {
    CanvasGroupFeature::Alpha, CanvasGroupFeature::Interactable, CanvasGroupFeature::BlockRaycasts,
    CanvasGroupFeature::IgnoreParentGroups};
inline constexpr CanvasGroupFeature AllFeature = CanvasGroupFeature(15);
// Despite its name, IsAll holds for any one feature set (and for -1).
constexpr bool IsAll(CanvasGroupFeature v) { return int(v) == -1 || (int(v) & 15) != 0; }
constexpr bool Contains(CanvasGroupFeature v, CanvasGroupFeature o) {
  return (int(v) & int(o)) != 0;
}
Engine::LazySequence<CanvasGroupFeature> Separate(CanvasGroupFeature v);

// -1 for a null group or a value that is not one feature; booleans read 1 or 0.
template <class G>
float GetValue(CanvasGroupFeature e, const G* g) {
  if (!g) return -1.0f;
  switch (e) {
    case CanvasGroupFeature::Alpha:
      return g->alpha;
    case CanvasGroupFeature::Interactable:
      return g->interactable ? 1.0f : 0.0f;
    case CanvasGroupFeature::BlockRaycasts:
      return g->blocksRaycasts ? 1.0f : 0.0f;
    case CanvasGroupFeature::IgnoreParentGroups:
      return g->ignoreParentGroups ? 1.0f : 0.0f;
  }
  return -1.0f;
}

// A boolean feature turns on at the threshold or above.
template <class G>
void SetOne(CanvasGroupFeature e, G& g, float f, float threshold) {
  switch (e) {
    case CanvasGroupFeature::Alpha:
      g.alpha = f;
      break;
    case CanvasGroupFeature::Interactable:
      // Through the group's own setter where it has one, so the widgets below show the change.
      if constexpr (requires { g.SetInteractable(true); })
        g.SetInteractable(f >= threshold);
      else
        g.interactable = f >= threshold;
      break;
    case CanvasGroupFeature::BlockRaycasts:
      g.blocksRaycasts = f >= threshold;
      break;
    case CanvasGroupFeature::IgnoreParentGroups:
      g.ignoreParentGroups = f >= threshold;
      break;
  }
}

template <class G>
void SetValue(CanvasGroupFeature e, G* g, float f) {
  if (g) SetOne(e, *g, f, 1.0f);
}

// Every single feature in es.
template <class G>
void SetValues(CanvasGroupFeature es, G* g, float f, float boolFeatureThreshold = 1.0f) {
  if (!g) return;
  for (CanvasGroupFeature e : Separate(es)) SetOne(e, *g, f, boolFeatureThreshold);
}
}  // namespace CanvasGroupFeatureExt

}  // namespace Lumora
