// Writes a save tree in the layout the runtime's own serializer gives it: a node refers to its
// dictionary, the dictionary to one shared comparer and to an array of key-value pairs written
// in place, and every node, list, record and boxed enum comes after the object that refers to it.

#include <bit>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

#include "framework/core/save/nrbf_writer.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"

namespace Lumora::Core::Data::SaveFile {

namespace {

using Engine::TypeKind;
using Engine::Value;
using Nrbf::BinaryType;
using Nrbf::ClassShape;
using Nrbf::MemberType;
using Nrbf::PrimitiveType;

// None also serves as the answer "not a plain number or truth value": strings, enums, structs and
// classes all end there, and WriteValue, ShapeOf and OffsetsOf branch on it.
PrimitiveType PrimitiveOf(TypeKind kind) {
  switch (kind) {
    case TypeKind::Bool:
      return PrimitiveType::Boolean;
    case TypeKind::UInt8:
      return PrimitiveType::Byte;
    case TypeKind::Int8:
      return PrimitiveType::SByte;
    case TypeKind::Int16:
      return PrimitiveType::Int16;
    case TypeKind::UInt16:
      return PrimitiveType::UInt16;
    case TypeKind::Int32:
      return PrimitiveType::Int32;
    case TypeKind::UInt32:
      return PrimitiveType::UInt32;
    case TypeKind::Int64:
      return PrimitiveType::Int64;
    case TypeKind::UInt64:
      return PrimitiveType::UInt64;
    case TypeKind::Float:
      return PrimitiveType::Single;
    case TypeKind::Double:
      return PrimitiveType::Double;
    default:
      return PrimitiveType::None;
  }
}

// The bits of a number or truth value stored at `at`.
std::uint64_t BitsAt(const void* at, TypeKind kind) {
  if (kind == TypeKind::Bool) return *static_cast<const bool*>(at) ? 1 : 0;
  std::uint64_t bits = 0;
  // Only the bytes of the kind are copied into the zeroed word, so on a little-endian machine the
  // upper bytes stay zero and a negative number is not sign-extended: an Int16 of -2 gives 0xFFFE.
  // The kind must be one that PrimitiveOf maps.
  std::memcpy(&bits, at, static_cast<std::size_t>(Nrbf::PrimitiveSize(PrimitiveOf(kind))));
  return bits;
}

std::uint64_t DateBits(const Engine::DateTime& d) {
  // Ticks fill the low 62 bits and the kind the top two, so a kind of 1 sets bit 62. The largest
  // date's ticks stay below 2^62, which keeps the two parts apart.
  return static_cast<std::uint64_t>(d.Ticks()) | (std::uint64_t(d.Kind()) << 62);
}

// The smallest prime at least n: the table size the runtime's dictionary reaches for n keys.
std::int32_t HashSize(std::size_t count) {
  if (count == 0) return 0;
  auto prime = [](std::size_t n) {
    for (std::size_t d = 2; d * d <= n; ++d) {
      if (n % d == 0) return false;
    }
    return true;
  };
  std::size_t size = 3;
  while (size < count) {
    // Doubles, then climbs to the next prime, as a growing table does. Ten keys go 3, 6 to 7, 14
    // to 17, and 17 is returned; three keys stay at 3.
    size *= 2;
    while (!prime(size)) ++size;
  }
  return static_cast<std::int32_t>(size);
}

// Objects are written breadth first from a queue. A method writes its own members at once, takes
// ids for the objects they refer to and queues the bodies. Nothing records which objects were
// already written, so one reached by two paths gets two ids and two copies, and the data must hold
// no cycle or the queue would never drain. An instance serves one Run.
class TreeWriter {
 public:
  explicit TreeWriter(std::string& out) : w_(out, 1) {
    // The library id has to exist before any shape of a game class is built, since node_ below and
    // later ShapeOf and WriteList copy it. Shapes of the runtime's own classes carry 0 instead.
    game_ = w_.Library(SaveTypes::GameLibrary);
    MemberType dict{BinaryType::SystemClass, PrimitiveType::None, Names::Dictionary(), 0};
    node_ = {std::string(Names::Node),
             {std::string(Names::NodeData), std::string(Names::NodeInheritedData)},
             {dict, dict},
             game_};
    const MemberType int32{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
    const MemberType comparer{BinaryType::SystemClass, PrimitiveType::None, Names::Comparer(), 0};
    const MemberType pairs{BinaryType::SystemClass, PrimitiveType::None,
                           Names::KeyValuePair() + "[]", 0};
    dictionary_ = {Names::Dictionary(),
                   {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                   {int32, comparer, int32, pairs},
                   0};
    // An empty dictionary has no pair array, so its shape drops the fourth member. WriteDictionary
    // must pick the shape and stop early by the same test, or the values would no longer match the
    // declared members.
    emptyDictionary_ = {
        Names::Dictionary(), {"Version", "Comparer", "HashSize"}, {int32, comparer, int32}, 0};
    comparer_ = {Names::Comparer(), {}, {}, 0};
    pair_ = {Names::KeyValuePair(),
             {"key", "value"},
             {{BinaryType::String, PrimitiveType::None, {}, 0},
              {BinaryType::Object, PrimitiveType::None, {}, 0}},
             0};
  }

  void Run(const PersistentData& root) {
    // The root takes the same id, 1, that the constructor hands to the writer.
    WriteNode(1, root);
    while (!queue_.empty()) {
      // The entry is taken off before it runs, and whatever it queues goes behind all that waits
      // already. For a root holding data the order is root, dictionary, comparer, pair array, then
      // the objects the pairs refer to.
      Pending p = std::move(queue_.front());
      queue_.pop_front();
      p.write();
    }
    w_.End();
  }

 private:
  struct Pending {
    std::function<void()> write;
  };

  // Takes the id now, so that the caller can write a reference to it at once, and binds it to the
  // body that runs later. The caller must write the returned id, or the object would stand in the
  // file with nothing pointing to it.
  std::int32_t Later(std::function<void(std::int32_t)> write) {
    const std::int32_t id = w_.NewId();
    queue_.push_back({[write = std::move(write), id] { write(id); }});
    return id;
  }

  void WriteNode(std::int32_t id, const PersistentData& node) {
    w_.BeginClass(id, node_);
    // Both members of the node refer to this one dictionary, so it is queued once and its id
    // written twice. The callback holds the node by reference only, so the node must stay alive
    // and unchanged until the queue reaches it.
    const std::int32_t dict = Later([this, &node](std::int32_t d) { WriteDictionary(d, node); });
    w_.Reference(dict);
    w_.Reference(dict);
  }

  void WriteDictionary(std::int32_t id, const PersistentData& node) {
    const std::size_t count = node.Count();
    w_.BeginClass(id, count ? dictionary_ : emptyDictionary_);
    // The values follow the shape's order: Version, which is given the key count, then Comparer,
    // HashSize and, unless empty, KeyValuePairs.
    w_.Int32(static_cast<std::int32_t>(count));
    // The first dictionary queues the comparer, and later ones find the id set and refer to the
    // same object.
    if (!comparerId_) {
      comparerId_ = Later([this](std::int32_t c) { w_.BeginClass(c, comparer_); });
    }
    w_.Reference(comparerId_);
    w_.Int32(HashSize(count));
    if (!count) return;
    w_.Reference(Later([this, &node](std::int32_t a) {
      w_.BeginClassArray(a, static_cast<std::int32_t>(node.Count()), Names::KeyValuePair(), 0);
      for (const auto& [key, value] : node) {
        // Each pair is a class record inside the array, with no reference to it, and takes the
        // next id downwards: -1, -2 and so on, shared with inline structs and enums.
        w_.BeginClass(--inlineId_, pair_);
        w_.String(key);
        WriteValue(value);
      }
    }));
  }

  // A value in a slot declared Object.
  void WriteValue(const Value& v) {
    // Null has no type to look at, so it must be dealt with before GetType is dereferenced.
    if (v.IsNull()) {
      w_.Null();
      return;
    }
    const Engine::Type& type = *v.GetType();
    // Plain numbers and truth values are picked by kind. The tests after strings compare Type
    // addresses, which relies on there being one Type object for each type.
    if (const PrimitiveType p = PrimitiveOf(type.Kind()); p != PrimitiveType::None) {
      w_.Typed(p, BitsAt(v.Address(), type.Kind()));
    } else if (type.Kind() == TypeKind::String) {
      w_.String(*v.TryGet<std::string>());
    } else if (&type == &Engine::TypeOf<Engine::DateTime>()) {
      w_.Typed(PrimitiveType::DateTime, DateBits(v.As<Engine::DateTime>()));
    } else if (&type == &Engine::TypeOf<Engine::TimeSpan>()) {
      w_.Typed(PrimitiveType::TimeSpan,
               static_cast<std::uint64_t>(v.As<Engine::TimeSpan>().Ticks()));
    } else if (&type == &Engine::TypeOf<PersistentData>()) {
      // The value itself is captured, not a reference to it, because the callback runs after this
      // call has returned.
      w_.Reference(
          Later([this, v](std::int32_t id) { WriteNode(id, *v.TryGet<PersistentData>()); }));
    } else if (&type == &Engine::TypeOf<PersistentDataList>()) {
      w_.Reference(Later([this, v](std::int32_t id) { WriteList(id, v, nullptr); }));
    } else if (const SaveTypes::Entry* list = SaveTypes::OfList(&type)) {
      // The callback keeps a pointer into the SaveTypes tables, so these must not be reset while a
      // tree is being written.
      w_.Reference(Later([this, v, list](std::int32_t id) { WriteList(id, v, list); }));
    } else {
      // What is left must be a listed record or enum. A boxed enum comes here too, as PrimitiveOf
      // gives None for it, and becomes an object of its own.
      const SaveTypes::Entry& entry = EntryOf(type);
      w_.Reference(Later([this, v, &entry](std::int32_t id) { WriteRecord(id, v, entry); }));
    }
  }

  const SaveTypes::Entry& EntryOf(const Engine::Type& type) {
    const SaveTypes::Entry* entry = SaveTypes::Of(&type);
    // An unlisted type ends the whole write: the exception passes through Run and Write to the
    // caller.
    if (!entry) throw std::invalid_argument(type.FullName() + " is not a save type");
    return *entry;
  }

  // A list of nodes (entry null) or of listed records.
  void WriteList(std::int32_t id, const Value& list, const SaveTypes::Entry* entry) {
    const std::string element = entry ? entry->wireName : std::string(Names::Node);
    // One shape is kept for each element name, so all lists of the same element share it.
    auto [it, added] = lists_.try_emplace(element);
    ClassShape& shape = it->second;
    if (added) {
      const MemberType int32{BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
      shape = {Names::List(element, false),
               {"_items", "_size", "_version"},
               {{BinaryType::Class, PrimitiveType::None, element + "[]", game_}, int32, int32},
               0};
    }
    const Engine::Type& type = *list.GetType();
    const auto count = static_cast<std::int32_t>(type.Count(list));
    w_.BeginClass(id, shape);
    // The array's id is taken before the list's members are written, as _items comes first among
    // them.
    const std::int32_t items = w_.NewId();
    w_.Reference(items);
    // _size and _version both get the count. The array is made exactly as long, with no spare
    // slots.
    w_.Int32(count);
    w_.Int32(count);
    queue_.push_back({[this, items, list, element, count, entry] {
      w_.BeginClassArray(items, count, element, game_);
      const Engine::Type& t = *list.GetType();
      for (std::int32_t i = 0; i < count; ++i) {
        Value item = t.Element(list, static_cast<std::size_t>(i));
        // A null element still takes its slot, so the array holds as many items as it declared.
        if (item.IsNull()) {
          w_.Null();
        } else if (!entry) {
          w_.Reference(Later(
              [this, item](std::int32_t n) { WriteNode(n, *item.TryGet<PersistentData>()); }));
        } else if (entry->type->IsReference()) {
          w_.Reference(
              Later([this, item, entry](std::int32_t r) { WriteRecord(r, item, *entry); }));
        } else {
          // Struct elements sit in the array itself, while record classes above become objects of
          // their own behind a reference.
          WriteRecord(--inlineId_, item, *entry);
        }
      }
    }});
  }

  // Builds the shape on first use and fills fields_ in the same order, so that index i means the
  // same member in shape.members, shape.types and fields_. WriteRecord relies on this.
  const ClassShape& ShapeOf(const SaveTypes::Entry& entry) {
    auto [it, added] = records_.try_emplace(entry.type);
    if (!added) return it->second;
    ClassShape& shape = it->second;
    shape.name = entry.wireName;
    shape.library = entry.system ? 0 : game_;
    const Engine::Type& type = *entry.type;
    if (type.IsEnum()) {
      // An enum is written as a class with a single number of its underlying type and leaves
      // fields_ untouched.
      shape.members = {"value__"};
      shape.types = {{BinaryType::Primitive, PrimitiveOf(type.UnderlyingKind()), {}, 0}};
      return shape;
    }
    for (const Engine::Member* m : type.GetMembers(
             Engine::MemberKind::Field, Engine::Instance | Engine::Public | Engine::NonPublic)) {
      const Engine::Type& field = *m->ValueType();
      MemberType t;
      if (const PrimitiveType p = PrimitiveOf(field.Kind()); p != PrimitiveType::None) {
        t = {BinaryType::Primitive, p, {}, 0};
      } else if (field.Kind() == TypeKind::String) {
        t = {BinaryType::String, PrimitiveType::None, {}, 0};
      } else if (&field == &Engine::TypeOf<Engine::DateTime>()) {
        // A DateTime member counts as a primitive. A TimeSpan member has no such branch here,
        // unlike a boxed one in WriteValue, and needs an entry of its own.
        t = {BinaryType::Primitive, PrimitiveType::DateTime, {}, 0};
      } else {
        // Enum, struct and record members must all be listed. The entry's system flag decides
        // whether the member is declared with the game's library.
        const SaveTypes::Entry& inner = EntryOf(field);
        t = inner.system
                ? MemberType{BinaryType::SystemClass, PrimitiveType::None, inner.wireName, 0}
                : MemberType{BinaryType::Class, PrimitiveType::None, inner.wireName, game_};
      }
      shape.members.push_back(m->Name());
      shape.types.push_back(std::move(t));
      fields_[entry.type].push_back(m);
    }
    return shape;
  }

  void WriteRecord(std::int32_t id, const Value& value, const SaveTypes::Entry& entry) {
    // Must come before fields_ is read below, because ShapeOf fills it.
    const ClassShape& shape = ShapeOf(entry);
    w_.BeginClass(id, shape);
    if (entry.type->IsEnum()) {
      const TypeKind kind = entry.type->UnderlyingKind();
      w_.Primitive(PrimitiveOf(kind), BitsAt(value.Address(), kind));
      return;
    }
    // These references stay valid while nested records add their own types, since a std::map does
    // not move its elements. A container that does would break the loop below.
    const std::vector<const Engine::Member*>& fields = fields_[entry.type];
    const std::vector<std::ptrdiff_t>& offsets = OffsetsOf(value, fields);
    const char* base = static_cast<const char*>(value.Address());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const Engine::Member& m = *fields[i];
      const Engine::Type& field = *m.ValueType();
      const MemberType& t = shape.types[i];
      if (t.binary == BinaryType::Primitive) {
        if (t.primitive == PrimitiveType::DateTime) {
          // Dates go through reflection because OffsetsOf measures only numbers, truth values and
          // strings and leaves -1 for the rest.
          w_.Primitive(t.primitive, DateBits(m.Get(value).As<Engine::DateTime>()));
        } else {
          w_.Primitive(t.primitive, BitsAt(base + offsets[i], field.Kind()));
        }
      } else if (t.binary == BinaryType::String) {
        w_.String(*reinterpret_cast<const std::string*>(base + offsets[i]));
      } else {
        Value inner = m.Get(value);
        const SaveTypes::Entry& e = EntryOf(field);
        // Tested first, so a null record member is written as null and no object is queued for it.
        if (inner.IsNull()) {
          w_.Null();
        } else if (field.IsReference()) {
          w_.Reference(Later([this, inner, &e](std::int32_t r) { WriteRecord(r, inner, e); }));
        } else {
          WriteRecord(--inlineId_, inner, e);  // value types sit inside their owner
        }
      }
    }
  }

  // Where the numbers and texts of a record sit in an instance of its exact type, measured on
  // the first such instance; -1 for members read through reflection.
  const std::vector<std::ptrdiff_t>& OffsetsOf(const Value& value,
                                               const std::vector<const Engine::Member*>& fields) {
    // Keyed by the instance's own type, not the entry's, because a base's members need not sit at
    // the same distance in a derived object.
    auto [it, added] = offsets_.try_emplace(value.GetType());
    if (added) {
      const char* base = static_cast<const char*>(value.Address());
      for (const Engine::Member* m : fields) {
        const Engine::Type& t = *m->ValueType();
        const bool inPlace =
            PrimitiveOf(t.Kind()) != PrimitiveType::None || t.Kind() == TypeKind::String;
        // A member found 24 bytes past the start gives 24, which holds for every instance of that
        // type. The -1 entries keep the list in step with fields.
        it->second.push_back(inPlace ? static_cast<const char*>(m->Address(value).Address()) - base
                                     : -1);
      }
    }
    return it->second;
  }

  Nrbf::Writer w_;
  std::int32_t game_ = 0;
  // 0 until the first dictionary has queued the comparer.
  std::int32_t comparerId_ = 0;
  std::int32_t inlineId_ = 0;  // value types take negative ids, as the runtime gives them
  ClassShape node_, dictionary_, emptyDictionary_, comparer_, pair_;
  std::map<std::string, ClassShape> lists_;
  std::map<const Engine::Type*, ClassShape> records_;
  // Filled by ShapeOf together with records_, in member order.
  std::map<const Engine::Type*, std::vector<const Engine::Member*>> fields_;
  std::map<const Engine::Type*, std::vector<std::ptrdiff_t>> offsets_;
  std::deque<Pending> queue_;
};

}  // namespace

void Write(const PersistentData& root, std::string& out) {
  // Cleared before anything is checked, so the former contents are gone even when the write
  // throws.
  out.clear();
  TreeWriter(out).Run(root);
}

}  // namespace Lumora::Core::Data::SaveFile
