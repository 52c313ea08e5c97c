#pragma once
// Turns the scenes into frames: at the end of each frame it takes the enabled cameras, renderers
// and lights from their live lists, builds a Frame (cameras by depth, each with its culling
// mask; the scene's lighting; every draw) and renders it through the Renderer on the current
// device, keeping the last statistics. It also renders once on request into an offscreen target
// for screenshots, whether or not the loop draws every frame.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/vector.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_2d.h"

namespace Engine {

class CameraComponent;
class RenderDevice;
class Renderer;

namespace RenderSystem {

// Adds the end-of-frame hook (once; calling again does nothing).
void Install();
// Removes the hook, forgets the device, the statistics, the contributors and every live list
// and static batch, and resets the sorting layers and the shared default materials. For tests.
void Reset();

// The device to draw with; null goes back to a device that draws nothing (headless).
void SetDevice(RenderDevice* device);
RenderDevice& Device();
Renderer& GetRenderer();
// The screen's size in pixels: the device's window size, which the platform reports.
Vector2Int ScreenSize();

// Whether the end-of-frame hook draws; off, frames are still built on request.
void SetDrawEveryFrame(bool on);
bool DrawEveryFrame();

// Others that add to each frame (the interface adds its camera and draws) run after the scene
// is collected, in the order added.
using Contributor = std::function<void(Frame& frame)>;
std::uint64_t AddContributor(Contributor contributor);
void RemoveContributor(std::uint64_t id);

// The frame as it stands now.
Frame BuildFrame();
// Builds and renders a frame now.
void RenderFrame();
// Builds the frame and renders it only when it would look different from the last one rendered
// to the screen (the screen's size included); true when it drew. The statistics stay those of
// the frame that is on screen.
bool RenderFrameIfChanged();
// One camera alone, into its target.
void RenderCamera(CameraComponent& camera);
const RenderStats& LastStats();

// Renders the current frame into a width x height target and returns its pixels, or PNG bytes.
Texture2D Capture(int width, int height);
std::vector<std::uint8_t> CapturePng(int width, int height);

}  // namespace RenderSystem
}  // namespace Engine
