#include "app/runtime/session.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/window.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/content_scenes.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/task_scheduler.h"
#include "engine/scene/time.h"
#include "engine/tween/scene_link.h"

namespace Mirou::Runtime {

using namespace Engine;

Session::Session(const SessionOptions& options) {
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
  // The drawable, not the logical size: a high-density screen gets all of its pixels.
  device_->SetWindowSize(window_->DrawableSize());
  renderer_ = std::make_unique<Engine::Renderer>(*device_);

  if (options.virtualClock)
    FrameLoop::SetClock(std::make_unique<VirtualClock>(1.0f / 60.0f));
  else
    FrameLoop::SetClock(std::make_unique<SteadyClock>());
  Tweens::AttachToFrameLoop();
  if (options.sound) AudioPlayer::SetGlobal(std::make_unique<AudioPlayer>(OpenAudioDevice()));
}

Session::~Session() {
  Quit();
  try {
    Scenes::ResetAll();
    Resources::Reset();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
  Tweens::DetachFromFrameLoop();
  TweenManager::Current().Reset();
  TaskScheduler::Current().Clear();
  AudioPlayer::SetGlobal(nullptr);
  HttpClient::SetGlobal(nullptr);
  renderer_.reset();
  device_.reset();
  pump_.reset();
  window_.reset();
  Platform::Shutdown();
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
  SceneManager::LoadScene(0);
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
    }
  } else if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
    device_->SetWindowSize(resize->pixels);
  }
}

void Session::RunFrame(bool draw) {
  for (const PlatformEvent& event : pump_->Poll()) {
    Handle(event);
    if (onEvent) onEvent(event);
  }
  FrameLoop::RunFrame();
  AudioPlayer::Global().Update(Time::UnscaledDeltaTime());
  HttpClient::Global().Poll();
  ++frames_;
  if (draw && !minimised_) Draw();
}

void Session::Quit() {
  if (quit_) return;
  quit_ = true;
  if (!FrameLoop::QuitRequested()) FrameLoop::Quit();
}

bool Session::QuitRequested() const { return quit_ || FrameLoop::QuitRequested(); }

Frame Session::BuildFrame() const {
  if (frameSource) return frameSource();
  Frame frame;
  frame.cameras.emplace_back();
  return frame;
}

void Session::Draw() {
  renderer_->Render(BuildFrame());
  window_->SwapBuffers();
}

}  // namespace Mirou::Runtime
