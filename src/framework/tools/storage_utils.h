#pragma once
// Wipes the player's data folder, sub-folders first, then files.

namespace Lumora::StorageUtils {

// Logs "Clear persistent: " and the path of each entry it deletes. Links are removed as links:
// nothing outside the folder is followed or touched. File system errors throw.
void ClearPersistentDataPath();

}  // namespace Lumora::StorageUtils
