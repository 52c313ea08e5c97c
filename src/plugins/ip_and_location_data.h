#pragma once
// Where the device appears to be, as the geolocation service answers it.

#include <string>

#include "engine/reflect/type_builder_fwd.h"

namespace Tarnel {

struct IpAndLocationData {
  std::string query, ip, status, countryCode, regionName, city, timezone;
  int offset = 0;
  std::string currency;

  static void Describe(Engine::TypeBuilder<IpAndLocationData>& type);
};

}  // namespace Tarnel
