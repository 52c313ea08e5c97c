#pragma once
// A clean SDK for each test: the engine's scene, tweens and routines wired as in the game, a
// configuration made in memory, a fake HTTP client, a wall clock that stands still until moved,
// and the SDK's globals back at their start.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"
#include "engine/net/fake_http_client.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/time.h"
#include "engine/tween/scene_link.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_screen.h"
#include "engine/ui/ui_types.h"
#include "framework/core/runtime/register_types.h"
#include "sdk/korvo_config.h"
#include "sdk/log/korvo_log.h"
#include "sdk/log/log_protocol.h"
#include "sdk/register_types.h"

namespace SdkTesting {

using namespace Engine;
using namespace Korvo;

class SdkTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    UiScreen::Set(Vector2Int{1080, 1920});
    SceneTypes::RegisterTypes();
    Ui::RegisterTypes();
    Lumora::CoreTypes::RegisterTypes();
    Korvo::RegisterTypes();
    Schedulers::InstallFrameHooks();
    Tweens::AttachToFrameLoop();
    Clock::SetSource(
        [this] { return DateTime::UnixEpoch.Ticks() + wallSeconds * TimeSpan::TicksPerSecond; });
    config = &Resources::Create<KorvoConfig>();
    config->appToken = "app-token";
    config->attributionAppToken = "attribution-token";
    config->logHost = "log.test";
    config->prefCipherKey = "Test0Key1For2Prefs34";
    config->mediationInterstitial = "inter-unit";
    config->mediationRewarded = "rewarded-unit";
    config->mediationBanner = "banner-unit";
    config->mediationAppOpen = "open-unit";
    config->mediationMREC = "mrec-unit";
    KorvoConfig::SetConfig(config);
    KorvoLog::SetHttpClient(&http);
  }
  void TearDown() override {
    Schedulers::Reset();
    Reset();
    UiScreen::Reset();
  }
  static void Reset() {
    TweenManager::Current().Reset();
    Scenes::ResetAll();
    Korvo::ResetSdkState();
    Resources::Reset();
    Time::SetTimeScale(1);
  }

 public:
  static void Frame(float dt = 0.1f, int count = 1) {
    for (int i = 0; i < count; ++i) FrameLoop::RunFrame(dt);
  }
  // Steps frames of dt until `seconds` have passed.
  static void Run(float seconds, float dt = 0.1f) {
    int frames = int(seconds / dt + 0.5f);
    Frame(dt, frames);
  }

  // Answers every waiting request with the given JSON body (status 200).
  void AnswerAll(const std::string& body) {
    for (const auto& sent : http.Unanswered()) http.Respond(sent.id, {200, body, {}, 0});
    http.Poll();
  }
  void FailAll() {
    for (const auto& sent : http.Unanswered()) http.Fail(sent.id);
    http.Poll();
  }
  std::vector<std::string> UnansweredUrls() const {
    std::vector<std::string> urls;
    for (const auto& sent : http.Unanswered()) urls.push_back(sent.request.url);
    return urls;
  }

  FakeHttpClient http;
  KorvoConfig* config = nullptr;
  std::int64_t wallSeconds = 1'767'000'000;
};

}  // namespace SdkTesting
