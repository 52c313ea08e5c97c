#pragma once
// Turns the name of one binding filter into the mask that a data provider raises.

#include <string>

namespace Lumora {

class IDataProvider;

namespace DataProviderExtension {

// 1 shifted by the filter's position in provider.BindingFilters() (an exact, case-sensitive
// match); 0 when the provider has no such filter.
int GetFilters(const IDataProvider& provider, const std::string& filters);

}  // namespace DataProviderExtension
}  // namespace Lumora
