#pragma once
// The root of an interface: it sizes its rectangle to the screen at a scale that fits the
// reference layout (1080 x 1920 by default), and orders itself among other canvases. A screen
// wider than maxAspect keeps a portrait play area in the middle.

#include <vector>

#include "engine/base/vector.h"
#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder;
class RectTransform;

class Canvas : public Component {
 public:
  enum class RenderMode { Overlay, Camera, World };
  enum class ScaleMode { Fixed, Reference };
  // Expand fits the whole reference layout on screen; Shrink fills the screen with it;
  // MatchWidthOrHeight blends between fitting the width (0) and the height (1).
  enum class FitMode { MatchWidthOrHeight, Expand, Shrink };

  RenderMode renderMode = RenderMode::Overlay;
  // Canvases that draw apart go by sorting layer first, then by order; a world canvas's draws
  // sort among the scene's by both.
  int sortingLayerID = 0;
  // Higher draws later, on top; equal orders go by hierarchy order.
  int sortingOrder = 0;
  // A canvas inside another one draws apart, by its own sorting order (a popup over the rest).
  bool overrideSorting = false;
  ScaleMode scaleMode = ScaleMode::Reference;
  Vector2 referenceResolution{1080, 1920};
  FitMode fitMode = FitMode::Expand;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // for Fixed
  // Width over height at most; 0 lets the canvas take any width.
  float maxAspect = 0.75f;
  // A camera canvas sits this far in front of its camera; drawn the same as an overlay.
  float planeDistance = 100.0f;

  // Pixels per canvas unit, as last laid out.
  float ScaleFactor() const { return appliedScale_; }
  // Outermost canvas above (or this one).
  Canvas& RootCanvas();
  bool IsRootCanvas() const;
  // A root, or a nested canvas that sorts on its own: it draws and takes hits as one layer.
  bool DrawsApart() const { return IsRootCanvas() || overrideSorting; }
  RectTransform& Rect() const;

  // Sizes and places the root rectangle for the current screen; nested canvases follow their
  // parent's.
  void UpdateRoot();

  // Active canvases that draw apart, in drawing order (sorting order, then hierarchy order).
  static std::vector<Canvas*> DrawOrder();

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Canvas>& type);

 private:
  float appliedScale_ = 1.0f;
};

}  // namespace Engine
