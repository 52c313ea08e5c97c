#pragma once
// The interfaces that components implement to take pointer, drag, scroll, selection and typing
// notices from the event system. An object takes a notice when one of its components implements
// the interface; the event system looks for the nearest such object upward from the hit.

#include <string_view>

#include "engine/platform/key.h"

namespace Engine {

struct PointerData;

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerData& eventData) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerData& eventData) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerData& eventData) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerData& eventData) = 0;
};
// A click is a release over the same object that took the press.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerData& eventData) = 0;
};
// Called at the press on the object that would take a drag, before any movement.
class PreDragHandler {
 public:
  virtual ~PreDragHandler() = default;
  virtual void OnPreDrag(PointerData& eventData) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerData& eventData) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerData& eventData) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerData& eventData) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerData& eventData) = 0;
};
// The selected object (an input field being edited) hears about selection and typing.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  // Typed text, UTF-8.
  virtual void OnTextInput(std::string_view text) = 0;
  // A key press (repeats included), for editing keys such as Backspace and Enter.
  virtual void OnKeyInput(Key key) = 0;
};

}  // namespace Engine
