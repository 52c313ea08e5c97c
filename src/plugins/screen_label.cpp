/*
 * Builds a small canvas and label tree on demand, then updates that same label on later calls.
 * Show creates the objects only while label_ refers to nothing, and reapplies place, style and
 * text every time, so a caller can move or restyle the line by calling it again. Text reads back
 * from the same reference.
 */
#include "plugins/screen_label.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Tarnel {

using namespace Engine;

void ScreenLabel::Show(Component& host, const std::string& text, Rect place,
                       const ScreenTextStyle& style) {
  if (!label_) {
    SceneObject& root = SceneObject::Create("ScreenLabel");
    root.GetTransform().SetParent(&host.GetTransform(), false);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::Fixed;  // pixels, as the rectangle is given
    canvas.maxAspect = 0;
    canvas.sortingOrder = 32000;
    canvas.UpdateRoot();
    SceneObject& line = SceneObject::Create("Text");
    line.GetTransform().SetParent(&root.GetTransform(), false);
    RectTransform& r = line.AddComponent<RectTransform>();
    // Anchors and pivot share the top-left corner, so the anchored position is the distance
    // between the canvas's corner and the label's own.
    r.SetAnchorMin(Vector2(0, 1));
    r.SetAnchorMax(Vector2(0, 1));
    r.SetPivot(Vector2(0, 1));
    label_ = &line.AddComponent<Label>();
  }
  RectTransform& r = *label_->Owner().GetComponent<RectTransform>();
  // The rectangle's y grows downward and the canvas's upward: a y of 30 becomes -30, which is 30
  // pixels below the top edge.
  r.SetAnchoredPosition(Vector2(place.x, -place.y));
  r.SetSizeDelta(Vector2(place.width, place.height));
  label_->bestFit = false;
  label_->fontSize = style.fontSize;
  label_->fontStyle = style.bold ? FontStyle::Bold : FontStyle::Normal;
  label_->alignment = BoxAlignment::TopLeft;
  label_->horizontalOverflow = LabelWrap::Overflow;
  label_->color = style.color;
  label_->SetText(text);
}

std::string ScreenLabel::Text() const { return label_ ? label_->text() : std::string(); }

}  // namespace Tarnel
