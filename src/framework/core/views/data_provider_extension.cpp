/*
 * Finds the filter's position by linear search and returns its bit; positions wrap at 32, so 33
 * yields the same mask as 1, which is 2.
 */
#include "framework/core/views/data_provider_extension.h"

#include <cstdint>

#include "framework/core/views/view_interfaces.h"

namespace Lumora::DataProviderExtension {

int GetFilters(const IDataProvider& provider, const std::string& filters) {
  const std::vector<std::string>& names = provider.BindingFilters();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == filters) return static_cast<int>(std::uint32_t{1} << (i % 32));
  }
  return 0;
}

}  // namespace Lumora::DataProviderExtension
