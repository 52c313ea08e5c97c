// Feeds arbitrary bytes to the save file reader, with the test records listed so that record,
// enum and list paths are reached. Whatever reads must also write and read back.

#include <cstddef>
#include <cstdint>

#include "engine/base/log.h"
#include "framework/core/save/save_types.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetStandardErrorEnabled(false);
  SaveSample::RegisterSaveTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return ReadWriteAndReadBack(data, size);
}
