#include "sdk/log/korvo_logger.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/services/analytics_service.h"
#include "sdk/services/services.h"

using namespace Engine;

namespace Korvo {

namespace {
Ref<KorvoLogger> s_instance;

nlohmann::json ToJson(const Value& v) {
  if (v.IsNull()) return nullptr;
  if (const bool* b = v.TryGet<bool>()) return *b;
  if (const auto* i = v.TryGet<std::int32_t>()) return *i;
  if (const auto* l = v.TryGet<std::int64_t>()) return *l;
  if (const float* f = v.TryGet<float>()) return *f;
  if (const double* d = v.TryGet<double>()) return *d;
  return v.ToString();
}
}  // namespace

std::string KeyValuesJson(const KeyValues& values) {
  nlohmann::json list = nlohmann::json::array();
  for (const Value& v : values) list.push_back(ToJson(v));
  return list.dump();
}

KorvoLogger* KorvoLogger::Instance() { return s_instance.Get(); }

void KorvoLogger::OnCreate() {
  s_instance = this;
  SceneManager::DontDestroyOnLoad(Owner());
  for (const auto& component : Owner().Components())
    if (auto* logger = dynamic_cast<ILogger*>(component.get()); logger && component->Alive())
      AddLogger(logger);
}

void KorvoLogger::OnDestroy() {
  if (s_instance.Raw() == this) s_instance = nullptr;
}

void KorvoLogger::AddLogger(ILogger* logger) {
  if (!logger) throw std::invalid_argument("KorvoLogger: the logger is null");
  auto* object = dynamic_cast<Object*>(logger);
  if (!object || !object->Alive())
    throw std::invalid_argument("KorvoLogger: a logger must be a live engine object");
  loggers.push_back({logger, object});
}

std::vector<ILogger*> KorvoLogger::Loggers() const {
  std::vector<ILogger*> live;
  for (const Entry& entry : loggers)
    if (entry.object) live.push_back(entry.logger);
  return live;
}

template <class Call>
void KorvoLogger::ForEach(const Call& call) {
  std::erase_if(loggers, [](const Entry& entry) { return !entry.object; });
  const std::vector<Entry> snapshot = loggers;
  for (const Entry& entry : snapshot)
    if (entry.object) call(*entry.logger);
}

void KorvoLogger::Log(const std::string& eventName, const KeyValues& parameters) {
  Engine::Log::Info("KorvoLogger: eventName=" + eventName +
                    ", params=" + KeyValuesJson(parameters));
  ForEach([&](ILogger& logger) { logger.Log(eventName, parameters); });
}

void KorvoLogger::LogAdRevenue(const std::string& source, double revenue,
                               const std::string& currencyCode, const KeyValues& otherParameters) {
  ForEach([&](ILogger& logger) {
    logger.LogAdRevenue(source, revenue, currencyCode, otherParameters);
  });
}

void KorvoLogger::LogIAP(const std::string& productId, double revenue,
                         const std::string& currencyCode, const std::string& receipt,
                         const KeyValues& otherParameters) {
  ForEach([&](ILogger& logger) {
    logger.LogIAP(productId, revenue, currencyCode, receipt, otherParameters);
  });
}

void AnalyticsLogger::Log(const std::string& eventName, const KeyValues& parameters) {
  IAnalyticsService& analytics = Services::Analytics();
  if (parameters.empty() || parameters.size() % 2 != 0) return analytics.LogEvent(eventName);
  std::vector<AnalyticsParameter> list;
  for (std::size_t i = 0; i < parameters.size(); i += 2) {
    const Value& name = parameters[i];
    const Value& value = parameters[i + 1];
    if (name.IsNull() || value.IsNull())
      throw std::invalid_argument("AnalyticsLogger: a parameter's name or value is null");
    AnalyticsParameter p{name.ToString(), std::string()};
    if (value.TryGet<std::int32_t>() || value.TryGet<std::int64_t>())
      p.value = value.ToInt64();
    else if (value.TryGet<float>() || value.TryGet<double>())
      p.value = value.ToDouble();
    else
      p.value = value.ToString();
    list.push_back(std::move(p));
  }
  analytics.LogEvent(eventName, list);
}

void KorvoLogger::Describe(TypeBuilder<KorvoLogger>& type) {
  type.Base<Component>().Constructor<>();
}

void AnalyticsLogger::Describe(TypeBuilder<AnalyticsLogger>& type) {
  type.Base<Component>().Constructor<>();
}

}  // namespace Korvo
