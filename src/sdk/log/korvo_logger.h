#pragma once
// A fan-out logger: the component KorvoLogger hands every event, ad revenue and purchase to
// each logger component on its own scene object. AnalyticsLogger forwards events to analytics.

#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "sdk/log/log_protocol.h"

namespace Korvo {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(const std::string& eventName, const KeyValues& parameters) = 0;
  virtual void LogAdRevenue(const std::string& source, double revenue,
                            const std::string& currencyCode, const KeyValues& otherParameters) = 0;
  virtual void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
                      const std::string& receipt, const KeyValues& otherParameters) = 0;
};

class KorvoLogger : public Engine::Component {
 public:
  static KorvoLogger* Instance();

  // Loggers are engine objects (components, as a rule), tracked by handle: one that is destroyed
  // is passed over and dropped. Null, or a logger that is no engine object, throws.
  void AddLogger(ILogger* logger);
  // Each forwards to every logger in list order; a logger's failure stops the loop and reaches
  // the caller.
  void Log(const std::string& eventName, const KeyValues& parameters);
  void LogAdRevenue(const std::string& source, double revenue, const std::string& currencyCode,
                    const KeyValues& otherParameters);
  void LogIAP(const std::string& productId, double revenue, const std::string& currencyCode,
              const std::string& receipt, const KeyValues& otherParameters);

  // The live loggers, in list order.
  std::vector<ILogger*> Loggers() const;

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<KorvoLogger>& type);

 private:
  // The logger and the same thing as an engine object, whose handle tells whether it lives.
  struct Entry {
    ILogger* logger;
    Engine::Ref<Engine::Object> object;
  };
  // Calls `call` on each live logger of the list as it stands, so that a logger that adds or
  // destroys another does not disturb the walk; one destroyed on the way is passed over.
  template <class Call>
  void ForEach(const Call& call);

  std::vector<Entry> loggers;
};

class AnalyticsLogger : public Engine::Component, public ILogger {
 public:
  // One analytics parameter a pair (integers as 64-bit, floats as double, the rest as text) for
  // an even, non-empty array; otherwise the event alone. A null name or value throws.
  void Log(const std::string& eventName, const KeyValues& parameters) override;
  void LogAdRevenue(const std::string&, double, const std::string&, const KeyValues&) override {}
  void LogIAP(const std::string&, double, const std::string&, const std::string&,
              const KeyValues&) override {}

  static void Describe(Engine::TypeBuilder<AnalyticsLogger>& type);
};

// The JSON text of a flat array, for log lines ("[\"a\",1]"); secrets are the caller's to keep out.
std::string KeyValuesJson(const KeyValues& values);

}  // namespace Korvo
