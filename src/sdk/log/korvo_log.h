#pragma once
// The SDK's client of the studio's log server: it holds a server session, sends events as GET
// requests, keeps those that cannot go yet in an in-memory queue and retries them, reads and
// writes this client's properties and asks the server to validate purchases. It lives on the
// persistent object "KorvoLog"; requests never wait inside a frame, and their answers and every
// retry delay come back on the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/net/http_client.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "sdk/log/log_protocol.h"

namespace Korvo {

struct UrlEntry {
  std::string url;  // complete, fixed when the request was made
  int retryCount = 0;
};

class KorvoLog : public Engine::Component {
 public:
  static constexpr int SESSION_START_RETRY_TIME = 30;
  static constexpr int MAX_LOG_RETRIES = 5;
  static constexpr int LOG_RETRY_TIME = 5;
  static constexpr int CLIENT_ID_LENGTH = 24;
  // Redirects in a row before the session start falls back to its 30-second retry.
  static constexpr int MAX_REDIRECTS = 5;
  static constexpr const char* CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr const char* CLIENT_ID = "KorvoSdk.Log.clientId";
  static constexpr const char* DATE_INSTALL = "KorvoSdk.Log.dateInstall";
  static constexpr const char* CONFIG_ID = "KorvoSdk.Log.configId";
  static constexpr const char* DATA = "KorvoSdk.Log.data";

  std::string baseUrl;  // empty while no log host is set: then nothing leaves the machine
  std::string apiUrl;
  std::optional<std::string> sessionId;
  std::string clientId;
  std::optional<std::string> dateInstall;
  std::string configId;
  std::string data;
  std::string appToken = "demo";
  int appVersion = 1;
  int platform = 0;
  bool autoStart = true;
  bool processPending = false;
  bool disableLog = false;
  std::vector<UrlEntry> pendingRequests;

  // Replaces any client by a new one on a new persistent object; its wake-up runs at once.
  static void Init();
  // The live client; null before Init.
  static KorvoLog* Instance();

  static std::string GetConfigId();
  static std::string GetData();
  // The server's data read into T (a described record); defaultValue when empty or unreadable.
  template <class T>
  static T GetData(T defaultValue);
  // The version code of the app's version name; 1 with the error logged when it does not fit.
  static int GetAppVersion();

  static void Log(const std::string& eventName, const KeyValues& keyValues);
  static void SetProperties(const KeyValues& keyValues);
  // The answer's clientData stays JSON text; GetProperties<T> reads it into T.
  static void GetProperties(std::function<void(const GetPropertiesResponse<std::string>*)> done,
                            const std::vector<std::string>& keys);
  template <class T>
  static void GetProperties(std::function<void(const GetPropertiesResponse<T>*)> done,
                            const std::vector<std::string>& keys);
  static void ValidateIAP(std::function<void(const Response*)> callback,
                          const KeyValues& keyValues);

  // The HTTP client of every log client from now on (tests); null goes back to each client's own
  // one, which checks certificates against the configured CA file.
  static void SetHttpClient(Engine::HttpClient* client);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<KorvoLog>& type);

 private:
  bool Demo() const { return appToken == "demo"; }
  Engine::HttpClient& Http();
  void StartSession();
  void OnSessionAnswer(const SessionStartResponse* answer);
  void DecodeServerConfig(bool afterSession);
  void SendLog(const std::string& url);
  void ProcessPending();
  void DelayCall(int seconds, std::function<void()> action);
  static Engine::Value ParseData(const std::string& json, const Engine::Type& type);

  std::unique_ptr<Engine::HttpClient> ownHttp_;
  int redirects_ = 0;
};

}  // namespace Korvo

#include "sdk/log/korvo_log_inl.h"
