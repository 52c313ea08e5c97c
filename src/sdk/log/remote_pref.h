#pragma once
// The socket session client's saved state: its access token, the launches it counted, the
// player's record as the server last sent it and the remote configuration id.

#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "sdk/log/base_pref.h"
#include "sdk/log/user_info.h"

namespace Korvo {

class RemotePref : public BasePref<RemotePref> {
 public:
  std::optional<std::string> AccessToken;
  int LaunchCount = 0;
  std::shared_ptr<Korvo::UserInfo> UserInfo;
  int RemoteConfigId = 0;

  static void Describe(Engine::TypeBuilder<RemotePref>& type);
};

}  // namespace Korvo
