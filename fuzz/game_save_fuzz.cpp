// Feeds arbitrary bytes to the save file reader with the game's own records and enums listed (the
// daily report, the staff and their value pair, the language and staff kinds), so that the paths
// a real save takes are reached. Whatever reads must also write and read back.

#include <cstddef>
#include <cstdint>

#include "engine/base/log.h"
#include "game/data/register_types.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetStandardErrorEnabled(false);
  Mirou::GameData::RegisterTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ReadWriteAndReadBack(data, size);
}
