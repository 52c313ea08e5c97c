/*
 * Turns the bytes of a binary object stream into a Graph in one forward pass, then checks the
 * links. Run takes top-level records until the end mark, and ReadRecord picks the method for each,
 * which may come back to ReadRecord for what is nested inside. Objects and class layouts collect
 * in one shared graph whose slots hold ids, so an object may be named before it has been read. The
 * methods share one read position that only moves forward, so fields must be read in stream order.
 * A broken rule ends in Fail, which throws and gives up the partial graph.
 */
#include "framework/core/save/nrbf_reader.h"

#include <bit>
#include <cstring>

namespace Lumora::Nrbf {

int ClassInfo::MemberIndex(std::string_view member) const {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i] == member) return static_cast<int>(i);
  }
  return -1;
}

// The decoder takes 0 to mean "no fixed width": it then handles Char on its own and refuses the
// rest. Giving another type a size here makes the decoder accept it.
int PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

namespace {

// Holds the read position, slot budget and graph for one stream. It points at the caller's bytes
// without owning them, and Run moves the graph out, so a Decoder serves one call.
class Decoder {
 public:
  explicit Decoder(std::span<const std::byte> bytes)
      : data_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()) {
    // Null runs make slots cheaply, so the whole graph's slots are capped by the input's size.
    slotBudget_ = size_ * 4 + 1024;
  }

  Graph Run() {
    if (Byte() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      Fail("the stream does not start with a header");
    }
    graph_.rootId = Int32();
    Int32();  // header id
    if (Int32() != 1 || Int32() != 0) Fail("unknown format version");
    for (;;) {
      const auto type = static_cast<RecordType>(Byte());
      if (type == RecordType::MessageEnd) break;
      Slot slot;
      // At the top level a class, string, array or reference is accepted; a bare null or primitive
      // is refused, as nothing would hold it.
      if (!ReadRecord(type, slot, 0) || slot.kind != Slot::Kind::Reference) {
        Fail("a value record outside any object");
      }
    }
    // References can point forward, so they can be checked only once every object is in.
    for (const Object& object : graph_.objects) {
      for (const Slot& slot : object.slots) {
        if (slot.kind == Slot::Kind::Reference && !graph_.byId.contains(slot.reference)) {
          Fail("reference to object " + std::to_string(slot.reference) + " that is not there");
        }
      }
    }
    if (!graph_.byId.contains(graph_.rootId)) Fail("the root object is missing");
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw FormatError(why + " (at byte " + std::to_string(pos_) + ")");
  }
  void Need(std::size_t n) const {
    // Subtracting from the size avoids the overflow that pos_ + n could have; pos_ never passes
    // size_, so the difference cannot wrap.
    if (n > size_ - pos_) Fail("the stream ends early");
  }
  std::uint8_t Byte() {
    Need(1);
    return data_[pos_++];
  }
  // Gives n bytes, at most 8, lowest first and zero-extended: 2A 01 becomes 0x012A, which is 298.
  // Signs are not extended, so an Int16 of -1 stays 0xFFFF and whoever uses the bits must cast to
  // the type first.
  std::uint64_t Raw(int n) {
    Need(static_cast<std::size_t>(n));
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&v, data_ + pos_, static_cast<std::size_t>(n));
    } else {
      for (int i = 0; i < n; ++i) v |= std::uint64_t(data_[pos_ + i]) << (8 * i);
    }
    pos_ += static_cast<std::size_t>(n);
    return v;
  }
  std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }
  // For lists whose items take at least one byte each: a count above the bytes left cannot be
  // true, and refusing it here bounds the reserve that follows.
  std::int32_t Count() {
    const std::int32_t n = Int32();
    if (n < 0 || static_cast<std::size_t>(n) > size_ - pos_) Fail("bad count " + std::to_string(n));
    return n;
  }
  std::string Text() {
    std::uint32_t length = 0;
    // The length comes in groups of 7 bits, lowest first, the top bit telling that another
    // follows: AC 02 gives 44 + (2 << 7) = 300. A fifth byte, at shift 28, is the last allowed.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("bad text length");
      const std::uint8_t b = Byte();
      length |= std::uint32_t(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    Need(length);
    std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
  }

  // One budget covers the whole stream and is never refilled: 100 bytes allow 1424 slots over all
  // classes and arrays.
  void Spend(std::size_t slots) {
    if (slots > slotBudget_) Fail("more slots than the stream can hold");
    slotBudget_ -= slots;
  }

  Slot Primitive(PrimitiveType type) {
    Slot slot;
    PrimitiveInto(type, slot);
    return slot;
  }
  void PrimitiveInto(PrimitiveType type, Slot& slot) {
    slot.kind = Slot::Kind::Primitive;
    slot.type = type;
    if (const int n = PrimitiveSize(type)) {
      slot.bits = Raw(n);
    } else if (type == PrimitiveType::Char) {
      // One character in UTF-8; the lead byte says how many follow.
      const std::uint8_t lead = Byte();
      const int extra = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
      // The bytes are packed with the lead highest, not turned into a code point: C3 A9 gives
      // 0xC3A9.
      slot.bits = lead;
      for (int i = 0; i < extra; ++i) slot.bits = (slot.bits << 8) | Byte();
    } else {
      Fail("unsupported primitive type " + std::to_string(int(type)));
    }
  }

  MemberType ReadMemberType(BinaryType binary) {
    MemberType t;
    t.binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        t.primitive = static_cast<PrimitiveType>(Byte());
        // Refused at the declaration, so that a layout never promises a primitive member that
        // PrimitiveInto cannot read.
        if (PrimitiveSize(t.primitive) == 0 && t.primitive != PrimitiveType::Char) {
          Fail("unsupported primitive member type");
        }
        break;
      case BinaryType::SystemClass:
        t.className = Text();
        break;
      case BinaryType::Class:
        t.className = Text();
        t.library = Int32();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        Fail("unknown member type " + std::to_string(int(binary)));
    }
    return t;
  }

  std::size_t AddObject(Object object) {
    if (!graph_.byId.emplace(object.id, graph_.objects.size()).second) {
      Fail("object id " + std::to_string(object.id) + " appears twice");
    }
    graph_.objects.push_back(std::move(object));
    return graph_.objects.size() - 1;
  }

  // Reads the class header of a record that declares its layout, then its members.
  Slot ClassRecord(RecordType type, int depth) {
    Object object;
    object.record = type;
    object.id = Int32();
    ClassInfo info;
    if (type == RecordType::ClassWithId) {
      // A later object of a class takes its layout from an object already read; this is that
      // object's id, not an index into the classes.
      const std::int32_t metadata = Int32();
      const Object* owner = graph_.Find(metadata);
      if (!owner || owner->kind != Object::Kind::Class) Fail("unknown class layout");
      object.classIndex = owner->classIndex;
    } else {
      info.name = Text();
      const std::int32_t members = Count();
      info.members.reserve(static_cast<std::size_t>(members));
      for (std::int32_t i = 0; i < members; ++i) info.members.push_back(Text());
      const bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                         type == RecordType::ClassWithMembersAndTypes;
      if (typed) {
        std::vector<BinaryType> binaries;
        for (std::int32_t i = 0; i < members; ++i) binaries.push_back(BinaryType(Byte()));
        for (BinaryType b : binaries) info.types.push_back(ReadMemberType(b));
      }
      if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        info.library = Int32();
        // The library must have been declared earlier in the stream, unlike referenced objects,
        // which may come later.
        if (!graph_.libraries.contains(info.library)) Fail("unknown library");
      }
      object.classIndex = static_cast<std::int32_t>(graph_.classes.size());
      graph_.classes.push_back(std::move(info));
    }
    const std::int32_t classIndex = object.classIndex;
    const std::size_t count = graph_.classes[classIndex].members.size();
    Spend(count);
    const std::int32_t id = object.id;
    // Registered before its members are read, so that an object nested in it can already name its
    // id as the layout.
    const std::size_t index = AddObject(std::move(object));
    // Filled in place: nested records may add objects and classes meanwhile.
    std::vector<Slot> slots(count);
    for (std::size_t i = 0; i < count; ++i) {
      // Fetched anew each turn: a nested class may grow graph_.classes and leave an older
      // reference dangling.
      const ClassInfo& cls = graph_.classes[classIndex];
      // Members declared primitive have no record byte in front; the others, and all members of an
      // untyped layout, start with one.
      if (!cls.types.empty() && cls.types[i].binary == BinaryType::Primitive) {
        PrimitiveInto(cls.types[i].primitive, slots[i]);
      } else {
        slots[i] = Value(depth + 1);
      }
    }
    graph_.objects[index].slots = std::move(slots);
    return Reference(id);
  }

  static Slot Reference(std::int32_t id) {
    Slot slot;
    slot.kind = Slot::Kind::Reference;
    slot.reference = id;
    return slot;
  }

  Slot Array(RecordType type, int depth) {
    Object object;
    object.kind = Object::Kind::Array;
    object.record = type;
    object.id = Int32();
    std::int32_t length = 0;
    if (type == RecordType::BinaryArray) {
      const std::uint8_t shape = Byte();
      if (shape != 0) Fail("only single-dimension arrays are supported");
      if (Int32() != 1) Fail("only single-dimension arrays are supported");
      length = Int32();
      object.elementType = ReadMemberType(BinaryType(Byte()));
    } else {
      length = Int32();
      if (type == RecordType::ArraySinglePrimitive) {
        object.elementType = ReadMemberType(BinaryType::Primitive);
      } else {
        object.elementType.binary =
            type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
    }
    if (length < 0) Fail("negative array length");
    const auto n = static_cast<std::size_t>(length);
    Spend(n);
    const bool primitive = object.elementType.binary == BinaryType::Primitive;
    // 1000 Int32 elements need 4000 bytes here, before space is reserved for them. Char counts as
    // 0 and is checked as each character is read.
    if (primitive) Need(n * static_cast<std::size_t>(PrimitiveSize(object.elementType.primitive)));
    object.slots.reserve(n);
    const std::size_t index = AddObject(std::move(object));
    std::vector<Slot> slots;
    slots.reserve(n);
    while (slots.size() < n) {
      if (primitive) {
        PrimitiveInto(graph_.objects[index].elementType.primitive, slots.emplace_back());
        continue;
      }
      const auto record = static_cast<RecordType>(Byte());
      // A null run fills several elements with one record: in an array of 5 with 2 read, a run of
      // 3 ends it and a run of 4 fails. Runs are handled here alone, so a class member given one
      // is refused.
      std::size_t nulls = 0;
      if (record == RecordType::ObjectNullMultiple256) {
        nulls = Byte();
      } else if (record == RecordType::ObjectNullMultiple) {
        const std::int32_t c = Int32();
        if (c < 0) Fail("negative null run");
        nulls = static_cast<std::size_t>(c);
      } else {
        Slot slot;
        if (!ReadRecord(record, slot, depth + 1)) Fail("a record that is not a value");
        slots.push_back(slot);
        continue;
      }
      if (nulls > n - slots.size()) Fail("null run past the array's end");
      slots.resize(slots.size() + nulls);
    }
    graph_.objects[index].slots = std::move(slots);
    return Reference(graph_.objects[index].id);
  }

  Slot Value(int depth) { return ValueOf(static_cast<RecordType>(Byte()), depth); }
  Slot ValueOf(RecordType type, int depth) {
    Slot slot;
    if (!ReadRecord(type, slot, depth)) Fail("a record that is not a value");
    return slot;
  }

  // Reads one record whose type byte is read; false for records that are no value.
  bool ReadRecord(RecordType type, Slot& slot, int depth) {
    // Depth starts at 0 for top-level records and rises by one for members and elements; 64
    // passes, 65 fails.
    if (depth > MaxNesting) Fail("objects nested too deeply");
    switch (type) {
      case RecordType::BinaryLibrary: {
        const std::int32_t id = Int32();
        if (!graph_.libraries.emplace(id, Text()).second) Fail("library id appears twice");
        slot = Value(depth);  // a library record comes just before the object that uses it
        return true;
      }
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        slot = ClassRecord(type, depth);
        return true;
      case RecordType::BinaryObjectString: {
        Object object;
        object.kind = Object::Kind::String;
        object.record = type;
        object.id = Int32();
        object.text = Text();
        slot = Reference(graph_.objects[AddObject(std::move(object))].id);
        return true;
      }
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        slot = Array(type, depth);
        return true;
      case RecordType::MemberPrimitiveTyped:
        slot = Primitive(static_cast<PrimitiveType>(Byte()));
        return true;
      case RecordType::MemberReference:
        slot = Reference(Int32());
        return true;
      case RecordType::ObjectNull:
        slot = Slot();
        return true;
      // The header, the end mark, null runs and unknown bytes land here; Array picks out null runs
      // before it calls.
      default:
        return false;
    }
  }

  const unsigned char* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::size_t slotBudget_;
  Graph graph_;
};

}  // namespace

// The bytes need to live only for this call: the graph holds its own copies of names and texts.
Graph Read(std::span<const std::byte> bytes) { return Decoder(bytes).Run(); }

Graph Read(std::string_view bytes) {
  return Read(std::as_bytes(std::span<const char>(bytes.data(), bytes.size())));
}

}  // namespace Lumora::Nrbf
