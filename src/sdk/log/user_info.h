#pragma once
// The player's record as the socket session's server sends it, kept in the encrypted preference
// record: an id, a rank, a country and properties as text.

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/type_builder_fwd.h"

namespace Korvo {

struct UserInfo {
  std::string id;
  int rank = 0;
  std::string country;
  std::map<std::string, std::string> properties;

  // The stored text read as a number or truth value in the invariant culture; def when the key
  // is absent. Text that does not parse throws Engine::FormatError.
  int GetIntProperty(const std::string& key, int def) const;
  float GetFloatProperty(const std::string& key, float def) const;
  double GetDoubleProperty(const std::string& key, double def) const;
  bool GetBooleanProperty(const std::string& key, bool def) const;
  std::string GetProperty(const std::string& key, const std::string& def) const;
  // The stored text read as JSON into T (a described record); def when the key is absent.
  template <class T>
  T GetObjectProperty(const std::string& key, T def) const;

  static void Describe(Engine::TypeBuilder<UserInfo>& type);

 private:
  const std::string* Find(const std::string& key) const;
};

}  // namespace Korvo

#include "framework/tools/json_serializer.h"

namespace Korvo {

template <class T>
T UserInfo::GetObjectProperty(const std::string& key, T def) const {
  const std::string* text = Find(key);
  if (!text) return def;
  Engine::Value value = Lumora::JsonSerializer().Deserialize(*text, Engine::TypeOf<T>());
  return value.IsNull() ? def : value.As<T>();
}

}  // namespace Korvo
