#pragma once
// The plugin library's two-sprite toggle button: each click flips the state, swaps the image and
// reports the new state. It behaves as the framework's toggle of the same name, whose work it
// reuses, and exists so that content written for the library finds it under its own name.

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/widgets/swap_image_toggle.h"

namespace Tarnel {

class SwapImageToggle : public Lumora::SwapImageToggle {
 public:
  static void Describe(Engine::TypeBuilder<SwapImageToggle>& type);
};

}  // namespace Tarnel
