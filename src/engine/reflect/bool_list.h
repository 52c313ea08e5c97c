#pragma once
// Lists of truth values in reflection. std::vector<bool> keeps its items in bits, which nothing
// can borrow, so its elements are read as copies and written through the list. Include this
// header wherever such a list is boxed or described; without it, boxing one does not compile.

#include <cstddef>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine::Detail {

template <class A>
struct ListAccess<std::vector<bool, A>> {
  using V = std::vector<bool, A>;
  static V& Of(void* list) { return *static_cast<V*>(list); }
  static std::size_t Count(const void* list) { return static_cast<const V*>(list)->size(); }
  static Value Element(void* list, std::size_t i, const Value&) {
    return Value::From<bool>(Of(list)[i]);
  }
  static void Set(void* list, std::size_t i, const Value& v) { Of(list)[i] = v.As<bool>(); }
  static void Insert(void* list, std::size_t i, const Value& v) {
    Of(list).insert(Of(list).begin() + static_cast<std::ptrdiff_t>(i), v.As<bool>());
  }
  static void RemoveAt(void* list, std::size_t i) {
    Of(list).erase(Of(list).begin() + static_cast<std::ptrdiff_t>(i));
  }
  static void Clear(void* list) { Of(list).clear(); }
  static constexpr ListOps ops{&Count, &Element, &Set, &Insert, &RemoveAt, &Clear};
};

}  // namespace Engine::Detail
