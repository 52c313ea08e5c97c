#pragma once
// The wire form of the studio's log server: every exchange is one GET whose URL carries the data
// (path segments, then a query of typed values) and whose answer is a small JSON object with a
// status. The log client decides when each request is made, queued or retried.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine {
class HttpClient;
}

namespace Korvo {

// The flat key/value arrays of the SDK's calls: key1, value1, key2, value2, ...
using KeyValues = std::vector<Engine::Value>;

struct Response {
  int status = 0;  // absent in the answer reads as 0
  std::string message;
};

struct SessionStartResponse : Response {
  static constexpr int STATUS_OK = 0;
  static constexpr int STATUS_REDIRECT = 1;
  static constexpr int STATUS_DISABLE_LOG = 2;
  static constexpr int STATUS_DISABLE_LOG_WITH_DATA = 3;

  std::string sessionId, baseUrl, dateInstall, configId, data;
};

// A get answer; the client data is kept as JSON text and read into the caller's record.
template <class T>
struct GetPropertiesResponse : Response {
  T clientData{};
};

namespace LogProtocol {

// Insertion-ordered parameters: a key that comes again keeps its place and takes the new value.
using Params = std::vector<std::pair<std::string, Engine::Value>>;

enum class KeyText {
  Invariant,  // log and validation requests: numbers in their invariant round-trip text
  Plain,      // set requests: the key's own text form
};

constexpr int kPort = 8181;
constexpr int kPlatform = 4;
// Long enough for a slow mobile network; a request still pending then counts as no answer.
constexpr double kTimeoutSeconds = 60;

// Form-style escaping of UTF-8 text for query values: letters, digits and "-_.~" stay, a space
// becomes "+", every other byte %XX.
std::string FormEscape(std::string_view text);
// Percent-escaping for path segments and query keys: as FormEscape, but a space is %20.
std::string PathEscape(std::string_view text);

std::string ConvertToString(const Engine::Value& key);
// The typed text of a value ("_i3", "_d2.5", "_S a;b"); throws std::invalid_argument for null.
std::string ConvertValue(const Engine::Value& value);

// Reads the pairs; throws std::invalid_argument for an odd count.
Params ToParams(const KeyValues& pairs, KeyText keys = KeyText::Invariant);
// "k1=v1&k2=v2", or "" without parameters.
std::string BuildParams(const Params& params);
std::string BuildUrl(std::string_view base, std::string_view path, const Params& params = {});

// "https://host:8181/log/v2" and ".../log/api"; empty for an empty host.
std::string LogBase(std::string_view host, int port = kPort);
std::string ApiBase(std::string_view host, int port = kPort);
// A well-formed https address with a host and no blanks or control characters.
bool IsHttpsAddress(std::string_view url);

std::string SessionStartPath(std::string_view appToken, std::string_view clientId, int version,
                             int platform, int sessionCount, const std::string* dateInstall,
                             std::string_view configId);
std::string LogPath(std::string_view appToken, std::string_view clientId,
                    std::string_view eventName);
std::string SetPath(std::string_view appToken, std::string_view clientId);
std::string GetPath(std::string_view appToken, std::string_view clientId);
std::string IapPath(int platform, std::string_view appToken, std::string_view clientId);

// Answer parsers; each throws on text that is not a JSON object of its form.
Response ParseResponse(std::string_view body);
SessionStartResponse ParseSessionStart(std::string_view body);
// A get answer's status and message, and its clientData member as JSON text ("" when absent).
Response ParseGetProperties(std::string_view body, std::string& clientDataJson);

// Secrets in log lines: tokens, session ids, receipts and signatures show their length only.
std::string Mask(std::string_view secret);
// The URL with its query values for receipts and signatures masked, and the app token's path
// segment too when one is given.
std::string MaskUrl(std::string_view url, std::string_view appToken = {});
// A JSON answer with its session id and token members masked; other text as it is.
std::string MaskBody(std::string_view body);

// One GET without headers or body of its own. The body reaches `done` when the transport
// succeeds; a transport failure, an HTTP error or the time-out give nothing. With `verbose` the
// URL and the body are logged (secrets masked).
void Send(Engine::HttpClient& http, const std::string& url, bool verbose,
          std::function<void(std::optional<std::string> body)> done);

// Runs a completion; an exception from it is logged and the completion is not run again.
template <class R>
void Complete(const std::function<void(const R*)>& done, const R* answer);
void LogCompletionError(const std::exception& error);

// Send, then parse the body into the answer record: a parse failure is logged and counts as no
// answer.
template <class R>
void DoRequest(Engine::HttpClient& http, const std::string& url, bool verbose,
               R (*parse)(std::string_view), std::function<void(const R*)> done);

}  // namespace LogProtocol
}  // namespace Korvo

#include "sdk/log/log_protocol_inl.h"
