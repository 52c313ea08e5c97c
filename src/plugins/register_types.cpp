/*
 * Fills the engine's type registry with the plugin library's types. RegisterTypes is the entry
 * point and opens one module scope for the whole batch. The Describe functions pair each field's
 * text name with a member pointer, so renaming a C++ member leaves the described name as it was.
 */
#include "plugins/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "plugins/base_data.h"
#include "plugins/base_data_stream_server.h"
#include "plugins/display_as_date_time.h"
#include "plugins/fps_counter.h"
#include "plugins/ip_and_location_data.h"
#include "plugins/store_key_config.h"
#include "plugins/swap_image_toggle.h"

namespace Tarnel {

void IpAndLocationData::Describe(Engine::TypeBuilder<IpAndLocationData>& type) {
  // Apart from ip, these names match the fields that GetIpAndLocation requests. The service is not
  // asked for ip, which is filled from query afterwards.
  type.Attr("Serializable")
      .Constructor<>()
      .Field("query", &IpAndLocationData::query)
      .Field("ip", &IpAndLocationData::ip)
      .Field("status", &IpAndLocationData::status)
      .Field("countryCode", &IpAndLocationData::countryCode)
      .Field("regionName", &IpAndLocationData::regionName)
      .Field("city", &IpAndLocationData::city)
      .Field("timezone", &IpAndLocationData::timezone)
      .Field("offset", &IpAndLocationData::offset)
      .Field("currency", &IpAndLocationData::currency);
}

void DisplayAsDateTimeAttribute::Describe(Engine::TypeBuilder<DisplayAsDateTimeAttribute>& type) {
  type.Constructor<>().Field("format", &DisplayAsDateTimeAttribute::format);
}

namespace PluginTypes {

void RegisterTypes() {
  // A named local, so the scope lasts until the function returns and spans every registration
  // below.
  Engine::TypeRegistry::ModuleScope module("Tarnel");
  Engine::TypeBuilder<ISaveable>().Name("Tarnel.ISaveable").Kind(Engine::TypeKind::Interface);
  Engine::Register<IpAndLocationData>();
  Engine::Register<DisplayAsDateTimeAttribute>();
  Engine::Register<FPSCounter>();
  Engine::Register<SwapImageToggle>();
  Engine::Register<BaseDataStreamServer>();
  Engine::Register<StoreKeyConfig>();
}

}  // namespace PluginTypes
}  // namespace Tarnel
