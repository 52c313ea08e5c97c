#include "tools/playtest/screen.h"

#include "engine/graphics/camera_component.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object_search.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_list.h"
#include "framework/core/popups/popup.h"
#include "sdk/scenes/popup_base.h"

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

}  // namespace

bool SurveyAvailable() { return true; }

ScreenSurvey SurveyScreen() {
  ScreenSurvey survey;
  // An open popup is an active one, the game's or the SDK's; in hierarchy order the one drawn
  // last, the topmost, comes last.
  for (Component* popup : Engine::FindObjectsOfType<Component>()) {
    if (!dynamic_cast<Lumora::PopupManager::Popup*>(popup) &&
        !dynamic_cast<Korvo::PopupBase*>(popup))
      continue;
    if (!popup->IsActiveAndEnabled()) continue;
    const Engine::Type* type =
        Engine::TypeRegistry::Instance().Find(std::type_index(typeid(*popup)));
    survey.popups.push_back(type ? type->Name() : "Popup");
  }
  for (const Engine::WidgetInfo& widget : Engine::WidgetList::OnScreen()) {
    WidgetInfo info{widget.path, widget.kind, widget.rect, {}, {}, {}, {}};
    if (widget.hasText) {
      info.text = widget.text;
      info.clipped = widget.clipped;
      info.missingGlyphs = widget.missingGlyphs;
    }
    if (widget.pressable) info.interactable = widget.interactable;
    survey.widgets.push_back(std::move(info));
  }
  return survey;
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

Engine::Vector2 CentreOnScreen(const Place& place, Engine::Vector2Int screen) {
  const std::string name = place.type ? place.type->Name() : std::string("value");
  Engine::Object* object = place.value.GetObject();
  auto* component = dynamic_cast<Component*>(object);
  auto* owner = component ? &component->Owner() : dynamic_cast<SceneObject*>(object);
  if (!owner) throw AddressError(name + " is not a live widget or collider");
  const bool active = component ? component->IsActiveAndEnabled() : owner->ActiveInHierarchy();
  if (!active) throw AddressError(name + " " + owner->Name() + " is inactive");

  for (const Engine::WidgetInfo& widget : Engine::WidgetList::OnScreen()) {
    if (widget.component != component && &widget.component->Owner() != owner) continue;
    const Engine::Vector2 centre(widget.rect.x + widget.rect.width * 0.5f,
                                 widget.rect.y + widget.rect.height * 0.5f);
    if (!OnScreen(centre, screen)) break;
    return centre;
  }
  // Any other part of the interface (a plain picture, a panel) by its rectangle.
  if (const auto* rect = owner->GetComponent<Engine::RectTransform>()) {
    const Engine::Rect r = rect->ScreenRect();
    const Engine::Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    if (OnScreen(centre, screen)) return centre;
  }
  if (const auto centre = ColliderCentre(*owner); centre && OnScreen(*centre, screen))
    return *centre;
  throw AddressError(name + " " + owner->Name() + " is not on screen");
}

}  // namespace Mirou::Playtest
