// The check both save fuzzers make of each input: bytes that read as a save must write and read
// back to the same tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/core/save/nrbf_records.h"
#include "framework/core/save/save_file.h"
#include "sample_records.h"

inline int ReadWriteAndReadBack(const std::uint8_t* data, std::size_t size) {
  namespace Data = Lumora::Core::Data;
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
  // The dump walks any tree through reflection, listed types or not.
  if (SaveSample::Dump(*again) != SaveSample::Dump(*root)) std::abort();
  return 0;
}
