#pragma once
// The base of every widget that the player presses: it tracks hover and press, and shows its
// state (normal, highlighted, pressed, disabled) by tinting its target graphic, swapping its
// sprite, or sinking it a little while pressed, as the chunky buttons do. Subclasses override the
// pointer calls and call these first.

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder;
class Graphic;
class RectTransform;
struct Sprite;

struct StateColors {
  Color normalColor = Color::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
  static void Describe(TypeBuilder<StateColors>& type);
};

struct StateSprites {
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
  static void Describe(TypeBuilder<StateSprites>& type);
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Sink };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  StateColors colors;
  StateSprites stateSprites;
  // The graphic that shows the state; the one on the same object when not set.
  Ref<Graphic> targetGraphic;
  // What sinks while pressed. When not set, the selectable's children sink (the face of a
  // chunky button over its lip, so the hit area and a layout's placement stay put), or the
  // selectable itself when it has none.
  Ref<RectTransform> sinkTarget;
  Vector2 sinkOffset{0, -10};
  float sinkScale = 0.97f;
  // A sinking button also tints, unless this is off.
  bool sinkTints = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Its own flag and every canvas group above it allow presses.
  virtual bool IsInteractable() const;
  bool IsActive() const { return IsActiveAndEnabled(); }
  SelectionState currentSelectionState() const;
  bool IsPressed() const { return isPointerDown_ && isPointerInside_; }

  void OnPointerDown(PointerData& eventData) override;
  void OnPointerUp(PointerData& eventData) override;
  void OnPointerEnter(PointerData& eventData) override;
  void OnPointerExit(PointerData& eventData) override;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;
  // A canvas group above may allow or block presses at any time; the look follows it here.
  void OnLateUpdate() override;

  static void Describe(TypeBuilder<Selectable>& type);

  // Shows the state again, after something above changed whether it may be pressed.
  void RefreshState() { EvaluateAndTransition(); }

 protected:
  // Shows the state; called whenever it may have changed.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition();

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;

 private:
  void Sink(bool down);

  struct Sunk {
    Ref<RectTransform> rect;
    Vector2 position;
    Vector3 scale;
  };
  bool interactable_ = true;
  bool shownInteractable_ = true;  // as the last transition showed it
  bool sunk_ = false;
  std::vector<Sunk> sunkRects_;
  std::shared_ptr<Sprite> restSprite_;
  bool swapped_ = false;
};

}  // namespace Engine
