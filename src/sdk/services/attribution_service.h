#pragma once
// What the SDK asks of an attribution service: a start with the app token, purchase events, ad
// revenue records and the device's advertising id. The stand-in writes each call to the log at
// debug level, with the tokens masked.

#include <functional>
#include <string>
#include <vector>

namespace Korvo {

struct AttributionAdRevenue {
  std::string source;  // the mediation service's identifier
  double revenue = 0;
  std::string currency;
  std::string network, adUnit, placement;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  // Production environment, the service's own logging suppressed.
  virtual void Start(const std::string& appToken) = 0;
  virtual void TrackEvent(const std::string& eventToken, double revenue,
                          const std::string& currency) = 0;
  virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
  virtual void GetAdvertisingId(std::function<void(const std::string&)> done) = 0;
};

class LogAttributionService final : public IAttributionService {
 public:
  void Start(const std::string& appToken) override;
  void TrackEvent(const std::string& eventToken, double revenue,
                  const std::string& currency) override;
  void TrackAdRevenue(const AttributionAdRevenue& record) override;
  void GetAdvertisingId(std::function<void(const std::string&)> done) override;

  // The latest calls, as the log shows them (tests).
  std::vector<std::string> calls;

 private:
  void Write(std::string line);
};

}  // namespace Korvo
