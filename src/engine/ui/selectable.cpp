/*
 * Reduces pointer events, enabling and permission to interact to a single state, and shows it. The
 * pointer handlers only record flags and then call EvaluateAndTransition, which derives the state
 * and passes it to the virtual DoStateTransition. OnLateUpdate catches changes of permission that
 * arrive without an event. Sinking and sprite swapping remember the resting look, which has to be
 * saved before it is altered and is put back from that copy.
 */
#include "engine/ui/selectable.h"

#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Selectable::OnLoaded() {
  if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::Effective(Owner()).interactable;
}

// The order of the checks sets the priority: being disabled hides any press or hover. A press
// shows only while the pointer is inside, so sliding off a held button releases its look and
// sliding back presses it again.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
  // An inactive selectable is skipped; OnEnable shows the state afresh when it comes back.
  if (!IsActiveAndEnabled()) return;
  // Recorded before the transition, so OnLateUpdate does not run it again for the same change.
  shownInteractable_ = IsInteractable();
  DoStateTransition(currentSelectionState(), false);
}

void Selectable::OnLateUpdate() {
  if (IsInteractable() != shownInteractable_) EvaluateAndTransition();
}

void Selectable::OnEnable() {
  // The matching release or exit may not have arrived while it was disabled, so no press or hover
  // is carried over.
  isPointerDown_ = isPointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnDisable() {
  isPointerDown_ = isPointerInside_ = false;
  // Calls the transition directly, because EvaluateAndTransition does nothing for an inactive
  // selectable and might choose Disabled. Being instant, it leaves no tint half faded, and it
  // raises whatever was sunk.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnPointerDown(PointerData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  isPointerDown_ = true;
  isPointerInside_ = true;  // a finger is over what it presses
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  isPointerDown_ = false;
  // A lifted finger no longer hovers, so a touch returns to Normal, while a mouse released over
  // the button goes to Highlighted.
  if (eventData.touch) isPointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerData&) {
  isPointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerData&) {
  isPointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::Sink(bool down) {
  // Sinking twice would save the lowered position as the resting one, and the button would creep
  // down with each press.
  if (down == sunk_) return;
  sunk_ = down;
  if (!down) {
    for (const Sunk& s : sunkRects_) {
      // A target may have gone away while the button was held.
      if (!s.rect) continue;
      // Restores the saved values instead of undoing the offset, so no rounding builds up, though
      // a move made by other code during the press is lost.
      s.rect->SetAnchoredPosition(s.position);
      s.rect->GetTransform().SetLocalScale(s.scale);
    }
    sunkRects_.clear();
    return;
  }
  std::vector<RectTransform*> targets;
  if (RectTransform* t = sinkTarget.Get()) {
    targets.push_back(t);
  } else {
    Transform& own = GetTransform();
    for (int i = 0; i < own.childCount(); ++i) {
      // Only direct children with a RectTransform are taken; deeper ones move along with their
      // parents.
      if (auto* r = own.GetChild(i).Owner().GetComponent<RectTransform>()) targets.push_back(r);
    }
    if (targets.empty()) {
      if (auto* r = Owner().GetComponent<RectTransform>()) targets.push_back(r);
    }
  }
  for (RectTransform* r : targets) {
    Transform& t = r->GetTransform();
    // Must come before the two writes below, which start from the saved values. A child resting at
    // (0, 0) with the default settings goes to (0, -10) at 0.97 of its scale.
    sunkRects_.push_back({r, r->anchoredPosition(), t.localScale()});
    r->SetAnchoredPosition(sunkRects_.back().position + sinkOffset);
    t.SetLocalScale(sunkRects_.back().scale * sinkScale);
  }
}

// Tinting and sprite swapping need a graphic, but sinking works without one. With Transition::None
// nothing visible changes.
void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // Taken late too, for a graphic added after the selectable.
  if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
  Graphic* graphic = targetGraphic.Get();
  Color tint = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  bool tints = transition == Transition::ColorTint || (transition == Transition::Sink && sinkTints);
  if (graphic && tints)
    graphic->FadeTint(tint * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true,
                      true);
  // Every state but Pressed raises the button again, including Disabled, so losing permission
  // during a press does not leave it down.
  if (transition == Transition::Sink) Sink(state == SelectionState::Pressed);
  if (transition == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<Image*>(graphic)) {
      // The resting sprite is read only while no state sprite is shown. This picks up a sprite
      // assigned by other code between presses, and never mistakes the pressed sprite for the
      // resting one.
      if (!swapped_) restSprite_ = image->sprite;
      // A state without its own sprite falls back to the resting one.
      std::shared_ptr<Sprite> s = restSprite_;
      if (state == SelectionState::Highlighted && stateSprites.highlightedSprite)
        s = stateSprites.highlightedSprite;
      if (state == SelectionState::Pressed && stateSprites.pressedSprite)
        s = stateSprites.pressedSprite;
      if (state == SelectionState::Disabled && stateSprites.disabledSprite)
        s = stateSprites.disabledSprite;
      image->sprite = s;
      // A state sprite identical to the resting one does not count as swapped, so the next
      // transition reads the image again.
      swapped_ = s != restSprite_;
    }
  }
}

void StateColors::Describe(TypeBuilder<StateColors>& type) {
  type.Field("normalColor", &StateColors::normalColor)
      .Field("highlightedColor", &StateColors::highlightedColor)
      .Field("pressedColor", &StateColors::pressedColor)
      .Field("selectedColor", &StateColors::selectedColor)
      .Field("disabledColor", &StateColors::disabledColor)
      .Field("colorMultiplier", &StateColors::colorMultiplier)
      .Field("fadeDuration", &StateColors::fadeDuration);
}

void StateSprites::Describe(TypeBuilder<StateSprites>& type) {
  type.Field("highlightedSprite", &StateSprites::highlightedSprite)
      .Field("pressedSprite", &StateSprites::pressedSprite)
      .Field("selectedSprite", &StateSprites::selectedSprite)
      .Field("disabledSprite", &StateSprites::disabledSprite);
}

// interactable is a property, so that writing it by name refreshes the look at once. The plain
// fields, such as colors, show their effect at the next transition or RefreshState.
void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Base<Component>()
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("stateSprites", &Selectable::stateSprites)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("sinkTarget", &Selectable::sinkTarget)
      .Field("sinkOffset", &Selectable::sinkOffset)
      .Field("sinkScale", &Selectable::sinkScale)
      .Field("sinkTints", &Selectable::sinkTints)
      .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Method("IsInteractable", &Selectable::IsInteractable);
}

}  // namespace Engine
