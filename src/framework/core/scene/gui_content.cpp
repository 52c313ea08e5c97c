/*
 * Compares label contents by text and by image pointer, not by pixels, and reads a null content as
 * one with neither part.
 */
#include "framework/core/scene/gui_content.h"

namespace Lumora::ObjectExtensions {

bool EqualContent(const GuiContent* gc1, const GuiContent* gc2) {
  if (!gc1 && !gc2) return true;
  if (!gc1 || !gc2) {
    const GuiContent* other = gc1 ? gc1 : gc2;
    return !other->text && !other->image;
  }
  return gc1->text == gc2->text && gc1->image == gc2->image;
}

bool IsNullOrNone(const GuiContent* gc) {
  static const GuiContent none{std::string(), nullptr};
  return !gc || EqualContent(gc, &none);
}

}  // namespace Lumora::ObjectExtensions
