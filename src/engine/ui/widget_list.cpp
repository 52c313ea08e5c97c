/*
 * Lists the widgets on the interface by visiting the graphics of each canvas and looking at the
 * components beside them. OnScreen and FadedOut both bring the layout up to date first, then keep
 * graphics whose rectangle still has area after masks and the screen's edge have cut it. They
 * divide the graphics by alpha at 0.01, so one visit never counts for both. A list of objects
 * already seen keeps an object with several graphics from being reported again, and the component
 * pointers in the results are not owned.
 */
#include "engine/ui/widget_list.h"

#include <algorithm>
#include <typeindex>

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_screen.h"

namespace Engine::WidgetList {
namespace {

// typeid on a reference yields the object's real class, so a subclass is looked up under its own
// type. A class that the registry does not know is reported as "Component".
std::string KindOf(const Component& c) {
  if (const Type* t = TypeRegistry::Instance().Find(std::type_index(typeid(c)))) return t->Name();
  return "Component";
}

// True when the object is the viewport of a scroll view on it or above it.
bool IsScrollViewport(const SceneObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->parent()) {
    for (ScrollRect* s : t->Owner().GetComponents<ScrollRect>()) {
      if (!s->IsActiveAndEnabled()) continue;
      // A scroll view with no viewport set counts its own rectangle as the viewport.
      const RectTransform* view =
          s->viewport ? s->viewport.Get() : s->Owner().GetComponent<RectTransform>();
      if (view && &view->Owner() == &object) return true;
    }
  }
  return false;
}

// The part of the rectangle left by the masks of the scroll viewports above the graphic.
Rect InScrollViewports(const Graphic& g, Rect r) {
  // Starts at the parent, so a mask on the graphic's own object does not cut it here.
  for (const Transform* t = g.GetTransform().parent(); t; t = t->parent()) {
    if (!IsScrollViewport(t->Owner())) continue;
    for (Clipper* c : t->Owner().GetComponents<Clipper>())
      if (c->Enabled()) r = CanvasWalk::Intersect(r, c->ClipRect());
  }
  return r;
}

// Smaller than the other by more than the layout's rounding.
bool Cut(const Rect& part, const Rect& whole) {
  // Against a width of 100, 99.5 does not count as cut but 98 does.
  return part.width < whole.width - 1 || part.height < whole.height - 1;
}

}  // namespace

// Names are collected from the object upwards and joined in reverse, so a button under Panel under
// Root gives "Root/Panel/Button".
std::string PathOf(const Component& component) {
  std::vector<std::string> names;
  for (const Transform* t = &component.GetTransform(); t; t = t->parent())
    names.push_back(t->Owner().Name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += *it;
  }
  return path;
}

std::vector<WidgetInfo> OnScreen(bool measureText) {
  UiLayout::UpdateAll();
  Vector2Int size = UiScreen::Size();
  Rect screen(0, 0, float(size.x), float(size.y));
  std::vector<WidgetInfo> out;
  std::vector<const SceneObject*> seen;
  for (Canvas* canvas : Canvas::DrawOrder()) {
    CanvasWalk::Visit(*canvas, [&](Graphic& g, const WalkState& state) {
      if (state.alpha <= 0.01f) return;
      SceneObject& o = g.Owner();
      Rect r = g.rectTransform().ScreenRect();
      Rect masked = state.clipped ? CanvasWalk::Intersect(r, state.clip) : r;
      Rect visible = CanvasWalk::Intersect(masked, screen);
      if (visible.width <= 0 || visible.height <= 0) return;
      // Kept apart from visible, which every mask cuts. For a label 300 pixels tall, well inside
      // the screen, a viewport showing 120 leaves both at 120 and nothing counts as cut; a further
      // mask that leaves 80 makes visible the smaller.
      const Rect shown = state.clipped ? InScrollViewports(g, r) : r;
      // A widget is listed once, at its first graphic; a label on its own also counts.
      auto add = [&](Component& c, bool pressable) {
        WidgetInfo w;
        w.component = &c;
        w.path = PathOf(c);
        w.kind = KindOf(c);
        w.rect = r;
        w.shown = shown;
        w.pressable = pressable;
        if (auto* s = dynamic_cast<Selectable*>(&c)) w.interactable = s->IsInteractable();
        // The comma keeps both assignments under the if.
        if (auto* f = dynamic_cast<InputField*>(&c)) w.hasText = true, w.text = f->text();
        out.push_back(std::move(w));
      };
      // Reached only by graphics that passed the visibility test, so an object whose first graphic
      // is out of sight can still be listed through a later one.
      if (std::find(seen.begin(), seen.end(), &o) == seen.end()) {
        seen.push_back(&o);
        for (Selectable* s : o.GetComponents<Selectable>()) {
          if (s->IsActiveAndEnabled()) add(*s, true);
        }
        for (ScrollRect* s : o.GetComponents<ScrollRect>()) {
          if (s->IsActiveAndEnabled()) add(*s, false);
        }
      }
      // Outside the seen check on purpose of the listing: a label on a button's own object gets an
      // entry besides the button's.
      if (auto* label = dynamic_cast<Label*>(&g)) {
        WidgetInfo w;
        w.component = label;
        w.path = PathOf(*label);
        w.kind = KindOf(*label);
        w.rect = r;
        w.shown = shown;
        w.hasText = true;
        w.text = label->text();
        if (measureText) {
          // A mask that is not a scroll viewport cuts the text where the player cannot scroll it
          // into sight.
          w.clipped = label->IsClipped() || (state.clipped && Cut(visible, shown));
          w.missingGlyphs = label->MissingGlyphs();
        }
        out.push_back(std::move(w));
      }
    });
  }
  return out;
}

std::vector<WidgetInfo> FadedOut() {
  UiLayout::UpdateAll();
  const Vector2Int size = UiScreen::Size();
  const Rect screen(0, 0, float(size.x), float(size.y));
  std::vector<WidgetInfo> out;
  std::vector<const SceneObject*> seen;
  for (Canvas* canvas : Canvas::DrawOrder()) {
    CanvasWalk::Visit(*canvas, [&](Graphic& g, const WalkState& state) {
      // The opposite of OnScreen's alpha test. The group must also be interactable and block
      // raycasts, as otherwise its buttons would not take a tap.
      if (state.alpha > 0.01f || !state.interactable || !state.blocksRaycasts) return;
      SceneObject& o = g.Owner();
      const Rect r = g.rectTransform().ScreenRect();
      const Rect masked = state.clipped ? CanvasWalk::Intersect(r, state.clip) : r;
      const Rect visible = CanvasWalk::Intersect(masked, screen);
      if (visible.width <= 0 || visible.height <= 0) return;
      if (std::find(seen.begin(), seen.end(), &o) != seen.end()) return;
      seen.push_back(&o);
      for (Selectable* s : o.GetComponents<Selectable>()) {
        // Stricter than OnScreen, which lists selectables that cannot be pressed and marks them
        // so.
        if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        WidgetInfo w;
        w.component = s;
        w.path = PathOf(*s);
        w.kind = KindOf(*s);
        w.rect = r;
        w.shown = state.clipped ? InScrollViewports(g, r) : r;
        w.pressable = true;
        w.interactable = true;
        out.push_back(std::move(w));
      }
    });
  }
  return out;
}

}  // namespace Engine::WidgetList
