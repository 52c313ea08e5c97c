/*
 * Splits a feature mask into its single flags in the order of Features; bits outside that table
 * are skipped, and -1 yields every flag in it.
 */
#include "framework/util/canvas_group_feature.h"

namespace Lumora::CanvasGroupFeatureExt {

namespace {
Engine::Generator<CanvasGroupFeature> SetFeatures(int v) {
  for (CanvasGroupFeature f : Features) {
    if ((v & int(f)) != 0) co_yield f;
  }
}
}  // namespace

Engine::LazySequence<CanvasGroupFeature> Separate(CanvasGroupFeature v) {
  return Engine::LazySequence<CanvasGroupFeature>([v] { return SetFeatures(int(v)); });
}

}  // namespace Lumora::CanvasGroupFeatureExt
