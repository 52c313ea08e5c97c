#pragma once
// The content of an immediate-mode tool label, a text and an image, and the equality tests that
// tool code uses to skip labels with nothing to show.

#include <optional>
#include <string>

namespace Engine {
class Texture;
}

namespace Lumora::ObjectExtensions {

struct GuiContent {
  std::optional<std::string> text;  // none and empty differ, as for the label itself
  const Engine::Texture* image = nullptr;
};

// Two missing contents are equal; a missing one equals one with neither text nor image.
bool EqualContent(const GuiContent* gc1, const GuiContent* gc2);
// Missing, or equal to the empty content (empty text, no image).
bool IsNullOrNone(const GuiContent* gc);

}  // namespace Lumora::ObjectExtensions
