#include "tools/playtest/screen.h"

#include <algorithm>
#include <iterator>

#include "engine/graphics/camera_component.h"
#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/notify.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object_search.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_list.h"
#include "framework/core/popups/popup.h"
#include "framework/core/widgets/holdable_button.h"
#include "sdk/scenes/popup_base.h"
#include "tools/playtest/instances.h"

namespace Mirou::Playtest {

using Engine::Component;
using Engine::SceneObject;

namespace {

bool OnScreen(Engine::Vector2 point, Engine::Vector2Int screen) {
  return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

// The collider's centre as the main camera sees it, when it lies in front of the camera.
std::optional<Engine::Vector2> ColliderCentre(const SceneObject& object) {
  Engine::Vector3 centre;
  if (const auto* collider = object.GetComponent<Engine::Collider>())
    centre = collider->bounds().center;
  else if (const auto* collider2d = object.GetComponent<Engine::Collider2D>())
    centre = collider2d->bounds().center;
  else
    return std::nullopt;
  const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
  if (!camera) return std::nullopt;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(centre);
  if (screen.z <= 0) return std::nullopt;
  return Engine::Vector2(screen.x, screen.y);
}

Engine::Vector2 Centre(const Engine::Rect& rect) {
  return Engine::Vector2(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
}

// A tap at the button's centre reaches its own click handling, and something listens there: the
// topmost hit takes the press, and the click goes to the nearest object upward that handles it.
bool Wired(const Engine::Button& button, const Engine::Rect& rect) {
  const bool listened = !button.onClick.Empty() ||
                        (dynamic_cast<const Lumora::HoldableButton*>(&button) &&
                         !static_cast<const Lumora::HoldableButton&>(button).onHold.Empty());
  if (!listened) return false;
  const Engine::PointerHit top = Engine::EventSystem::Current().RaycastTop(Centre(rect));
  return Engine::Notify::HandlerOf<Engine::PointerClickHandler>(top.object) == &button.Owner();
}

// A graphic of the interface as the canvases draw it, with what the branch above it does.
struct Drawn {
  const Engine::Graphic* graphic;
  Engine::WalkState state;
};

std::vector<Drawn> InDrawingOrder() {
  std::vector<Drawn> drawn;
  for (Engine::Canvas* canvas : Engine::Canvas::DrawOrder())
    Engine::CanvasWalk::Visit(*canvas, [&](Engine::Graphic& g, const Engine::WalkState& state) {
      drawn.push_back({&g, state});
    });
  return drawn;
}

bool Within(const SceneObject& object, const SceneObject& root) {
  for (const Engine::Transform* t = &object.GetTransform(); t; t = t->parent())
    if (&t->Owner() == &root) return true;
  return false;
}

// Drawn at the point so that what lies below neither shows nor takes the tap there. Text leaves
// the rest of its rectangle to be seen; a see-through blocker is a fault to report, not a cover.
bool Hides(const Drawn& drawn, Engine::Vector2 point) {
  constexpr float kOpaque = 0.9f;
  const Engine::Graphic& g = *drawn.graphic;
  if (dynamic_cast<const Engine::Label*>(&g)) return false;
  if (!g.raycastTarget || !drawn.state.blocksRaycasts || drawn.state.hidden) return false;
  if (g.color.a * g.CurrentTint().a * drawn.state.alpha < kOpaque) return false;
  if (drawn.state.clipped && !drawn.state.clip.Contains(point)) return false;
  return g.Raycast(point);
}

// Something of another widget's, drawn after this one, hides the centre of its part in sight.
bool HiddenAtCentre(const Engine::WidgetInfo& widget, const std::vector<Drawn>& drawn) {
  const SceneObject& owner = widget.component->Owner();
  auto at = std::find_if(drawn.begin(), drawn.end(),
                         [&](const Drawn& d) { return &d.graphic->Owner() == &owner; });
  if (at == drawn.end()) return false;
  const Engine::Vector2 centre = Centre(widget.shown);
  return std::any_of(std::next(at), drawn.end(), [&](const Drawn& d) {
    return !Within(d.graphic->Owner(), owner) && Hides(d, centre);
  });
}

// The panel that frames a popup's content: the game's popups keep it as their first child, the
// SDK's name it.
std::optional<Engine::Rect> FrameOf(const Component& popup) {
  const Engine::Transform* panel = nullptr;
  if (const auto* sdkPopup = dynamic_cast<const Korvo::PopupBase*>(&popup))
    panel = sdkPopup->popup.Get();
  else if (popup.GetTransform().childCount() > 0)
    panel = &popup.GetTransform().GetChild(0);
  const auto* rect = panel ? panel->Owner().GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect) return std::nullopt;
  return rect->ScreenRect();
}

}  // namespace

namespace {

struct OpenPopup {
  Component* component;
  std::string name;
};

// An open popup is an active one, the game's or the SDK's; in hierarchy order the one drawn
// last, the topmost, comes last.
std::vector<OpenPopup> OpenPopupComponents() {
  std::vector<OpenPopup> open;
  static TypeAnswers popupTypes;
  for (Component* popup : Engine::FindObjectsOfType<Component>()) {
    if (!popupTypes.Get(typeid(*popup), [popup] {
          return dynamic_cast<Lumora::PopupManager::Popup*>(popup) ||
                 dynamic_cast<Korvo::PopupBase*>(popup);
        }))
      continue;
    const auto* sdkPopup = dynamic_cast<Korvo::PopupBase*>(popup);
    if (!popup->IsActiveAndEnabled()) continue;
    if (sdkPopup && !sdkPopup->IsShown()) continue;  // the SDK keeps its popups on standby
    const Engine::Type* type =
        Engine::TypeRegistry::Instance().Find(std::type_index(typeid(*popup)));
    open.push_back({popup, type ? type->Name() : "Popup"});
  }
  return open;
}

}  // namespace

std::vector<std::string> OpenPopups() {
  std::vector<std::string> names;
  for (const OpenPopup& popup : OpenPopupComponents()) names.push_back(popup.name);
  return names;
}

ScreenSurvey SurveyScreen() {
  ScreenSurvey survey;
  for (const OpenPopup& popup : OpenPopupComponents()) {
    survey.popups.push_back(popup.name);
    if (const auto frame = FrameOf(*popup.component))
      survey.frames.push_back({popup.name, Engine::WidgetList::PathOf(*popup.component), *frame});
  }
  const std::vector<Drawn> drawn = InDrawingOrder();
  for (const Engine::WidgetInfo& widget : Engine::WidgetList::OnScreen()) {
    if (HiddenAtCentre(widget, drawn)) continue;
    WidgetInfo info{widget.path, widget.kind, widget.shown, {}, {}, {}, {}, {}};
    if (widget.hasText) {
      info.text = widget.text;
      info.clipped = widget.clipped;
      info.missingGlyphs = widget.missingGlyphs;
    }
    if (widget.pressable) info.interactable = widget.interactable;
    if (const auto* button = dynamic_cast<const Engine::Button*>(widget.component))
      info.wired = Wired(*button, widget.shown);
    survey.widgets.push_back(std::move(info));
  }
  return survey;
}

std::vector<WidgetInfo> FadedOutButPressable() {
  std::vector<WidgetInfo> pressable;
  const std::vector<Drawn> drawn = InDrawingOrder();
  for (const Engine::WidgetInfo& widget : Engine::WidgetList::FadedOut()) {
    if (HiddenAtCentre(widget, drawn)) continue;
    WidgetInfo info{widget.path, widget.kind, widget.shown, {}, {}, {}, {}, {}};
    info.interactable = true;
    pressable.push_back(std::move(info));
  }
  return pressable;
}

namespace {

// True when the call's target is, or is an object carrying, a component of `type`.
bool TargetIs(const Engine::PersistentCall& call, const Engine::Type& type) {
  Engine::Object* target = call.target.Get();
  if (!target) return false;
  auto is = [&](const Engine::Object& object) {
    const Engine::Type* own =
        Engine::TypeRegistry::Instance().Find(std::type_index(typeid(object)));
    return own && type.IsAssignableFrom(own);
  };
  if (is(*target)) return true;
  if (const auto* object = dynamic_cast<const SceneObject*>(target))
    for (const auto& c : object->Components())
      if (c->Alive() && is(*c)) return true;
  return false;
}

}  // namespace

Engine::Value WiredButton(const Engine::Type& type, const std::string& method) {
  for (Engine::Button* button : Engine::FindObjectsOfType<Engine::Button>()) {
    if (!button->IsActiveAndEnabled()) continue;
    for (const Engine::PersistentCall& call : Engine::WiredEvents::CallsOf(*button))
      if (call.method == method && TargetIs(call, type)) return Engine::Value::From(button);
  }
  throw AddressError("no active button is wired to " + type.Name() + ":" + method);
}

Engine::Vector2 WidgetCentre(std::string_view path, Engine::Vector2Int screen) {
  for (const Engine::WidgetInfo& widget : Engine::WidgetList::OnScreen(false)) {
    if (widget.path != path) continue;
    const Engine::Vector2 centre = Centre(widget.shown);
    if (!OnScreen(centre, screen)) break;
    return centre;
  }
  throw AddressError("no widget on screen at " + std::string(path));
}

Engine::Vector2 CentreOnScreen(const Place& place, Engine::Vector2Int screen) {
  const std::string name = place.type ? place.type->Name() : std::string("value");
  Engine::Object* object = place.value.GetObject();
  auto* component = dynamic_cast<Component*>(object);
  auto* owner = component ? &component->Owner() : dynamic_cast<SceneObject*>(object);
  if (!owner) throw AddressError(name + " is not a live widget or collider");
  const bool active = component ? component->IsActiveAndEnabled() : owner->ActiveInHierarchy();
  if (!active) throw AddressError(name + " " + owner->Name() + " is inactive");

  for (const Engine::WidgetInfo& widget : Engine::WidgetList::OnScreen(false)) {
    if (widget.component != component && &widget.component->Owner() != owner) continue;
    const Engine::Vector2 centre = Centre(widget.shown);
    if (!OnScreen(centre, screen)) break;
    return centre;
  }
  // Any other part of the interface (a plain picture, a panel) by its rectangle.
  if (const auto* rect = owner->GetComponent<Engine::RectTransform>()) {
    const Engine::Rect r = rect->ScreenRect();
    const Engine::Vector2 centre = Centre(r);
    if (OnScreen(centre, screen)) return centre;
  }
  if (const auto centre = ColliderCentre(*owner); centre && OnScreen(*centre, screen))
    return *centre;
  throw AddressError(name + " " + owner->Name() + " is not on screen");
}

}  // namespace Mirou::Playtest
