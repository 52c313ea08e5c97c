#pragma once
// The lookup table that every balancing-sheet row class carries: its rows by the sheet's first
// column, and the rows of the smallest and largest key. The game reads its numbers from its own
// data assets; these tables only hold a sheet's rows in memory.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/culture.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder.h"

namespace Mirou {

// What a lookup gives for a missing key.
enum class DefaultReturnKind { Exception = 0, Null = 1, FirstValue = 2, LastValue = 3 };

template <class Row, class Key>
class SheetTable {
 public:
  using KeyType = Key;
  using Dictionary = Engine::OrderedDictionary<Key, std::shared_ptr<Row>>;

  static inline Dictionary dictionary;
  static inline std::shared_ptr<Row> FirstValue;
  static inline std::shared_ptr<Row> LastValue;

  // With Exception a missing key throws std::out_of_range.
  static std::shared_ptr<Row> Get(const Key& key, DefaultReturnKind kind) {
    if (kind == DefaultReturnKind::Exception) return dictionary.At(key);
    if (const auto* row = dictionary.Find(key)) return *row;
    if (kind == DefaultReturnKind::FirstValue) return FirstValue;
    if (kind == DefaultReturnKind::LastValue) return LastValue;
    return nullptr;
  }
  static const Dictionary& GetDictionary() { return dictionary; }
  // Numbers order by value, texts by the current culture; an empty table has neither end.
  static void SetDictionary(Dictionary dic) {
    dictionary = std::move(dic);
    FirstValue = LastValue = nullptr;
    const Key* first = nullptr;
    const Key* last = nullptr;
    for (const auto& [key, row] : dictionary) {
      if (!first || Less(key, *first)) {
        first = &key;
        FirstValue = row;
      }
      if (!last || Less(*last, key)) {
        last = &key;
        LastValue = row;
      }
    }
  }
  static void Reset() { SetDictionary({}); }

 protected:
  static void DescribeTable(Engine::TypeBuilder<Row>& type) {
    type.template Constructor<>()
        .Field("dictionary", &dictionary)
        .Field("FirstValue", &FirstValue)
        .Field("LastValue", &LastValue)
        .Method("Get", &Get)
        .Method("GetDictionary", &GetDictionary)
        .Method("SetDictionary", &SetDictionary);
  }

 private:
  static bool Less(const Key& a, const Key& b) {
    if constexpr (std::is_same_v<Key, std::string>)
      return Engine::CultureInfo::Current().Compare(a, b) < 0;
    else
      return a < b;
  }
};

}  // namespace Mirou
