// Turns a decoded graph into a save tree. Only nodes, lists and the types that SaveTypes lists
// are made; an object that is reached again while it is still being read is a cycle.

#include <bit>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/date_time.h"
#include "framework/core/save/nrbf_reader.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"

namespace Lumora::Core::Data::SaveFile {

namespace {

using Engine::TypeKind;
using Engine::Value;
using Nrbf::FormatError;
using Nrbf::Object;
using Nrbf::PrimitiveType;
using Nrbf::Slot;

// Void stands for primitives without a direct counterpart, such as DateTime and TimeSpan. SetField
// then finds no matching kind and takes the slower way through Convert.
Engine::TypeKind KindOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return TypeKind::Bool;
    case PrimitiveType::Byte:
      return TypeKind::UInt8;
    case PrimitiveType::SByte:
      return TypeKind::Int8;
    case PrimitiveType::Int16:
      return TypeKind::Int16;
    case PrimitiveType::UInt16:
      return TypeKind::UInt16;
    case PrimitiveType::Int32:
      return TypeKind::Int32;
    case PrimitiveType::UInt32:
      return TypeKind::UInt32;
    case PrimitiveType::Int64:
      return TypeKind::Int64;
    case PrimitiveType::UInt64:
      return TypeKind::UInt64;
    case PrimitiveType::Single:
      return TypeKind::Float;
    case PrimitiveType::Double:
      return TypeKind::Double;
    default:
      return TypeKind::Void;
  }
}

// Boxes the raw bits as exactly the type that the stream declared. Narrow integers keep their low
// bits, so 0xFFFF gives -1 as Int16 and 65535 as UInt16, while floating-point values are
// reinterpreted bit for bit rather than converted.
Value Primitive(const Slot& slot) {
  const std::uint64_t b = slot.bits;
  switch (slot.type) {
    case PrimitiveType::Boolean:
      return Value::From(b != 0);
    case PrimitiveType::Byte:
      return Value::From(static_cast<std::uint8_t>(b));
    case PrimitiveType::SByte:
      return Value::From(static_cast<std::int8_t>(b));
    case PrimitiveType::Int16:
      return Value::From(static_cast<std::int16_t>(b));
    case PrimitiveType::UInt16:
      return Value::From(static_cast<std::uint16_t>(b));
    case PrimitiveType::Int32:
      return Value::From(static_cast<std::int32_t>(b));
    case PrimitiveType::UInt32:
      return Value::From(static_cast<std::uint32_t>(b));
    case PrimitiveType::Int64:
      return Value::From(static_cast<std::int64_t>(b));
    case PrimitiveType::UInt64:
      return Value::From(b);
    case PrimitiveType::Single:
      return Value::From(std::bit_cast<float>(static_cast<std::uint32_t>(b)));
    case PrimitiveType::Double:
      return Value::From(std::bit_cast<double>(b));
    case PrimitiveType::TimeSpan:
      return Value::From(Engine::TimeSpan(static_cast<std::int64_t>(b)));
    case PrimitiveType::DateTime: {
      // The ticks in the low 62 bits and the kind in the top two, as the clock showed them.
      const auto ticks = static_cast<std::int64_t>(b & ((std::uint64_t(1) << 62) - 1));
      // The mask has removed the top bits, so ticks cannot be negative and only the upper bound
      // needs a test.
      if (ticks > Engine::DateTime::MaxTicks) throw FormatError("date-time out of range");
      const std::uint64_t kind = b >> 62;
      // Kinds 2 and 3 both become Local.
      return Value::From(Engine::DateTime(ticks, kind == 0   ? Engine::DateTimeKind::Unspecified
                                                 : kind == 1 ? Engine::DateTimeKind::Utc
                                                             : Engine::DateTimeKind::Local));
    }
    default:
      throw FormatError("a primitive that a save tree does not hold");
  }
}

// Walks the graph depth first from the root. Node, List and Record build the values, and Convert
// picks among them by the class name in the stream. The graph is held by reference and must
// outlive the reader.
class TreeReader {
 public:
  explicit TreeReader(const Nrbf::Graph& graph) : g_(graph) {}

  // The root passes through the same class check as any child, so a graph with another root class
  // is refused.
  PersistentDataPtr Root() { return Node(Deref(g_.rootId)); }

 private:
  // A member of a record class and where its storage sits in an instance.
  struct Field {
    const Engine::Member* member = nullptr;  // null for a member that the type lacks: skipped
    std::ptrdiff_t offset = 0;               // for numbers and texts, written in place
  };

  const Object& Deref(std::int32_t id) const { return *g_.Find(id); }  // checked by the reader

  // Insists on a reference to a class object. A null or a primitive in the slot is reported as
  // missing, with what naming the part in the message.
  const Object& ClassObject(const Slot& slot, const char* what) const {
    if (slot.kind != Slot::Kind::Reference) throw FormatError(std::string(what) + " is missing");
    const Object& o = Deref(slot.reference);
    if (o.kind != Object::Kind::Class) throw FormatError(std::string(what) + " is no object");
    return o;
  }

  // Lookup goes by name, so the order in which the file declares its members does not matter.
  const Slot& Member(const Object& o, std::string_view name) const {
    const int i = g_.ClassOf(o).MemberIndex(name);
    if (i < 0) throw FormatError(g_.ClassOf(o).name + " has no member " + std::string(name));
    return o.slots[static_cast<std::size_t>(i)];
  }

  // Marks an object as being read for the life of the guard.
  struct Visit {
    Visit(TreeReader& r, std::int32_t id) : r(r), id(id) {
      // Only objects on the current path are marked. If node 1 holds list 5 and that list holds
      // node 1 again, the second insert fails; an object reached twice from siblings passes, since
      // the first guard has already erased its id.
      if (!r.active_.insert(id).second) throw FormatError("the objects form a cycle");
      // Nodes, lists and records all count towards this depth, which bounds the recursion and so
      // the stack that a deeply nested file can use.
      if (++r.depth_ > Nrbf::MaxNesting) throw FormatError("nodes nested too deeply");
    }
    ~Visit() {
      r.active_.erase(id);
      --r.depth_;
    }
    TreeReader& r;
    std::int32_t id;
  };

  PersistentDataPtr Node(const Object& o) {
    // A node referenced from several places is built once and shared. This test must precede the
    // guard; a node still being read is not in the map yet, so it falls through to the cycle
    // check.
    if (auto it = nodes_.find(o.id); it != nodes_.end()) return it->second;
    if (o.kind != Object::Kind::Class || g_.ClassOf(o).name != Names::Node) {
      throw FormatError("a node of another class");
    }
    Visit visit(*this, o.id);
    const Nrbf::ClassInfo& cls = g_.ClassOf(o);
    // The dictionary may be declared under its inherited name or the plain one; the inherited one
    // wins when both are present.
    int m = cls.MemberIndex(Names::NodeInheritedData);
    if (m < 0) m = cls.MemberIndex(Names::NodeData);
    if (m < 0) throw FormatError("a node without its dictionary");
    const Object& dict = ClassObject(o.slots[static_cast<std::size_t>(m)], "a node's dictionary");
    // The prefix fixes the key type as text but leaves the value type unchecked, because each
    // value is examined by itself in Convert.
    if (!g_.ClassOf(dict).name.starts_with(Names::DictionaryPrefix)) {
      throw FormatError("a node's dictionary is of another class");
    }
    auto node = std::make_shared<PersistentData>();
    // Without this member, or with a null in it, the node simply stays empty.
    if (g_.ClassOf(dict).MemberIndex("KeyValuePairs") >= 0) {
      const Slot& pairs = Member(dict, "KeyValuePairs");
      if (pairs.kind == Slot::Kind::Reference) {
        const Object& array = Deref(pairs.reference);
        if (array.kind != Object::Kind::Array) throw FormatError("the pairs are no array");
        for (const Slot& element : array.slots) {
          const Object& pair = ClassObject(element, "a key-value pair");
          const Slot& key = Member(pair, "key");
          // The kind is tested first because a slot that is no reference has no object to look up.
          if (key.kind != Slot::Kind::Reference ||
              Deref(key.reference).kind != Object::Kind::String) {
            throw FormatError("a key that is no text");
          }
          const std::string& text = Deref(key.reference).text;
          // A second entry for a key is refused rather than letting one of the two win silently.
          if (node->ContainsKey(text)) throw FormatError("the key " + text + " appears twice");
          node->data.Add(text, Convert(Member(pair, "value")));
        }
      }
    }
    // Registered only once complete, so no other reference can receive a half-filled node.
    nodes_.emplace(o.id, node);
    return node;
  }

  // Turns a slot into a boxed value. A null becomes an empty value, which GetOrCreate later
  // replaces with a new object. Class objects are tried as node, then as list, then as a listed
  // type; a name that matches none of these is refused before anything is made for it.
  Value Convert(const Slot& slot) {
    if (slot.kind == Slot::Kind::Null) return Value();
    if (slot.kind == Slot::Kind::Primitive) return Primitive(slot);
    const Object& o = Deref(slot.reference);
    if (o.kind == Object::Kind::String) return Value::From(o.text);
    if (o.kind == Object::Kind::Array) throw FormatError("a bare array in a node");
    const std::string& name = g_.ClassOf(o).name;
    if (name == Names::Node) return Value::From(Node(o));
    if (name.starts_with(Names::ListPrefix)) return List(o, name);
    const SaveTypes::Entry* entry = SaveTypes::Find(name);
    if (!entry) throw FormatError("the type " + name + " may not be read from a save file");
    return Record(o, *entry);
  }

  // Reads the list from its backing array. Unlike nodes, lists and records are not remembered by
  // id, so two references to the same one give two separate copies.
  Value List(const Object& o, const std::string& name) {
    Visit visit(*this, o.id);
    const std::size_t start = Names::ListPrefix.size();
    // The element type is the text between the prefix and the next comma:
    // "[[Core.Data.PersistentData, ..." yields "Core.Data.PersistentData".
    const std::string element = name.substr(start, name.find(',', start) - start);
    const Slot& size = Member(o, "_size");
    if (size.kind != Slot::Kind::Primitive || size.type != PrimitiveType::Int32) {
      throw FormatError("a list without its size");
    }
    const auto count = static_cast<std::int32_t>(size.bits);
    const Slot& items = Member(o, "_items");
    const Object* array = items.kind == Slot::Kind::Reference ? &Deref(items.reference) : nullptr;
    const std::size_t length =
        array && array->kind == Object::Kind::Array ? array->slots.size() : 0;
    // The array may be longer than the list: size 3 over 4 slots reads the first three and ignores
    // the spare one. Without an array the length is 0, so only size 0 gets past this test and the
    // loops below never touch a null array. The sign is tested before the cast, which would turn
    // -1 into a huge number.
    if (count < 0 || static_cast<std::size_t>(count) > length) {
      throw FormatError("a list whose size does not fit its items");
    }
    if (element == Names::Node) {
      auto list = std::make_shared<PersistentDataList>();
      for (std::int32_t i = 0; i < count; ++i) {
        const Slot& s = array->slots[static_cast<std::size_t>(i)];
        // Null elements keep their place, because LoadList pairs nodes with objects by position.
        list->push_back(s.kind == Slot::Kind::Null ? nullptr : Node(ClassObject(s, "a node")));
      }
      return Value::From(list);
    }
    const SaveTypes::Entry* entry = SaveTypes::Find(element);
    // An element type must be listed and also have a list type; being listed alone is not enough.
    if (!entry || !entry->listType) {
      throw FormatError("a list of " + element + " may not be read from a save file");
    }
    Value list = entry->listType->Create();
    for (std::int32_t i = 0; i < count; ++i) {
      const Slot& s = array->slots[static_cast<std::size_t>(i)];
      entry->listType->Add(list, s.kind == Slot::Kind::Null
                                     ? Value::Null(entry->type)
                                     : Record(ClassObject(s, "a list element"), *entry));
    }
    return list;
  }

  // A listed record or enum, its members written by name into a new instance.
  Value Record(const Object& o, const SaveTypes::Entry& entry) {
    // Matters most for list elements, whose own class is declared separately from the element type
    // in the list's name.
    if (g_.ClassOf(o).name != entry.wireName) throw FormatError("an element of another class");
    Visit visit(*this, o.id);
    const Engine::Type& type = *entry.type;
    Value value = type.Create();
    if (type.IsEnum()) {
      const Slot& number = Member(o, "value__");
      if (number.kind != Slot::Kind::Primitive) throw FormatError("an enum without its number");
      // The number may be stored in any integer width; it is widened to 64 bits before the enum
      // takes it. An exception from Assign ends up as a FormatError in Read.
      value.Assign(Value::From(Primitive(number).ToInt64()));
      return value;
    }
    // This reference stays valid while nested records add their own layouts, since an
    // unordered_map does not move its elements when it grows.
    const std::vector<Field>& fields = FieldsOf(o.classIndex, type, value);
    char* base = static_cast<char*>(value.Address());
    // Slots and fields run in parallel, one for each member the file declares. Members of the type
    // that the file lacks keep what Create gave them.
    for (std::size_t i = 0; i < o.slots.size(); ++i) {
      if (fields[i].member) SetField(value, base, fields[i], o.slots[i]);
    }
    return value;
  }

  // Numbers and booleans of exactly the declared kind are written straight into the instance, as
  // are texts. Everything else goes through Convert and the reflected setter, for example an Int32
  // in the file for an Int64 member.
  void SetField(const Value& target, char* base, const Field& field, const Slot& slot) {
    const Engine::Member& member = *field.member;
    const Engine::Type& type = *member.ValueType();
    if (slot.kind == Slot::Kind::Primitive && KindOf(slot.type) == type.Kind()) {
      void* at = base + field.offset;
      if (type.Kind() == TypeKind::Bool) {
        *static_cast<bool*>(at) = slot.bits != 0;
      } else {
        std::memcpy(at, &slot.bits, static_cast<std::size_t>(Nrbf::PrimitiveSize(slot.type)));
      }
      return;
    }
    if (type.Kind() == TypeKind::String) {
      std::string* at = reinterpret_cast<std::string*>(base + field.offset);
      if (slot.kind == Slot::Kind::Null) {
        // A std::string has no null state, so a null text becomes an empty one.
        at->clear();
      } else if (slot.kind == Slot::Kind::Reference &&
                 Deref(slot.reference).kind == Object::Kind::String) {
        *at = Deref(slot.reference).text;
      } else {
        throw FormatError("a text member holds something else");
      }
      return;
    }
    if (slot.kind == Slot::Kind::Null) {
      // Only reference types can hold a null; for a value type it is an error, not a default.
      if (!type.IsReference()) throw FormatError("a value member holds nothing");
      member.Set(target, Value::Null(&type));
      return;
    }
    // Kept outside the try block so that errors from nested objects keep their own message; only a
    // refusal by the setter gets this member's name added.
    Value v = Convert(slot);
    try {
      member.Set(target, v);  // converts numbers; a record of another type is refused
    } catch (const std::exception& e) {
      throw FormatError("the member " + member.Name() + ": " + e.what());
    }
  }

  // The fields for a class layout, found by name once; the offsets are measured on the first
  // instance, since every instance made here is of exactly the listed type.
  const std::vector<Field>& FieldsOf(std::int32_t classIndex, const Engine::Type& type,
                                     const Value& instance) {
    // Keyed by the layout's index in the graph, so the lookup by name runs once per layout,
    // however many objects use it.
    auto [it, added] = fields_.try_emplace(classIndex);
    if (added) {
      const char* base = static_cast<const char*>(instance.Address());
      for (const std::string& name : g_.classes[static_cast<std::size_t>(classIndex)].members) {
        Field field;
        const Engine::Member* m = type.FindMember(
            name, Engine::MemberKind::Field, Engine::Instance | Engine::Public | Engine::NonPublic);
        // A member that is unknown or not writable still gets an entry, with a null member, to
        // keep the list aligned with the slots.
        if (m && m->CanWrite()) {
          field.member = m;
          const Engine::TypeKind kind = m->ValueType()->Kind();
          if (m->ValueType()->IsNumber() || kind == TypeKind::Bool || kind == TypeKind::String) {
            // Measured only for the kinds that SetField writes in place; for others the offset
            // stays 0 and is not used.
            field.offset = static_cast<const char*>(m->Address(instance).Address()) - base;
          }
        }
        it->second.push_back(field);
      }
    }
    return it->second;
  }

  const Nrbf::Graph& g_;
  // Finished nodes by object id.
  std::unordered_map<std::int32_t, PersistentDataPtr> nodes_;
  std::unordered_map<std::int32_t, std::vector<Field>> fields_;
  // Ids on the path from the root to the object being read, kept by Visit.
  std::unordered_set<std::int32_t> active_;
  int depth_ = 0;
};

}  // namespace

PersistentDataPtr Read(std::string_view bytes) {
  // The whole graph is decoded before any value is built, and it lives until the tree is done.
  // Errors from decoding leave here unchanged.
  const Nrbf::Graph graph = Nrbf::Read(bytes);
  try {
    return TreeReader(graph).Root();
  } catch (const FormatError&) {
    // Passed on as it is, so that the handler below does not wrap it a second time.
    throw;
  } catch (const std::exception& e) {
    // A value that the reflected types refuse (a bad enum number, a date out of range) is a
    // broken file like any other.
    throw FormatError(e.what());
  }
}

}  // namespace Lumora::Core::Data::SaveFile
