#pragma once
// What a layout asks of an element: its smallest, preferred and flexible size along an axis.
// Images, labels, layout groups and layout elements answer; the one with the highest priority
// that gives a value (not negative) wins.

namespace Engine {

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  // axis 0 is horizontal, 1 vertical; a negative answer means "no opinion".
  virtual float MinSize(int axis) {
    (void)axis;
    return -1.0f;
  }
  virtual float PreferredSize(int axis) {
    (void)axis;
    return -1.0f;
  }
  virtual float FlexibleSize(int axis) {
    (void)axis;
    return -1.0f;
  }
  virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
