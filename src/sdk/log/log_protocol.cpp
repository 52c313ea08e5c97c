#include "sdk/log/log_protocol.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>

#include "engine/base/culture.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/net/http_client.h"
#include "engine/reflect/bool_list.h"

using namespace Engine;
using nlohmann::json;

namespace Korvo::LogProtocol {

namespace {

std::string Escape(std::string_view text, bool spaceAsPlus) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += char(c);
    } else if (c == ' ' && spaceAsPlus) {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Numbers travel in the invariant culture, so a server reads the same text from every device.
std::string NumberText(float v) { return ToString(v, "", CultureInfo::Invariant()); }
std::string NumberText(double v) { return ToString(v, "", CultureInfo::Invariant()); }
std::string BoolText(bool v) { return v ? "True" : "False"; }

template <class T, class F>
bool JoinList(const Value& value, const char* prefix, F text, std::string& out) {
  const auto* list = value.TryGet<std::vector<T>>();
  if (!list) return false;
  out = prefix;
  for (std::size_t i = 0; i < list->size(); ++i) {
    if (i) out += ';';
    out += text((*list)[i]);
  }
  return true;
}

std::string JsonString(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  if (!it->is_string()) throw std::invalid_argument(std::string("\"") + key + "\" is no text");
  return it->get<std::string>();
}

json ParseObject(std::string_view body) {
  json j = JsonText::ParseOrThrow(body);
  if (!j.is_object()) throw std::invalid_argument("the answer is no JSON object");
  return j;
}

void ReadResponse(const json& j, Response& r) {
  auto it = j.find("status");
  r.status = (it == j.end() || it->is_null()) ? 0 : it->get<int>();
  r.message = JsonString(j, "message");
}

}  // namespace

std::string FormEscape(std::string_view text) { return Escape(text, true); }
std::string PathEscape(std::string_view text) { return Escape(text, false); }

std::string ConvertToString(const Value& key) {
  if (key.IsNull()) return {};
  if (const float* f = key.TryGet<float>()) return ToString(*f, "R", CultureInfo::Invariant());
  if (const double* d = key.TryGet<double>()) return ToString(*d, "R", CultureInfo::Invariant());
  return key.ToString();
}

std::string ConvertValue(const Value& value) {
  if (value.IsNull()) throw std::invalid_argument("a value of the pairs is null");
  if (const auto* i = value.TryGet<std::int32_t>()) return "_i" + std::to_string(*i);
  if (const auto* f = value.TryGet<float>()) return "_f" + NumberText(*f);
  if (const auto* b = value.TryGet<bool>()) return "_b" + BoolText(*b);
  if (const auto* l = value.TryGet<std::int64_t>()) return "_l" + std::to_string(*l);
  if (const auto* d = value.TryGet<double>()) return "_d" + NumberText(*d);
  std::string out;
  auto decimal = [](auto v) { return std::to_string(v); };
  if (JoinList<std::int32_t>(value, "_I", decimal, out)) return out;
  if (JoinList<float>(
          value, "_F", [](float v) { return NumberText(v); }, out))
    return out;
  if (JoinList<bool>(value, "_B", BoolText, out)) return out;
  if (JoinList<std::int64_t>(value, "_L", decimal, out)) return out;
  if (JoinList<double>(
          value, "_D", [](double v) { return NumberText(v); }, out))
    return out;
  if (JoinList<std::string>(value, "_S", FormEscape, out)) return out;
  return FormEscape(value.ToString());
}

Params ToParams(const KeyValues& pairs, KeyText keys) {
  if (pairs.size() % 2 != 0)
    throw std::invalid_argument("the pairs have an odd length " + std::to_string(pairs.size()));
  Params params;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    std::string key = keys == KeyText::Plain ? pairs[i].ToString() : ConvertToString(pairs[i]);
    auto it = std::find_if(params.begin(), params.end(), [&](auto& p) { return p.first == key; });
    if (it != params.end())
      it->second = pairs[i + 1];
    else
      params.emplace_back(std::move(key), pairs[i + 1]);
  }
  return params;
}

std::string BuildParams(const Params& params) {
  std::string query;
  for (const auto& [key, value] : params) {
    if (!query.empty()) query += '&';
    query += PathEscape(key) + "=" + ConvertValue(value);
  }
  return query;
}

std::string BuildUrl(std::string_view base, std::string_view path, const Params& params) {
  std::string url = std::string(base) + "/" + std::string(path);
  std::string query = BuildParams(params);
  if (!query.empty()) url += "?" + query;
  return url;
}

std::string LogBase(std::string_view host, int port) {
  if (host.empty()) return {};
  return "https://" + std::string(host) + ":" + std::to_string(port) + "/log/v2";
}

std::string ApiBase(std::string_view host, int port) {
  if (host.empty()) return {};
  return "https://" + std::string(host) + ":" + std::to_string(port) + "/log/api";
}

bool IsHttpsAddress(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.substr(0, scheme.size()) != scheme) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  std::string_view rest = url.substr(scheme.size());
  std::size_t hostEnd = rest.find_first_of(":/?#");
  std::string_view host = rest.substr(0, hostEnd);
  if (host.empty() || host.find('@') != std::string_view::npos) return false;
  if (hostEnd != std::string_view::npos && rest[hostEnd] == ':') {
    std::string_view port =
        rest.substr(hostEnd + 1, rest.find_first_of("/?#", hostEnd) - hostEnd - 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string SessionStartPath(std::string_view appToken, std::string_view clientId, int version,
                             int platform, int sessionCount, const std::string* dateInstall,
                             std::string_view configId) {
  std::string path = "session_start/" + PathEscape(appToken) + "/" + PathEscape(clientId) +
                     "?version=_i" + std::to_string(version) + "&platform=_i" +
                     std::to_string(platform) + "&sessionCount=_i" + std::to_string(sessionCount);
  if (dateInstall) path += "&dateInstall=" + PathEscape(*dateInstall);
  return path + "&configId=" + PathEscape(configId);
}

std::string LogPath(std::string_view appToken, std::string_view clientId,
                    std::string_view eventName) {
  return "log/" + PathEscape(appToken) + "/" + PathEscape(clientId) + "/" + PathEscape(eventName);
}

std::string SetPath(std::string_view appToken, std::string_view clientId) {
  return "set/" + PathEscape(appToken) + "/" + PathEscape(clientId);
}

std::string GetPath(std::string_view appToken, std::string_view clientId) {
  return "get/" + PathEscape(appToken) + "/" + PathEscape(clientId);
}

std::string IapPath(int platform, std::string_view appToken, std::string_view clientId) {
  return std::to_string(platform) + "/iap/" + PathEscape(appToken) + "/" + PathEscape(clientId);
}

Response ParseResponse(std::string_view body) {
  Response r;
  ReadResponse(ParseObject(body), r);
  return r;
}

SessionStartResponse ParseSessionStart(std::string_view body) {
  json j = ParseObject(body);
  SessionStartResponse r;
  ReadResponse(j, r);
  r.sessionId = JsonString(j, "sessionId");
  r.baseUrl = JsonString(j, "baseUrl");
  r.dateInstall = JsonString(j, "dateInstall");
  r.configId = JsonString(j, "configId");
  r.data = JsonString(j, "data");
  return r;
}

Response ParseGetProperties(std::string_view body, std::string& clientDataJson) {
  json j = ParseObject(body);
  Response r;
  ReadResponse(j, r);
  auto it = j.find("clientData");
  clientDataJson = (it == j.end() || it->is_null()) ? "" : it->dump();
  return r;
}

std::string Mask(std::string_view secret) {
  return "***(" + std::to_string(secret.size()) + " chars)";
}

std::string MaskUrl(std::string_view url, std::string_view appToken) {
  std::string out(url);
  if (!appToken.empty()) {
    std::string segment = "/" + PathEscape(appToken) + "/";
    for (std::size_t at = out.find(segment); at != std::string::npos;
         at = out.find(segment, at + 1))
      out.replace(at + 1, segment.size() - 2, Mask(appToken));
  }
  for (std::string_view key : {"transaction_data=", "transaction_signature="}) {
    for (std::size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + 1)) {
      if (at > 0 && out[at - 1] != '?' && out[at - 1] != '&') continue;
      std::size_t start = at + key.size();
      std::size_t end = out.find('&', start);
      if (end == std::string::npos) end = out.size();
      out.replace(start, end - start, Mask(out.substr(start, end - start)));
    }
  }
  return out;
}

std::string MaskBody(std::string_view body) {
  json j = JsonText::Parse(body);
  if (j.is_discarded() || !j.is_object()) return std::string(body);
  for (const char* key : {"sessionId", "accessToken", "token"})
    if (auto it = j.find(key); it != j.end() && it->is_string()) *it = Mask(it->get<std::string>());
  return j.dump();
}

void Send(HttpClient& http, const std::string& url, bool verbose,
          std::function<void(std::optional<std::string> body)> done) {
  if (verbose) Log::Info(MaskUrl(url));
  http.Get(url, {}, kTimeoutSeconds,
           [verbose, done = std::move(done)](const HttpResponse& response) {
             if (!response.Ok()) return done(std::nullopt);
             if (verbose) Log::Info(MaskBody(response.body));
             done(response.body);
           });
}

void LogCompletionError(const std::exception& error) { Log::Exception(error); }

}  // namespace Korvo::LogProtocol
