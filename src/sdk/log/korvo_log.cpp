#include "sdk/log/korvo_log.h"

#include <random>

#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/net/curl_http_client.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "framework/tools/json_serializer.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_config.h"
#include "sdk/korvo_sdk.h"
#include "sdk/server_config.h"

using namespace Engine;

namespace Korvo {

namespace {

Ref<KorvoLog> s_instance;
HttpClient* s_http = nullptr;

Routine DelayRoutine(float seconds, std::function<void()> action) {
  co_await WaitSeconds(seconds);
  action();
}

// Client ids come from the system's generator, so that making one leaves the game's seeded
// sequence alone.
std::string NewClientId() {
  std::random_device device;
  std::uniform_int_distribution<int> pick(0, 35);
  std::string id;
  for (int i = 0; i < KorvoLog::CLIENT_ID_LENGTH; ++i) id += KorvoLog::CHARS[pick(device)];
  return id;
}

const Response* NoAnswer(const Response* answer, Response& apiError) {
  if (answer) return answer;
  apiError.status = 1;
  apiError.message = "Api error";
  return &apiError;
}

GetPropertiesResponse<std::string> ParseProperties(std::string_view body) {
  GetPropertiesResponse<std::string> r;
  static_cast<Response&>(r) = LogProtocol::ParseGetProperties(body, r.clientData);
  return r;
}

}  // namespace

void KorvoLog::Init() {
  if (KorvoLog* old = Instance()) Destroy(&old->Owner());
  SceneObject& object = SceneObject::Create("KorvoLog");
  SceneManager::DontDestroyOnLoad(object);
  object.AddComponent<KorvoLog>();
}

KorvoLog* KorvoLog::Instance() { return s_instance.Get(); }

void KorvoLog::SetHttpClient(HttpClient* client) { s_http = client; }

HttpClient& KorvoLog::Http() {
  if (s_http) return *s_http;
  if (!ownHttp_) {
    auto curl = std::make_unique<CurlHttpClient>();
    curl->SetCaFile(KorvoConfig::CONFIG().logCaFile);
    ownHttp_ = std::move(curl);
  }
  return *ownHttp_;
}

void KorvoLog::OnCreate() {
  s_instance = this;
  SceneManager::DontDestroyOnLoad(Owner());
  platform = LogProtocol::kPlatform;

  clientId = Preferences::GetString(CLIENT_ID);
  if (clientId.empty()) {
    clientId = NewClientId();
    Preferences::SetString(CLIENT_ID, clientId);
  }
  std::string install = Preferences::GetString(DATE_INSTALL);
  dateInstall = install.empty() ? std::nullopt : std::optional(install);
  configId = Preferences::GetString(CONFIG_ID);
  if (configId.empty()) configId = "default";
  data = Preferences::GetString(DATA);
  DecodeServerConfig(false);

  KorvoConfig& config = KorvoConfig::CONFIG();
  appToken = config.appToken;
  baseUrl = LogProtocol::LogBase(config.logHost, config.logPort);
  apiUrl = LogProtocol::ApiBase(config.logHost, config.logPort);
  appVersion = GetAppVersion();
  if (autoStart) StartSession();
}

void KorvoLog::OnUpdate() {
  if (ownHttp_) ownHttp_->Poll();
  if (s_http) s_http->Poll();
}

void KorvoLog::OnDestroy() {
  if (s_instance.Raw() == this) s_instance = nullptr;
}

std::string KorvoLog::GetConfigId() { return Instance() ? Instance()->configId : std::string(); }
std::string KorvoLog::GetData() { return Instance() ? Instance()->data : std::string(); }

int KorvoLog::GetAppVersion() {
  try {
    return AppUtils::VersionCode(AppUtils::VersionName(), KorvoSdk::abTestId);
  } catch (const std::exception& e) {
    Engine::Log::Error(e.what());
    return 1;
  }
}

Value KorvoLog::ParseData(const std::string& json, const Type& type) {
  try {
    return Lumora::JsonSerializer().Deserialize(json, type);
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("KorvoLog: unreadable server data: ") + e.what());
    return {};
  }
}

void KorvoLog::DecodeServerConfig(bool afterSession) {
  std::shared_ptr<ServerConfig> config;
  try {
    config = ServerConfig::Parse(data);
  } catch (const std::exception& e) {
    Engine::Log::Error("Parse Server Config Fail");
    Engine::Log::Exception(e);
  }
  ServerConfig::CONFIG = config ? config : std::make_shared<ServerConfig>();
  Engine::Log::Info(std::string(afterSession ? "Load ServerConfig Complete: configId="
                                             : "Load ServerConfig Default: configId=") +
                    configId + ", data=" + ServerConfig::CONFIG->ToJson());
  if (afterSession && ServerConfig::eventLoadConfigComplete.Count() > 0)
    ServerConfig::eventLoadConfigComplete.Invoke();
}

void KorvoLog::StartSession() {
  // Without a host nothing leaves the machine, and nothing is retried.
  if (sessionId || baseUrl.empty()) return;
  std::string url = LogProtocol::BuildUrl(
      baseUrl,
      LogProtocol::SessionStartPath(appToken, clientId, appVersion, platform, KorvoSdk::session,
                                    dateInstall ? &*dateInstall : nullptr, configId));
  Ref<KorvoLog> self(this);
  LogProtocol::DoRequest<SessionStartResponse>(Http(), url, Demo(), &LogProtocol::ParseSessionStart,
                                               [self](const SessionStartResponse* answer) {
                                                 if (self) self->OnSessionAnswer(answer);
                                               });
}

void KorvoLog::OnSessionAnswer(const SessionStartResponse* answer) {
  auto retryLater = [this] {
    redirects_ = 0;
    DelayCall(SESSION_START_RETRY_TIME, [this] { StartSession(); });
  };
  if (!answer || answer->status < 0 || answer->status > 3) return retryLater();
  switch (answer->status) {
    case SessionStartResponse::STATUS_REDIRECT:
      if (!LogProtocol::IsHttpsAddress(answer->baseUrl)) {
        Engine::Log::Warning("KorvoLog: a redirect to an address that is not https was ignored");
        return retryLater();
      }
      if (++redirects_ > MAX_REDIRECTS) {
        Engine::Log::Warning("KorvoLog: the log server keeps redirecting; trying again later");
        return retryLater();
      }
      baseUrl = answer->baseUrl;
      return StartSession();
    case SessionStartResponse::STATUS_DISABLE_LOG:
      disableLog = true;
      Engine::Log::Info("Korvo log disabled");
      return;
    default:
      break;
  }
  redirects_ = 0;
  sessionId = answer->sessionId;
  configId = answer->configId;
  data = answer->data;
  dateInstall = answer->dateInstall.empty() ? std::nullopt : std::optional(answer->dateInstall);
  Preferences::SetString(CONFIG_ID, configId);
  Preferences::SetString(DATE_INSTALL, answer->dateInstall);
  Preferences::SetString(DATA, data);
  if (Demo()) Engine::Log::Info("sessionId: " + LogProtocol::Mask(*sessionId));
  DecodeServerConfig(true);
  if (answer->status == SessionStartResponse::STATUS_DISABLE_LOG_WITH_DATA)
    disableLog = true;
  else
    ProcessPending();
}

void KorvoLog::Log(const std::string& eventName, const KeyValues& keyValues) {
  KorvoLog* self = Instance();
  if (!self || self->disableLog) return;
  std::string url;
  try {
    url = LogProtocol::BuildUrl(self->baseUrl,
                                LogProtocol::LogPath(self->appToken, self->clientId, eventName),
                                LogProtocol::ToParams(keyValues));
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("KorvoLog Log error: ") + e.what());
    return;
  }
  if (self->baseUrl.empty()) return;
  if (self->sessionId) return self->SendLog(url);
  if (self->Demo()) Engine::Log::Info("add queue: " + url);
  self->pendingRequests.push_back({url, 0});
}

void KorvoLog::SendLog(const std::string& url) {
  Ref<KorvoLog> self(this);
  LogProtocol::DoRequest<Response>(Http(), url, Demo(), &LogProtocol::ParseResponse,
                                   [self, url](const Response* answer) {
                                     if (!self) return;
                                     if (!answer) {
                                       self->pendingRequests.push_back({url, 1});
                                       self->ProcessPending();
                                     } else if (answer->status == 2) {
                                       self->disableLog = true;
                                       Engine::Log::Info("Korvo log disabled");
                                     }
                                   });
}

void KorvoLog::SetProperties(const KeyValues& keyValues) {
  KorvoLog* self = Instance();
  if (!self) return;
  std::string url =
      LogProtocol::BuildUrl(self->baseUrl, LogProtocol::SetPath(self->appToken, self->clientId),
                            LogProtocol::ToParams(keyValues, LogProtocol::KeyText::Plain));
  if (self->baseUrl.empty()) return;
  if (!self->sessionId) {
    if (self->Demo()) Engine::Log::Info("add queue: " + url);
    self->pendingRequests.push_back({url, 0});
    return;
  }
  Ref<KorvoLog> ref(self);
  LogProtocol::DoRequest<Response>(self->Http(), url, self->Demo(), &LogProtocol::ParseResponse,
                                   [ref, url](const Response* answer) {
                                     if (!ref || answer) return;
                                     ref->pendingRequests.push_back({url, 1});
                                     ref->ProcessPending();
                                   });
}

void KorvoLog::GetProperties(std::function<void(const GetPropertiesResponse<std::string>*)> done,
                             const std::vector<std::string>& keys) {
  KorvoLog* self = Instance();
  if (!self || !self->sessionId) {
    GetPropertiesResponse<std::string> refused;
    refused.status = 1;
    refused.message = "Session null. Call Start first";
    LogProtocol::Complete<GetPropertiesResponse<std::string>>(done, &refused);
    return;
  }
  if (keys.empty()) {
    if (self->Demo()) Engine::Log::Info("Empty keys. Ignore request!");
    return;
  }
  std::string url =
      LogProtocol::BuildUrl(self->baseUrl, LogProtocol::GetPath(self->appToken, self->clientId),
                            {{"keys", Value::From(keys)}});
  LogProtocol::DoRequest<GetPropertiesResponse<std::string>>(self->Http(), url, self->Demo(),
                                                             &ParseProperties, std::move(done));
}

void KorvoLog::ValidateIAP(std::function<void(const Response*)> callback,
                           const KeyValues& keyValues) {
  KorvoLog* self = Instance();
  if (!self) return;
  std::string url;
  try {
    url = LogProtocol::BuildUrl(
        self->apiUrl, LogProtocol::IapPath(self->platform, self->appToken, self->clientId),
        LogProtocol::ToParams(keyValues));
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("KorvoLog Log error: ") + e.what());
    return;
  }
  Engine::Log::Info("validateIAP url: " + LogProtocol::MaskUrl(url, self->appToken));
  auto answered = [callback = std::move(callback)](const Response* answer) {
    Response apiError;
    LogProtocol::Complete<Response>(callback, NoAnswer(answer, apiError));
  };
  if (self->apiUrl.empty()) return answered(nullptr);
  LogProtocol::DoRequest<Response>(self->Http(), url, self->Demo(), &LogProtocol::ParseResponse,
                                   std::move(answered));
}

void KorvoLog::ProcessPending() {
  if (processPending || disableLog) return;
  if (Demo()) Engine::Log::Info("queue: " + std::to_string(pendingRequests.size()));
  if (pendingRequests.empty()) return;
  UrlEntry entry = pendingRequests.front();
  pendingRequests.erase(pendingRequests.begin());
  processPending = true;
  Ref<KorvoLog> self(this);
  LogProtocol::DoRequest<Response>(
      Http(), entry.url, Demo(), &LogProtocol::ParseResponse,
      [self, entry](const Response* answer) mutable {
        if (!self) return;
        self->processPending = false;
        if (!answer) {
          if (++entry.retryCount <= MAX_LOG_RETRIES) {
            self->pendingRequests.insert(self->pendingRequests.begin(), entry);
            self->DelayCall(LOG_RETRY_TIME, [raw = self.Get()] { raw->ProcessPending(); });
            return;
          }
          if (self->Demo()) Engine::Log::Info("discard log: " + entry.url);
        }
        self->ProcessPending();
      });
}

void KorvoLog::DelayCall(int seconds, std::function<void()> action) {
  StartRoutine(*this, DelayRoutine(float(seconds), std::move(action)));
}

void KorvoLog::Describe(TypeBuilder<KorvoLog>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("baseUrl", &KorvoLog::baseUrl)
      .Field("apiUrl", &KorvoLog::apiUrl)
      .Field("clientId", &KorvoLog::clientId)
      .Field("configId", &KorvoLog::configId)
      .Field("data", &KorvoLog::data)
      .Field("appVersion", &KorvoLog::appVersion)
      .Field("platform", &KorvoLog::platform)
      .Field("autoStart", &KorvoLog::autoStart)
      .Field("processPending", &KorvoLog::processPending)
      .Field("disableLog", &KorvoLog::disableLog);
}

}  // namespace Korvo
