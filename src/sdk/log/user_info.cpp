/*
 * Reads typed values out of the player's text properties. Each getter looks its key up through
 * Find and parses the text on every call, so nothing converted is kept and the map stays the
 * single source.
 */
#include "sdk/log/user_info.h"

#include "engine/base/culture.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"

using namespace Engine;

namespace Korvo {

// The pointer leads into the map itself: it holds until that entry is erased, and null means the
// key is absent.
const std::string* UserInfo::Find(const std::string& key) const {
  auto it = properties.find(key);
  return it == properties.end() ? nullptr : &it->second;
}

// def stands in for an absent key, not for bad text: a stored "12" gives 12 whatever def is.
int UserInfo::GetIntProperty(const std::string& key, int def) const {
  const std::string* text = Find(key);
  return text ? ParseInt(*text, CultureInfo::Invariant()) : def;
}

float UserInfo::GetFloatProperty(const std::string& key, float def) const {
  const std::string* text = Find(key);
  return text ? ParseFloat(*text, CultureInfo::Invariant()) : def;
}

double UserInfo::GetDoubleProperty(const std::string& key, double def) const {
  const std::string* text = Find(key);
  return text ? ParseDouble(*text, CultureInfo::Invariant()) : def;
}

bool UserInfo::GetBooleanProperty(const std::string& key, bool def) const {
  const std::string* text = Find(key);
  return text ? ParseBool(*text) : def;
}

std::string UserInfo::GetProperty(const std::string& key, const std::string& def) const {
  const std::string* text = Find(key);
  return text ? *text : def;
}

void UserInfo::Describe(TypeBuilder<UserInfo>& type) {
  type.Attr("Serializable")
      .Constructor<>()
      .Field("id", &UserInfo::id)
      .Field("rank", &UserInfo::rank)
      .Field("country", &UserInfo::country)
      .Field("properties", &UserInfo::properties);
}

}  // namespace Korvo
