/*
 * Connects the general serializer interface to the save file format, passing a save tree node
 * through in both directions.
 */
#include <stdexcept>

#include "framework/core/save/save_file.h"
#include "framework/core/save/serializer.h"

namespace Lumora::Core::Data {

void BinarySerializer::Serialize(const Engine::Value& data, std::string& stream) {
  const PersistentData* root = data.TryGet<PersistentData>();
  // Checked before writing, so a refused value leaves the stream untouched.
  if (!root) throw std::invalid_argument("the save file holds a save tree node only");
  SaveFile::Write(*root, stream);
}

Engine::Value BinarySerializer::Deserialize(std::string_view stream) {
  return Engine::Value::From(SaveFile::Read(stream));
}

}  // namespace Lumora::Core::Data
