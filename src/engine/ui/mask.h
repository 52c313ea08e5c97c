#pragma once
// Masks clip everything below them to their rectangle: RectMask always; Mask too, standing in
// for a sprite-shaped mask by its rectangle, and it may hide its own graphic.

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Clipper : public Component {
 public:
  // The rectangle that children are clipped to, in screen pixels.
  virtual Rect ClipRect() const;
};

class RectMask : public Clipper {
 public:
  // Left, bottom, right, top, in canvas units: positive values shrink the clip area.
  Vector4 padding;
  Rect ClipRect() const override;
  static void Describe(TypeBuilder<RectMask>& type);
};

class Mask : public Clipper {
 public:
  // False draws only the children, cut to the mask's shape.
  bool showGraphic = true;
  static void Describe(TypeBuilder<Mask>& type);
};

}  // namespace Engine
