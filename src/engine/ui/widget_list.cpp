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
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_screen.h"

namespace Engine::WidgetList {
namespace {

std::string KindOf(const Component& c) {
  if (const Type* t = TypeRegistry::Instance().Find(std::type_index(typeid(c)))) return t->Name();
  return "Component";
}

}  // namespace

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

std::vector<WidgetInfo> OnScreen() {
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
      Rect visible = state.clipped ? CanvasWalk::Intersect(r, state.clip) : r;
      visible = CanvasWalk::Intersect(visible, screen);
      if (visible.width <= 0 || visible.height <= 0) return;
      // A widget is listed once, at its first graphic; a label on its own also counts.
      auto add = [&](Component& c, bool pressable) {
        WidgetInfo w;
        w.component = &c;
        w.path = PathOf(c);
        w.kind = KindOf(c);
        w.rect = r;
        w.pressable = pressable;
        if (auto* s = dynamic_cast<Selectable*>(&c)) w.interactable = s->IsInteractable();
        if (auto* f = dynamic_cast<InputField*>(&c)) w.hasText = true, w.text = f->text();
        out.push_back(std::move(w));
      };
      if (std::find(seen.begin(), seen.end(), &o) == seen.end()) {
        seen.push_back(&o);
        for (Selectable* s : o.GetComponents<Selectable>()) {
          if (s->IsActiveAndEnabled()) add(*s, true);
        }
        for (ScrollRect* s : o.GetComponents<ScrollRect>()) {
          if (s->IsActiveAndEnabled()) add(*s, false);
        }
      }
      if (auto* label = dynamic_cast<Label*>(&g)) {
        WidgetInfo w;
        w.component = label;
        w.path = PathOf(*label);
        w.kind = KindOf(*label);
        w.rect = r;
        w.hasText = true;
        w.text = label->text();
        w.clipped =
            label->IsClipped() ||
            (state.clipped && (visible.width < r.width - 1 || visible.height < r.height - 1));
        w.missingGlyphs = label->MissingGlyphs();
        out.push_back(std::move(w));
      }
    });
  }
  return out;
}

}  // namespace Engine::WidgetList
