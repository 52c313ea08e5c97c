#pragma once
// What the ads manager asks of an ad-mediation service: start, load, ask, show, the banner and
// the MREC, and an event for each thing that happens to an ad. Events name the unit and carry
// the ad's information; apart from the start's, they come from the frame loop, never inside a
// call.

#include <optional>
#include <string>

#include "engine/base/event.h"

namespace Korvo {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3, MREC = 4 };

// Where an MREC is placed; the numbering is the mediation service's own.
enum class AdsViewPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

struct AdInfo {
  double Revenue = 0;  // US dollars
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::optional<std::string> Placement;
};

struct MediationFormatEvents {
  Engine::Event<const std::string&, const AdInfo&> loaded;
  Engine::Event<const std::string&, const std::string&> loadFailed;  // unit, reason
  Engine::Event<const std::string&, const AdInfo&> displayFailed;
  Engine::Event<const std::string&, const AdInfo&> displayed;
  Engine::Event<const std::string&, const AdInfo&> clicked;
  Engine::Event<const std::string&, const AdInfo&> hidden;
  Engine::Event<const std::string&, const AdInfo&> rewardReceived;
  Engine::Event<const std::string&, const AdInfo&> revenuePaid;
};

class IMediationService {
 public:
  virtual ~IMediationService() = default;

  Engine::Event<> sdkInitialized;
  MediationFormatEvents& Events(AdFormat format) { return events_[int(format)]; }

  virtual void Initialize() = 0;
  // Interstitial, rewarded and app-open ads.
  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  virtual void CreateBanner(const std::string& unit, AdsViewPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b,
                                        float a) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  virtual void CreateMREC(const std::string& unit, AdsViewPosition position) = 0;
  virtual void UpdateMRECPosition(const std::string& unit, AdsViewPosition position) = 0;
  virtual void ShowMREC(const std::string& unit) = 0;
  virtual void HideMREC(const std::string& unit) = 0;
  virtual void StartMRECAutoRefresh(const std::string& unit) = 0;
  virtual void StopMRECAutoRefresh(const std::string& unit) = 0;

 private:
  MediationFormatEvents events_[5];
};

}  // namespace Korvo
