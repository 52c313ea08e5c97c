#pragma once
// The stand-in mediation service: plain house ads that the engine draws, each labelled as a
// placeholder. Loads take half a second; a full-screen ad lasts about 2 s and has a close
// button; a rewarded one rewards only when it ran to its end, and before it reports hidden. The
// banner sits in a strip at the bottom of the screen that takes no taps, so it covers no control.
// Tests can make loads or displays fail.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "sdk/services/mediation_service.h"

namespace Engine {
class Button;
class Image;
class Label;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Korvo {

class HouseAdsView;

class HouseAdsMediation final : public IMediationService {
 public:
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kShowSeconds = 2.0f;
  static constexpr const char* kNetwork = "HouseAds";

  HouseAdsMediation();
  ~HouseAdsMediation() override;

  void Initialize() override;
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;
  void CreateBanner(const std::string& unit, AdsViewPosition position) override;
  void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  void CreateMREC(const std::string& unit, AdsViewPosition position) override;
  void UpdateMRECPosition(const std::string& unit, AdsViewPosition position) override;
  void ShowMREC(const std::string& unit) override;
  void HideMREC(const std::string& unit) override;
  void StartMRECAutoRefresh(const std::string&) override {}
  void StopMRECAutoRefresh(const std::string&) override {}

  // Closes the full-screen ad on screen, as its close button does.
  void CloseFullScreen();
  // A tap on the full-screen ad's card: the ad reports a click and stays.
  void ClickFullScreen();
  bool ShowingFullScreen() const;
  bool BannerVisible() const;
  bool MRECVisible() const;

  // Test switches: the next so many loads fail; every display fails while set.
  int failNextLoads = 0;
  bool failDisplay = false;

  // Moves loads and the ad on screen along; the view calls it each frame with real time.
  void Step(float unscaledDelta);

 private:
  friend class HouseAdsView;
  struct Pending {
    float due = 0;
    AdFormat format;
    std::string unit;
    enum Kind { Loaded, LoadFailed, DisplayFailed } kind;
  };
  struct Showing {
    AdFormat format;
    std::string unit;
    float left = 0;
  };

  HouseAdsView& View();
  AdInfo Info(const std::string& unit) const;
  void Finish(bool ranToEnd);

  float clock_ = 0;
  std::vector<Pending> pending_;
  std::map<std::pair<int, std::string>, bool> loaded_;
  std::unique_ptr<Showing> showing_;
  std::string bannerUnit_, mrecUnit_;
  AdsViewPosition mrecPosition_ = AdsViewPosition::TopCenter;
  bool bannerShown_ = false, mrecShown_ = false;
  Engine::Ref<HouseAdsView> view_;
};

// The persistent object that draws the house ads and steps their clock.
class HouseAdsView : public Engine::Component {
 public:
  HouseAdsMediation* service = nullptr;
  Engine::Ref<Engine::Button> closeButton;  // on the full-screen ad

  void Build();
  void ShowFullScreen(AdFormat format, float seconds);
  void UpdateFullScreen(float left, float total);
  void HideFullScreen();
  void SetBanner(bool visible);
  void SetMREC(bool visible, AdsViewPosition position);
  bool FullScreenActive() const;

  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<HouseAdsView>& type);

 private:
  void Close();
  void Click();

  Engine::Ref<Engine::SceneObject> fullScreen_, banner_, mrec_;
  Engine::Ref<Engine::Label> title_, countdown_;
  Engine::Ref<Engine::Image> progress_;
  Engine::Ref<Engine::RectTransform> mrecRect_;
};

}  // namespace Korvo
