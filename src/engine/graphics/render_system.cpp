/*
 * Builds a Frame from the live lists and passes it to a Renderer made on demand for the current
 * device. BuildFrame sorts the cameras, collects scene draws, then static batches and queued
 * draws, runs the contributors and adds the immediate-mode interface last. RenderFrame,
 * RenderFrameIfChanged and Capture share that path, while RenderCamera collects for a single
 * camera and leaves out contributors and interface. Device, renderer, statistics and hook sit in
 * one State, which Reset replaces whole.
 */
#include "engine/graphics/render_system.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/immediate_gui.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/queued_draws.h"
#include "engine/graphics/registry.h"
#include "engine/graphics/renderer_component.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/static_batching.h"
#include "engine/render/frame_signature.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/frame_loop.h"

namespace Engine {

namespace GraphicsRegistry {
// The list is created on first use, so joining it does not depend on static initialisation order.
Registry<CameraComponent>& Cameras() {
  static Registry<CameraComponent> r;
  return r;
}
Registry<RendererComponent>& Renderers() {
  static Registry<RendererComponent> r;
  return r;
}
Registry<Light>& Lights() {
  static Registry<Light> r;
  return r;
}
Registry<RenderSettings>& Settings() {
  static Registry<RenderSettings> r;
  return r;
}
}  // namespace GraphicsRegistry

namespace RenderSystem {
namespace {

struct State {
  std::unique_ptr<RenderDevice> nullDevice;
  RenderDevice* device = nullptr;
  std::unique_ptr<Renderer> renderer;
  RenderStats stats;
  bool drawEveryFrame = true;
  FrameLoop::HookId hook = 0;
  std::uint64_t nextContributor = 1;
  std::vector<std::pair<std::uint64_t, Contributor>> contributors;
  std::optional<std::uint64_t> onScreen;  // the digest of the frame last drawn to the screen
  std::size_t lastItems = 0;              // the last frame's draws: the next one is about as long
};

State& S() {
  static State state;
  return state;
}

// The interface is laid out for a tall phone screen; a headless run pretends to have one.
constexpr Vector2Int kHeadlessScreen{1080, 1920};

// Cameras by depth, ties in the order they were enabled.
std::vector<CameraComponent*> SortedCameras() {
  // A copy, so sorting leaves the registry's joining order alone.
  std::vector<CameraComponent*> cameras = GraphicsRegistry::Cameras().Items();
  std::stable_sort(
      cameras.begin(), cameras.end(),
      [](const CameraComponent* a, const CameraComponent* b) { return a->depth < b->depth; });
  return cameras;
}

void Collect(Frame& frame, const std::vector<CameraComponent*>& cameras) {
  frame.lighting = Lights::Collect();
  DrawContext context;
  // Declared outside the if because context keeps a pointer to it through the loop.
  Camera facing;
  if (!cameras.empty()) {
    CameraComponent* main = CameraComponent::Main();
    // Billboards face the main camera or, when there is none, the first in the list. With no
    // cameras at all context.camera stays null, so a Collect override that reads it has to allow
    // for that.
    facing = (main ? main : cameras.front())->ToRenderCamera();
    context.camera = &facing;
  }
  for (RendererComponent* r : GraphicsRegistry::Renderers().Items()) {
    if (r->StaticallyBatched()) continue;
    // A renderer that throws is logged and the rest still draw; items it appended before throwing
    // stay in the frame.
    try {
      r->Collect(context, frame.items);
    } catch (const std::exception& e) {
      Log::Exception(e, r);
    }
  }
  StaticBatching::AppendItems(frame.items);
  QueuedDraws::AppendItems(frame.items);
}

}  // namespace

void Install() {
  StaticBatching::Install();
  DebugLines::Install();
  // Only the frame hook is guarded here; the two installs above run on each call.
  if (S().hook) return;
  S().hook = FrameLoop::AddHook(FramePoint::EndOfFrame, [] {
    // Read at each frame's end, so SetDrawEveryFrame takes effect without installing again.
    if (S().drawEveryFrame) RenderFrame();
  });
}

void Reset() {
  // Must come before the State is replaced below, which forgets the hook's id.
  if (S().hook) FrameLoop::RemoveHook(S().hook);
  StaticBatching::Reset();
  DebugLines::Reset();
  QueuedDraws::Reset();
  ImmediateGui::Reset();
  S() = State();
  GraphicsRegistry::Cameras().Clear();
  GraphicsRegistry::Renderers().Clear();
  GraphicsRegistry::Lights().Clear();
  GraphicsRegistry::Settings().Clear();
  SortingLayers::Reset();
  SpriteRenderer::ResetDefaultMaterials();
}

void SetDevice(RenderDevice* device) {
  S().device = device;
  // The renderer was built on the previous device; dropping it makes GetRenderer build one on the
  // new device.
  S().renderer.reset();
}

RenderDevice& Device() {
  if (S().device) return *S().device;
  if (!S().nullDevice) {
    // Made once and kept, with the headless size set, so ScreenSize has a value without a window.
    S().nullDevice = CreateNullDevice();
    S().nullDevice->SetWindowSize(kHeadlessScreen);
  }
  return *S().nullDevice;
}

Renderer& GetRenderer() {
  if (!S().renderer) S().renderer = std::make_unique<Renderer>(Device());
  return *S().renderer;
}

Vector2Int ScreenSize() { return Device().WindowSize(); }

void SetDrawEveryFrame(bool on) { S().drawEveryFrame = on; }
bool DrawEveryFrame() { return S().drawEveryFrame; }

std::uint64_t AddContributor(Contributor contributor) {
  std::uint64_t id = S().nextContributor++;
  S().contributors.emplace_back(id, std::move(contributor));
  return id;
}

void RemoveContributor(std::uint64_t id) {
  std::erase_if(S().contributors, [id](const auto& c) { return c.first == id; });
}

Frame BuildFrame() {
  Frame frame;
  frame.items.reserve(S().lastItems);
  std::vector<CameraComponent*> cameras = SortedCameras();
  for (CameraComponent* c : cameras) frame.cameras.push_back(c->ToRenderCamera());
  Collect(frame, cameras);
  auto contributors = S().contributors;  // one may remove itself
  // The loop runs over the copy, so a contributor removed during it still runs this frame and one
  // added waits for the next.
  for (auto& [id, contribute] : contributors) contribute(frame);
  ImmediateGui::AppendTo(frame, ScreenSize());
  S().lastItems = frame.items.size();
  return frame;
}

namespace {

std::optional<std::uint64_t> ScreenSignature(const Frame& frame) {
  std::optional<std::uint64_t> signature = FrameSignature(frame);
  const Vector2Int size = ScreenSize();
  // Mixes the size in, width in the upper half: 1080 x 1920 gives 0x0000043800000780. The casts
  // through uint32 keep a negative height from spreading into the width's half.
  if (signature) *signature ^= (std::uint64_t(std::uint32_t(size.x)) << 32 | std::uint32_t(size.y));
  return signature;
}

void Render(const Frame& frame) {
  Renderer& renderer = GetRenderer();
  renderer.Render(frame);
  S().stats = renderer.Stats();
}

}  // namespace

void RenderFrame() {
  Frame frame = BuildFrame();
  S().onScreen = ScreenSignature(frame);
  Render(frame);
}

bool RenderFrameIfChanged() {
  Frame frame = BuildFrame();
  std::optional<std::uint64_t> signature = ScreenSignature(frame);
  // A frame without a signature cannot be compared, so it is drawn. One with a signature never
  // equals an empty onScreen, the state RenderCamera leaves behind.
  if (signature && signature == S().onScreen) return false;
  S().onScreen = signature;
  Render(frame);
  return true;
}

void RenderCamera(CameraComponent& camera) {
  S().onScreen.reset();  // its target may be the screen
  Frame frame;
  frame.cameras.push_back(camera.ToRenderCamera());
  Collect(frame, {&camera});
  Renderer& renderer = GetRenderer();
  renderer.Render(frame);
  S().stats = renderer.Stats();
}

const RenderStats& LastStats() { return S().stats; }

Texture2D Capture(int width, int height) {
  Frame frame = BuildFrame();
  Renderer& renderer = GetRenderer();
  Texture2D shot = Screenshot::Capture(renderer, frame, width, height);
  // Replaces the statistics but leaves onScreen alone, as the capture goes to its own target.
  S().stats = renderer.Stats();
  return shot;
}

std::vector<std::uint8_t> CapturePng(int width, int height) {
  return Capture(width, height).EncodeToPNG();
}

}  // namespace RenderSystem
}  // namespace Engine
