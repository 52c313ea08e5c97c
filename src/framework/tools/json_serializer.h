#pragma once
// The reflection-based JSON form of save records: an object of each record's serialised fields
// (public fields and those marked "SerializeField"), lists as arrays, dictionaries as objects.
// A record whose type differs from the declared one carries its type name under "$type"; on
// reading, such names resolve only to registered types marked "Serializable", and nesting is
// bounded, so a file cannot make the game build arbitrary objects or recurse without end.
// Under a save root's keys, plain values that JSON would read back as another type (floats,
// 64-bit and small integers, enums) are kept as {"$type": name, "$value": value}; a bare list or
// dictionary there cannot be saved.

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/reflect/value.h"

namespace Lumora {

// A save file that parses but does not describe a record, or a record that cannot be saved.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonSerializer {
 public:
  static constexpr int MaxDepth = 64;

  // Pretty-printed JSON of value as the declared type; throws SaveFormatError for values that
  // cannot be saved (engine objects, functions, unmarked records, too deep a nesting).
  // An indent of -1 gives the compact form on one line.
  std::string Serialize(const Engine::Value& value, const Engine::Type& declared,
                        int indent = 2) const;
  // A new value of the declared type (a record by shared pointer). Invalid JSON and JSON that
  // describes no such value throw SaveFormatError; a JSON null gives a null value.
  Engine::Value Deserialize(const std::string& text, const Engine::Type& declared) const;
  // Writes the members that the JSON object names into an existing record of a marked type; the
  // record's other fields keep their values. Throws SaveFormatError as Deserialize does.
  void DeserializeInto(const std::string& text, const Engine::Value& target) const;
};

}  // namespace Lumora
