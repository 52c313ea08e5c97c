/*
 * Fits a root canvas to the screen and lists the canvases that draw as layers of their own.
 * Enabling a canvas adds it to a shared list and lays it out once; a later change of screen size
 * or settings takes effect at the next UpdateRoot. That call turns the screen size into a scale,
 * the scale into a rectangle in canvas units, and keeps the scale for ScaleFactor to report.
 * DrawOrder filters and sorts the shared list anew at each call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sorting_layers.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/hierarchy_order.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"

namespace Engine {
namespace {
// The pointers own nothing: OnEnable adds a canvas and OnDisable takes it out again.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> list;
  return list;
}
}  // namespace

RectTransform& Canvas::Rect() const { return Owner().GetOrAddComponent<RectTransform>(); }

void Canvas::OnLoaded() { (void)Rect(); }
void Canvas::OnEnable() {
  EnabledCanvases().push_back(this);
  UpdateRoot();
}
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

bool Canvas::IsRootCanvas() const {
  Transform* parent = GetTransform().parent();
  return !parent || !parent->Owner().GetComponentInParent<Canvas>(true);
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (Transform* t = GetTransform().parent(); t; t = t->parent()) {
    if (auto* c = t->Owner().GetComponent<Canvas>()) root = c;
  }
  return *root;
}

void Canvas::UpdateRoot() {
  if (!IsRootCanvas() || renderMode == RenderMode::World) {
    // A nested canvas copies the scale its root last applied, so the root has to be updated first
    // to pass on a new one. A world canvas that is its own root copies from itself and keeps what
    // it has.
    appliedScale_ = RootCanvas().appliedScale_;
    return;
  }
  Vector2Int screen = UiScreen::Size();
  // A screen side of zero counts as one pixel, since a scale of zero would upset log2 and the
  // divisions by scale below.
  float w = float(std::max(screen.x, 1)), h = float(std::max(screen.y, 1));
  float scale = scaleFactor;
  if (scaleMode == ScaleMode::Reference) {
    // On a 1080 x 2400 screen with a 1080 x 1920 reference, sx is 1 and sy is 1.25: Expand takes 1
    // and Shrink 1.25.
    float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
    switch (fitMode) {
      case FitMode::Expand:
        scale = std::min(sx, sy);
        break;
      case FitMode::Shrink:
        scale = std::max(sx, sy);
        break;
      case FitMode::MatchWidthOrHeight: {
        // Blended in log space, so that halfway between two scales is their geometric mean.
        float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Scales of 0.5 and 2 give 1 at m = 0.5, where a plain average would give 1.25.
        scale = std::exp2(std::log2(sx) * (1.0f - m) + std::log2(sy) * m);
        break;
      }
    }
  }
  appliedScale_ = scale;
  float width = w;
  // Only the rectangle narrows; the scale still comes from the full width and the centre stays
  // mid-screen. At 1920 x 1080 with maxAspect 0.75 the width drops to 810 pixels, which at the
  // Expand scale of 0.5625 is 1440 units.
  if (maxAspect > 0 && width > h * maxAspect) width = h * maxAspect;
  // Set only what changed: each change lays out the whole tree below again.
  Transform& t = GetTransform();
  if (!(t.localScale() == Vector3(scale, scale, 1))) t.SetLocalScale(Vector3(scale, scale, 1));
  if (!(t.localRotation() == Quaternion::identity)) t.SetLocalRotation(Quaternion::identity);
  RectTransform& r = Rect();
  Vector2 size(width / scale, h / scale), centre(w * 0.5f, h * 0.5f);
  if (r.anchorMin() != Vector2::zero) r.SetAnchorMin(Vector2::zero);
  if (r.anchorMax() != Vector2::zero) r.SetAnchorMax(Vector2::zero);
  if (r.pivot() != Vector2(0.5f, 0.5f)) r.SetPivot(Vector2(0.5f, 0.5f));
  if (r.sizeDelta() != size) r.SetSizeDelta(size);
  if (r.anchoredPosition() != centre) r.SetAnchoredPosition(centre);
}

std::vector<Canvas*> Canvas::DrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : EnabledCanvases()) {
    if (c->Alive() && c->IsActiveAndEnabled() && c->DrawsApart()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
    const int layerA = SortingLayers::OrderOf(a->sortingLayerID);
    const int layerB = SortingLayers::OrderOf(b->sortingLayerID);
    if (layerA != layerB) return layerA < layerB;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return HierarchyOrder::Before(a->Owner(), b->Owner());
  });
  return roots;
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<Component>()
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingLayerID", &Canvas::sortingLayerID)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("scaleMode", &Canvas::scaleMode)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("fitMode", &Canvas::fitMode)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("maxAspect", &Canvas::maxAspect)
      .Field("planeDistance", &Canvas::planeDistance)
      .Method("UpdateRoot", &Canvas::UpdateRoot);
}

}  // namespace Engine
