#pragma once
// The save tree in its file form: one binary object graph whose root is a
// Core.Data.PersistentData, holding the runtime's generic dictionary from text to object, whose
// values are primitives, texts, listed records and enums, lists of them and further nodes.

#include <string>
#include <string_view>

#include "framework/core/save/persistent_data.h"

namespace Lumora::Core::Data::SaveFile {

// Throws Nrbf::FormatError for bytes that are broken or hold what a save tree cannot: a type that
// SaveTypes does not list, a cycle, a key twice.
PersistentDataPtr Read(std::string_view bytes);
// Replaces out with the file form of the tree. Throws std::invalid_argument for a value whose
// type cannot be saved.
void Write(const PersistentData& root, std::string& out);

// Class and member names that both sides of the format must agree on.
namespace Names {
inline constexpr std::string_view Node = "Core.Data.PersistentData";
inline constexpr std::string_view NodeData = "data";
inline constexpr std::string_view NodeInheritedData = "AbstractPersistentData`2+data";
inline constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view DictionaryPrefix =
    "System.Collections.Generic.Dictionary`2[[System.String,";
// A type argument as the runtime writes it: "Mirou.X, Mirou, Version=...".
std::string Qualified(std::string_view name, bool system);
std::string Dictionary();
std::string Comparer();
std::string KeyValuePair();
std::string List(std::string_view element, bool system);
}  // namespace Names

}  // namespace Lumora::Core::Data::SaveFile
