#pragma once
// An ordered list of pairs that can be looked up from either side: a T1 gives its T2, a T2 its
// T1, a position the pair. It is kept as two parallel lists so that content shows and stores it
// as two plain lists; every position is measured against the first list's length. Look-ups take
// the first match from the front.

#include <algorithm>
#include <any>
#include <type_traits>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/reflect/type_builder.h"

namespace Lumora {

template <class T1, class T2>
struct Connection {
  T1 t1{};
  T2 t2{};

  Connection() = default;
  Connection(T1 t11, T2 t22) : t1(std::move(t11)), t2(std::move(t22)) {}
  Connection<T2, T1> GetReverse() const { return Connection<T2, T1>(t2, t1); }
  bool operator==(const Connection&) const = default;

  static void Describe(Engine::TypeBuilder<Connection>& type) {
    type.Generic("Lumora.Connection", {&Engine::TypeOf<T1>(), &Engine::TypeOf<T2>()})
        .template Constructor<>()
        .Field("t1", &Connection::t1)
        .Field("t2", &Connection::t2)
        .Method("GetReverse", &Connection::GetReverse);
  }
};

template <class T1, class T2>
class TwoWayConnection {
 public:
  std::vector<T1> t1s;
  std::vector<T2> t2s;

  int Count() const { return static_cast<int>(t1s.size()); }
  // Drops pairs from the end, or appends zero pairs; a negative count is 0.
  void SetCount(int value) {
    value = std::max(value, 0);
    while (Count() > value) RemoveConnection(-1, true);
    while (Count() < value) {
      t1s.push_back(T1());
      t2s.push_back(T2());
    }
  }

  int RotateIndex(int i) const {
    const int n = Count();
    if (n == 0) return 0;
    while (i < 0) i += n;
    return i % n;
  }
  int ClampIndex(int i) const { return i < 0 ? 0 : std::min(i, Count() - 1); }

  int IndexOf(const T1& t1) const { return Position(t1s, t1); }
  int IndexOf(const T2& t2) const requires(!std::is_same_v<T1, T2>) { return Position(t2s, t2); }
  int IndexOf(const Connection<T1, T2>& connection) const { return Position(t1s, connection.t1); }
  // The untyped form: a T1, a T2 or a connection; anything else, or nothing, is -1.
  int IndexOf(const std::any& o) const {
    if (const T1* t1 = std::any_cast<T1>(&o)) return IndexOf(*t1);
    if constexpr (!std::is_same_v<T1, T2>)
      if (const T2* t2 = std::any_cast<T2>(&o)) return IndexOf(*t2);
    if (const auto* c = std::any_cast<Connection<T1, T2>>(&o)) return IndexOf(*c);
    return -1;
  }

  T1 Get(const T2& t2, T1 defVal = T1()) const requires(!std::is_same_v<T1, T2>) {
    const int i = Position(t2s, t2);
    return InRange(i) ? t1s[i] : defVal;
  }
  // A first list longer than the second reads the missing partners as the zero T2.
  T2 Get(const T1& t1, T2 defVal = T2()) const {
    const int i = Position(t1s, t1);
    if (!InRange(i)) return defVal;
    return i < static_cast<int>(t2s.size()) ? t2s[i] : T2();
  }
  void Set(const T1& t1, const T2& t2) {
    const int i = Position(t1s, t1);
    if (InRange(i))
      SetConnection(i, t1s[i], t2);
    else
      AddConnection(t1, t2, -1);
  }
  void Set(const T2& t2, const T1& t1) requires(!std::is_same_v<T1, T2>) {
    const int i = Position(t2s, t2);
    if (InRange(i))
      t1s[i] = t1;
    else
      AddConnection(t1, t2, -1);
  }

  // The new pair goes to the rotated index: by default one place before the last pair.
  void AddConnection(const T1& t1, const T2& t2, int index = -1) {
    index = RotateIndex(index);
    t1s.insert(t1s.begin() + index, t1);
    t2s.insert(t2s.begin() + std::min<std::size_t>(index, t2s.size()), t2);
  }
  void RemoveConnection(int index, bool rotateIndex = false) {
    if (rotateIndex) index = RotateIndex(index);
    if (!InRange(index)) return;
    t1s.erase(t1s.begin() + index);
    if (index < static_cast<int>(t2s.size())) t2s.erase(t2s.begin() + index);
  }
  Connection<T1, T2> GetConnection(int index) const {
    if (!InRange(index)) return {};
    return Connection<T1, T2>(t1s[index], index < static_cast<int>(t2s.size()) ? t2s[index] : T2());
  }
  void SetConnection(int index, const T1& t1, const T2& t2) {
    if (!InRange(index)) return;
    t1s[index] = t1;
    if (index >= static_cast<int>(t2s.size())) t2s.resize(index + 1);
    t2s[index] = t2;
  }
  void SetConnection(int index, const Connection<T1, T2>& conn) {
    SetConnection(index, conn.t1, conn.t2);
  }

  // The pairs, reading the count again before each step; each walk starts from the front.
  Engine::LazySequence<Connection<T1, T2>> GetEnumerator() const {
    return Engine::LazySequence<Connection<T1, T2>>::Of(&Walk, this);
  }

  void Clear() {
    t1s.clear();
    t2s.clear();
  }

  static void Describe(Engine::TypeBuilder<TwoWayConnection>& type) {
    type.Generic("Lumora.TwoWayConnection", {&Engine::TypeOf<T1>(), &Engine::TypeOf<T2>()})
        .template Constructor<>()
        .Field("t1s", &TwoWayConnection::t1s)
        .Field("t2s", &TwoWayConnection::t2s)
        .Property("Count", &TwoWayConnection::Count, &TwoWayConnection::SetCount)
        .Method("RotateIndex", &TwoWayConnection::RotateIndex)
        .Method("ClampIndex", &TwoWayConnection::ClampIndex)
        .Method("GetConnection", &TwoWayConnection::GetConnection)
        .Method("RemoveConnection", &TwoWayConnection::RemoveConnection)
        .Method("Clear", &TwoWayConnection::Clear);
  }

 private:
  static Engine::Generator<Connection<T1, T2>> Walk(const TwoWayConnection* self) {
    for (int i = 0; i < self->Count(); ++i) co_yield self->GetConnection(i);
  }
  template <class T>
  static int Position(const std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }
  bool InRange(int i) const { return i >= 0 && i < Count(); }
};

}  // namespace Lumora
