#pragma once
// A digest of everything a frame would put on screen: the cameras, the lighting and each draw
// with its mesh's version and its material's values. Two frames with the same digest look the
// same, so a loop can leave the screen as it is instead of drawing it again.

#include <cstdint>
#include <optional>

#include "engine/render/draw_list.h"

namespace Engine {

// Empty when the frame cannot be judged by its values: a camera with an image hook draws
// through code whose state is not in the frame.
std::optional<std::uint64_t> FrameSignature(const Frame& frame);

}  // namespace Engine
