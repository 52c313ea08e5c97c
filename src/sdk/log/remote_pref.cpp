/*
 * Describes the saved record for reflection and reads a type's preference name back from the
 * argument of its Pref attribute.
 */
#include "sdk/log/remote_pref.h"

#include "engine/reflect/type_builder.h"

namespace Korvo {

namespace PrefDetail {
// Gives nothing when the attribute is absent or has no arguments; for RemotePref the result is
// "remote_pref".
std::optional<std::string> PrefName(const Engine::Type& type) {
  const Engine::Attribute* attribute = type.FindAttribute("Pref");
  if (!attribute || attribute->arguments.empty()) return std::nullopt;
  return attribute->arguments[0]->As<std::string>();
}
}  // namespace PrefDetail

void RemotePref::Describe(Engine::TypeBuilder<RemotePref>& type) {
  type.Attr("Serializable")
      .Attr("Pref", std::string("remote_pref"))
      .Constructor<>()
      .Field("AccessToken", &RemotePref::AccessToken)
      .Field("LaunchCount", &RemotePref::LaunchCount)
      .Field("UserInfo", &RemotePref::UserInfo)
      .Field("RemoteConfigId", &RemotePref::RemoteConfigId);
}

}  // namespace Korvo
