// Feeds arbitrary bytes to the save file reader with the game's own records and enums listed (the
// daily report, the staff and their value pair, the language and staff kinds), so that the paths
// a real save takes are reached. Whatever reads must also write and read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "framework/core/save/nrbf_records.h"
#include "framework/core/save/save_file.h"
#include "game/data/register_types.h"
#include "sample_records.h"

namespace Data = Lumora::Core::Data;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetStandardErrorEnabled(false);
  Mirou::GameData::RegisterTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Data::PersistentDataPtr root;
  try {
    root = Data::SaveFile::Read(bytes);
  } catch (const Lumora::Nrbf::FormatError&) {
    return 0;
  }
  std::string written;
  Data::SaveFile::Write(*root, written);
  const Data::PersistentDataPtr again = Data::SaveFile::Read(written);
  // The dump walks any tree through reflection; the sample records themselves stay unlisted.
  if (SaveSample::Dump(*again) != SaveSample::Dump(*root)) std::abort();
  return 0;
}
