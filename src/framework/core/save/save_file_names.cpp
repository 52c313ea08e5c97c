/*
 * Builds the format's generic class names by nesting library-qualified type arguments in brackets,
 * one pair for each argument and one around them all, which gives the doubled bracket that the
 * reader's prefixes end in.
 */
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"

namespace Lumora::Core::Data::SaveFile::Names {

std::string Qualified(std::string_view name, bool system) {
  return "[" + std::string(name) + ", " +
         std::string(system ? SaveTypes::SystemLibrary : SaveTypes::GameLibrary) + "]";
}

namespace {
std::string StringAndObject() {
  return "[" + Qualified("System.String", true) + "," + Qualified("System.Object", true) + "]";
}
}  // namespace

std::string Dictionary() { return "System.Collections.Generic.Dictionary`2" + StringAndObject(); }

// A single argument gets its outer brackets here, whereas StringAndObject brings its own.
std::string Comparer() {
  return "System.Collections.Generic.GenericEqualityComparer`1[" +
         Qualified("System.String", true) + "]";
}

std::string KeyValuePair() {
  return "System.Collections.Generic.KeyValuePair`2" + StringAndObject();
}

std::string List(std::string_view element, bool system) {
  return "System.Collections.Generic.List`1[" + Qualified(element, system) + "]";
}

}  // namespace Lumora::Core::Data::SaveFile::Names
