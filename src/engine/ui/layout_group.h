#pragma once
// Layout groups place their children in a row, a column or a grid inside their padding, and tell
// a parent layout or a size fitter how large they would like to be.

#include "engine/base/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_source.h"

namespace Engine {

template <class T>
class TypeBuilder;
class RectTransform;

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  static void Describe(TypeBuilder<Padding>& type);
};

class LayoutGroup : public Component, public LayoutSource {
 public:
  Padding padding;
  BoxAlignment childAlignment = BoxAlignment::TopLeft;

  // Sets the children's sizes and positions along one axis (0 horizontal, 1 vertical).
  virtual void SetLayout(int axis) = 0;

  static void Describe(TypeBuilder<LayoutGroup>& type);

 protected:
  RectTransform& Rect() const;
  // Where a block of the given size starts inside the padding, by the child alignment.
  float StartOffset(int axis, float blockSize) const;
  float Alignment(int axis) const;
  // Places a child with its top left anchored: pos from the left or top edge.
  static void Place(RectTransform& child, int axis, float pos, float size);
};

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool expandChildWidth = true, expandChildHeight = true;
  // The group sets its children's sizes (from their layout sizes) rather than keeping them.
  bool controlChildWidth = false, controlChildHeight = false;
  bool reverseArrangement = false;

  void SetLayout(int axis) override;
  float MinSize(int axis) override { return Total(axis, 0); }
  float PreferredSize(int axis) override { return Total(axis, 1); }
  float FlexibleSize(int axis) override { return Total(axis, 2); }

  static void Describe(TypeBuilder<LinearLayoutGroup>& type);

 protected:
  virtual bool Vertical() const = 0;
  void ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                  float& flexible) const;
  float Total(int axis, int which);
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);

 protected:
  bool Vertical() const override { return false; }
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

 protected:
  bool Vertical() const override { return true; }
};

}  // namespace Engine
