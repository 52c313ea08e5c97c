#pragma once
// The two ways between an object and the bytes of a file. A data storage takes one; the save
// file uses the binary one.

#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace Lumora::Core::Data {

class ISerializer {
 public:
  virtual ~ISerializer() = default;
  // Replaces stream with the bytes of data. Throws when data cannot be written.
  virtual void Serialize(const Engine::Value& data, std::string& stream) = 0;
  // Reads one object. Throws for bytes that hold none.
  virtual Engine::Value Deserialize(std::string_view stream) = 0;
};

// The save file's serializer: a save tree as a binary object graph (save_file.h).
class BinarySerializer : public ISerializer {
 public:
  // Throws std::invalid_argument unless data is a save tree node.
  void Serialize(const Engine::Value& data, std::string& stream) override;
  // Throws Nrbf::FormatError for bytes that are not a save tree.
  Engine::Value Deserialize(std::string_view stream) override;
};

// A readable form of the same tree: indented JSON in which a value whose type JSON cannot tell
// carries "$type" (date-times, enums, records, lists, nodes, numbers other than Int32 and
// Double). It reads back only listed save types, to a bounded depth. The game does not use it.
class JsonSerializer : public ISerializer {
 public:
  // Throws std::invalid_argument unless data is a save tree node of savable values.
  void Serialize(const Engine::Value& data, std::string& stream) override;
  // Throws Nrbf::FormatError for text that is not such a tree.
  Engine::Value Deserialize(std::string_view stream) override;
};

}  // namespace Lumora::Core::Data
