#include "app/runtime/session.h"

#include "engine/input/event_system.h"

#include "app/runtime/start_options.h"
#include "app/runtime/world_pointer.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/graphics/render_system.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/frame_demand.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/time.h"
#include "engine/tween/scene_link.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_types.h"
#include "framework/core/runtime/component_extension.h"

namespace Mirou::Runtime {

using namespace Engine;

Session::Session(const SessionOptions& options)
    : offscreen_(options.video == Engine::VideoMode::Offscreen) {
  Platform::Init(options.video);
  WindowOptions windowOptions;
  windowOptions.width = options.size.x;
  windowOptions.height = options.size.y;
  window_ = std::make_unique<Engine::Window>(windowOptions);
  pump_ = std::make_unique<EventPump>(*window_);
  try {
    device_ = CreateGlesDevice();
  } catch (const std::exception& error) {
    Log::Warning(std::string("Drawing with the null device: ") + error.what());
    device_ = CreateNullDevice();
  }
  RenderSystem::Install();
  RenderSystem::SetDevice(device_.get());
  // The session draws after the whole frame has run, and not at all while minimised.
  RenderSystem::SetDrawEveryFrame(false);
  SetScreenSize(window_->DrawableSize());
  ui_ = std::make_unique<UiRenderer>();
  uiContributor_ =
      RenderSystem::AddContributor([ui = ui_.get()](Frame& frame) { ui->AppendTo(frame); });
  UiLayout::InstallFrameHook();

  Input::SetState(&pump_->Input());
  EventSystem::Current().SetWorldRaycast(&WorldPointerHit);

  if (options.virtualClock)
    FrameLoop::SetClock(std::make_unique<VirtualClock>(1.0f / 60.0f));
  else
    FrameLoop::SetClock(std::make_unique<SteadyClock>());
  Tweens::AttachToFrameLoop();
  Schedulers::InstallFrameHooks();
  if (options.sound) AudioPlayer::SetGlobal(std::make_unique<AudioPlayer>(OpenAudioDevice()));
}

Session::~Session() {
  Quit();
  Stop();
  Tweens::DetachFromFrameLoop();
  Schedulers::Reset();
  EventSystem::Current().Reset();
  Input::SetState(nullptr);
  Physics::Reset();
  Physics2D::Reset();
  RenderSystem::RemoveContributor(uiContributor_);
  RenderSystem::Reset();
  Ui::ResetState();
  AudioPlayer::SetGlobal(nullptr);
  HttpClient::SetGlobal(nullptr);
  ui_.reset();
  device_.reset();
  pump_.reset();
  window_.reset();
  Platform::Shutdown();
}

void Session::SetScreenSize(Vector2Int pixels) {
  // The drawable, not the logical size: a high-density screen gets all of its pixels.
  device_->SetWindowSize(pixels);
  UiScreen::Set(pixels);
}

void Session::LoadFirstScene() {
  // Without a content folder there is no build list to complain about; start-up said so already.
  std::error_code error;
  if (SceneManager::SceneCountInBuild() == 0 &&
      std::filesystem::is_directory(Resources::ContentRoot(), error))
    ContentScenes::AddBuildList();
  if (SceneManager::SceneCountInBuild() == 0) {
    Log::Warning("The build lists no scenes; nothing to load");
    return;
  }
  Lumora::Initialization::OnBeforeSceneLoadRuntimeMethod();
  SceneManager::LoadScene(0);
  Lumora::Initialization::OnAfterSceneLoadRuntimeMethod();
}

void Session::Handle(const PlatformEvent& event) {
  if (std::holds_alternative<QuitEvent>(event)) {
    Quit();
  } else if (const auto* state = std::get_if<WindowStateEvent>(&event)) {
    // Minimising is the application's pause; a lost focus on a desktop is not.
    if (state->state == WindowStateEvent::State::Minimised) {
      minimised_ = true;
      FrameLoop::Pause(true);
    } else if (state->state == WindowStateEvent::State::Restored) {
      minimised_ = false;
      FrameLoop::Pause(false);
      exposed_ = true;
    } else if (state->state == WindowStateEvent::State::Exposed) {
      exposed_ = true;
    }
  } else if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
    SetScreenSize(resize->pixels);
  }
}

void Session::RunFrame(bool draw) {
  const std::vector<PlatformEvent> events = pump_->Poll();
  for (const PlatformEvent& event : events) {
    Handle(event);
    EventSystem::Current().HandleEvent(event);
    if (onEvent) onEvent(event);
  }
  FrameLoop::RunFrame();
  AudioPlayer::Global().Update(Time::UnscaledDeltaTime());
  HttpClient::Global().Poll();
  ++frames_;
  // What a tap sets off may start on the next frame, and a frame that changed is often followed
  // by more change.
  awake_ = !events.empty();
  if (draw && !minimised_ && DrawIfChanged()) awake_ = true;
}

double Session::IdleSeconds() const {
  // Below the cap on one frame's game time, so that game time keeps pace with the clock.
  constexpr double kLongestSleep = 0.25;
  return awake_ ? 0.0 : FrameDemand::IdleSeconds(kLongestSleep);
}

void Session::Quit() {
  if (quit_) return;
  quit_ = true;
  if (!FrameLoop::QuitRequested()) FrameLoop::Quit();
  // What was set in the preferences, also inside OnQuit, outlives the run without each caller
  // having to save it.
  if (const FileResult saved = Preferences::Save(); !saved)
    Log::Error("The preferences were not saved: " + saved.error);
}

bool Session::QuitRequested() const { return quit_ || FrameLoop::QuitRequested(); }

void Session::Draw() {
  RenderSystem::RenderFrame();
  Present();
}

bool Session::DrawIfChanged() {
  if (exposed_) {
    // What the window showed is gone, whether or not the picture changed.
    exposed_ = false;
    Draw();
    return true;
  }
  if (!RenderSystem::RenderFrameIfChanged()) return false;
  Present();
  return true;
}

void Session::Present() {
  // Nothing presents an off-screen frame, so it is drawn to the end here.
  if (offscreen_) device_->Finish();
  window_->SwapBuffers();
}

std::vector<std::uint8_t> Session::CapturePng() {
  const Vector2Int size = window_->DrawableSize();
  return RenderSystem::CapturePng(size.x, size.y);
}

Engine::Renderer& Session::Renderer() { return RenderSystem::GetRenderer(); }

}  // namespace Mirou::Runtime
