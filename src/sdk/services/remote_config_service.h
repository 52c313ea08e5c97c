#pragma once
// What the SDK asks of a remote-configuration service: settings, defaults, a fetch that
// activates what it got, and text values under keys. The stand-in reads an optional JSON object
// from remote_config.json in the data folder at each fetch.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvo {

// One remote value; each reading throws std::invalid_argument when the text does not fit.
class RemoteValue {
 public:
  explicit RemoteValue(std::string text) : text_(std::move(text)) {}
  const std::string& StringValue() const { return text_; }
  long long LongValue() const;
  bool BooleanValue() const;
  double DoubleValue() const;

 private:
  std::string text_;
};

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;
  virtual void SetConfigSettings(int fetchTimeoutMs, int minimumFetchIntervalMs,
                                 std::function<void()> done) = 0;
  virtual void SetDefaults(const std::map<std::string, std::string>& defaults,
                           std::function<void()> done) = 0;
  virtual void FetchAndActivate(std::function<void()> done) = 0;
  // Every key of the active configuration; throws when they cannot be read.
  virtual std::vector<std::string> Keys() const = 0;
  // The value of a key, nullopt when the active configuration lacks it.
  virtual std::optional<RemoteValue> GetValue(const std::string& key) const = 0;
};

class FileRemoteConfigService final : public IRemoteConfigService {
 public:
  static constexpr const char* kFileName = "remote_config.json";
  // Far above any real configuration.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  void SetConfigSettings(int fetchTimeoutMs, int minimumFetchIntervalMs,
                         std::function<void()> done) override;
  void SetDefaults(const std::map<std::string, std::string>& defaults,
                   std::function<void()> done) override;
  // Reads the file: an object whose values become text (strings as they are, anything else as
  // its JSON). A missing file gives the defaults alone; an unreadable one is logged as a warning,
  // and set aside when it is too large, no regular file or a broken link.
  void FetchAndActivate(std::function<void()> done) override;
  std::vector<std::string> Keys() const override;
  std::optional<RemoteValue> GetValue(const std::string& key) const override;

 private:
  std::map<std::string, std::string> defaults_, active_;
};

}  // namespace Korvo
