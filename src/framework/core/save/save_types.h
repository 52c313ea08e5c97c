#pragma once
// The records and enums that a save file may hold, each under the class name the file gives it.
// The reader makes nothing that is not listed here, so a file cannot ask for any reflected type
// it likes. Game types are listed by the module's RegisterTypes; tests list their own.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/value.h"

namespace Lumora::Core::Data::SaveTypes {

// The library that the file names for the game's own classes, and for the runtime's.
inline constexpr std::string_view GameLibrary =
    "Mirou, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view SystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

struct Entry {
  const Engine::Type* type = nullptr;
  std::string wireName;  // "Mirou.LevelReportDetail"
  bool system = false;   // a class of the runtime's library rather than the game's
  // The list of these that a node may hold (shared records for a record class, values for a
  // struct), or null for enums and the runtime's value types.
  const Engine::Type* listType = nullptr;
};

// Lists a type under its full name, or under the given name; for a record, also its list.
void Add(Entry entry);
template <class T>
void Register(std::string wireName = {}, bool system = false) {
  const Engine::Type& type = Engine::TypeOf<T>();
  Entry entry{&type, wireName.empty() ? type.FullName() : std::move(wireName), system, nullptr};
  if constexpr (std::is_class_v<T>) {
    if (!system) {
      using Element = std::conditional_t<std::is_polymorphic_v<T>, std::shared_ptr<T>, T>;
      entry.listType = &Engine::TypeOf<std::vector<Element>>();
    }
  }
  Add(std::move(entry));
}

const Entry* Find(std::string_view wireName);
const Entry* Of(const Engine::Type* type);
const Entry* OfList(const Engine::Type* listType);
// Forgets every listed type (tests, and after a reflection reset).
void Reset();

}  // namespace Lumora::Core::Data::SaveTypes
