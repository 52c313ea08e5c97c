#pragma once
// Reflection tools over the fields of objects. FieldTraversal walks, once, everything reachable
// from a root through instance fields and list elements and keeps every place whose declared
// type fits VType, to be listed, counted or visited later. FieldFinder reads one field, named in
// content, of an object of a given class.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "framework/core/reflection/reflection_utils.h"

namespace Lumora {

template <class VType>
class FieldTraversal {
 public:
  template <class VT>
  struct Entry {
    Engine::Value owner;
    const Engine::Member* fieldInfo = nullptr;
    int arrayIndex = -1;  // the element's place in a list field, -1 for the field itself
    VT value{};           // what the place held, or the zero value

    Entry(Engine::Value o, const Engine::Member* f, VT v)
        : owner(std::move(o)), fieldInfo(f), value(std::move(v)) {}
    Entry(Engine::Value o, const Engine::Member* f, int index, VT v)
        : Entry(std::move(o), f, std::move(v)) {
      arrayIndex = index;
    }
  };
  // Objects in the order they were first reached; equal values count as one object.
  using Map = Engine::OrderedDictionary<Engine::Value, std::vector<Entry<VType>>>;
  using Predicate = std::function<bool(const Engine::Value&)>;

  Engine::Value root;
  Map dict;

  // The whole walk happens here; later changes to the objects are not seen.
  FieldTraversal(Engine::Value obj, Predicate childPredicate)
      : root(obj), dict(FindTraverse<VType>(obj, childPredicate)) {}

  Engine::LazySequence<Entry<VType>> GetEntries() const {
    return Engine::LazySequence<Entry<VType>>::Of(&WalkEntries, this);
  }
  Engine::LazySequence<VType> GetValues() const {
    return Engine::LazySequence<VType>::Of(&WalkValues, this);
  }
  int Count() const {
    int n = 0;
    for (const auto& [object, entries] : dict) n += static_cast<int>(entries.size());
    return n;
  }
  void Traverse(const std::function<void(const VType&)>& action) const {
    for (const VType& v : GetValues())
      if (action) action(v);
  }
  void TraverseEntries(const std::function<void(const Entry<VType>&)>& action) const {
    for (const Entry<VType>& e : GetEntries())
      if (action) action(e);
  }

  template <class V>
  static Engine::OrderedDictionary<Engine::Value, std::vector<Entry<V>>> FindTraverse(
      const Engine::Value& o, const Predicate& childPredicate) {
    Engine::OrderedDictionary<Engine::Value, std::vector<Entry<V>>> map;
    FindTraverseRecursive<V>(o, map, childPredicate);
    return map;
  }

  // Depth first; an object already in the map is not walked again, which ends every cycle.
  template <class C>
  static void FindTraverseRecursive(
      const Engine::Value& o, Engine::OrderedDictionary<Engine::Value, std::vector<Entry<C>>>& map,
      const Predicate& childPredicate) {
    if (o.IsNull() || map.ContainsKey(o)) return;
    map.Add(o, {});
    const int flags = Engine::Instance | Engine::Public | Engine::NonPublic;
    for (const Engine::Member* field :
         ReflectionUtils::GetAllFields_Cached(o.GetType(), flags, true)) {
      const Engine::Value value = field->Get(o);
      const Engine::Type* declared = field->ValueType();
      Visit<C>(o, field, -1, declared, value, map, childPredicate);
      if (declared->Kind() == Engine::TypeKind::List && !value.IsNull()) {
        const std::size_t n = declared->Count(value);
        for (std::size_t i = 0; i < n; ++i)
          Visit<C>(o, field, static_cast<int>(i), declared->ElementType(),
                   declared->Element(value, i), map, childPredicate);
      }
    }
  }

 private:
  template <class C>
  static void Visit(const Engine::Value& owner, const Engine::Member* field, int index,
                    const Engine::Type* declared, const Engine::Value& v,
                    Engine::OrderedDictionary<Engine::Value, std::vector<Entry<C>>>& map,
                    const Predicate& childPredicate) {
    if (Engine::TypeOf<C>().IsAssignableFrom(declared))
      map.At(owner).emplace_back(owner, field, index, v.IsNull() ? C() : v.template As<C>());
    const Engine::TypeKind kind = declared->Kind();
    // Numbers, truth values and enumerations hold no fields of their own.
    if (declared->IsNumber() || declared->IsEnum() || kind == Engine::TypeKind::Bool) return;
    if (v.IsNull() || kind == Engine::TypeKind::List) return;
    if (childPredicate && !childPredicate(v)) return;
    FindTraverseRecursive<C>(v, map, childPredicate);
  }

  static Engine::Generator<Entry<VType>> WalkEntries(const FieldTraversal* self) {
    for (const auto& [object, entries] : self->dict)
      for (const Entry<VType>& e : entries) co_yield e;
  }
  static Engine::Generator<VType> WalkValues(const FieldTraversal* self) {
    for (const auto& [object, entries] : self->dict)
      for (const Entry<VType>& e : entries) co_yield e.value;
  }
};

class FieldFinderBase {
 public:
  virtual ~FieldFinderBase() = default;
  std::string fieldName;
  bool IsValid() const { return !fieldName.empty(); }
};

template <class TClass, class TField>
class FieldFinder : public FieldFinderBase {
 public:
  // The first field of TClass (base-most class first) with that exact name whose declared type
  // fits TField; the zero value when there is none, or nothing to read it from.
  TField Find(const TClass* classObj) const {
    if (!classObj) return TField();
    const int flags = Engine::Instance | Engine::Public | Engine::NonPublic;
    for (const Engine::Member* field :
         ReflectionUtils::GetAllFields(&Engine::TypeOf<TClass>(), flags, true)) {
      if (field->Name() != fieldName ||
          !Engine::TypeOf<TField>().IsAssignableFrom(field->ValueType()))
        continue;
      const Engine::Value value = field->Get(Engine::Value::From(const_cast<TClass*>(classObj)));
      return value.IsNull() || !value.template Is<TField>() ? TField()
                                                            : value.template As<TField>();
    }
    return TField();
  }
};

}  // namespace Lumora
