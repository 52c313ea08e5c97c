/*
 * Holds the single process-wide map of cached lists, built on first use; clearing it destroys the
 * lists, so references obtained earlier dangle.
 */
#include "framework/util/array_utils.h"

#include <unordered_map>

namespace Lumora::ArrayUtils {

namespace {
std::unordered_map<int, Detail::CachedSlot>& Cache() {
  static std::unordered_map<int, Detail::CachedSlot> cache;
  return cache;
}
}  // namespace

Detail::CachedSlot& Detail::CachedLists(int key) { return Cache()[key]; }

void ResetCachedLists() { Cache().clear(); }

}  // namespace Lumora::ArrayUtils
