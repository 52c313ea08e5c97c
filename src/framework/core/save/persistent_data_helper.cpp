/*
 * Looks up a stored list with null as the default, so that LoadList can treat an absent key as
 * nothing to load.
 */
#include "framework/core/save/persistent_data_helper.h"

namespace Lumora::Core::Data::PersistentDataHelper {

std::shared_ptr<PersistentDataList> ReadList(const PersistentData& data,
                                             const std::string& listKey) {
  return data.Get<std::shared_ptr<PersistentDataList>>(listKey, nullptr);
}

}  // namespace Lumora::Core::Data::PersistentDataHelper
