/*
 * Calls append bytes straight to the caller's string: usually a one-byte record type, then its
 * fields, with numbers low byte first and texts behind a variable-length size. Nothing is patched
 * afterwards, so calls must come in stream order, from the header that the constructor writes to
 * the closing record of End. Three maps remember the libraries, layouts and texts already written,
 * so later uses shrink to an id. Those ids come from a single counter.
 */
#include "framework/core/save/nrbf_writer.h"

#include <bit>

namespace Lumora::Nrbf {

// With the default root id of 1, the first id handed out is 2. The string is held by reference and
// must outlive the writer.
Writer::Writer(std::string& out, std::int32_t rootId) : out_(out), nextId_(rootId + 1) {
  Record(RecordType::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);
  Int32(1);
  Int32(0);
}

// Only the low bytes of bits are written. Int32(-1) arrives as 0xFFFFFFFF and gives four FF bytes;
// the shifting branch yields the same order on a big-endian host.
void Writer::Raw(std::uint64_t bits, int bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    out_.append(reinterpret_cast<const char*>(&bits), static_cast<std::size_t>(bytes));
  } else {
    for (int i = 0; i < bytes; ++i) Byte(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
}

void Writer::Single(float v) { Raw(std::bit_cast<std::uint32_t>(v), 4); }
void Writer::Double(double v) { Raw(std::bit_cast<std::uint64_t>(v), 8); }

void Writer::Primitive(PrimitiveType type, std::uint64_t bits) { Raw(bits, PrimitiveSize(type)); }

void Writer::Typed(PrimitiveType type, std::uint64_t bits) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(type));
  Primitive(type, bits);
}

void Writer::Text(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Seven bits go out per byte, lowest first, and the high bit says that more follow: 300 becomes
  // AC 02.
  while (length >= 0x80) {
    Byte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<std::uint8_t>(length));
  out_.append(text);
}

// The record lands wherever the stream stands at the first call, and a shape needs the id before
// BeginClass writes it.
std::int32_t Writer::Library(std::string_view name) {
  auto it = libraries_.find(std::string(name));
  if (it != libraries_.end()) return it->second;
  const std::int32_t id = nextId_++;  // libraries and objects share one id space
  libraries_.emplace(std::string(name), id);
  Record(RecordType::BinaryLibrary);
  Int32(id);
  Text(name);
  return id;
}

void Writer::Type(const MemberType& type) {
  switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      Byte(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      Text(type.className);
      break;
    case BinaryType::Class:
      Text(type.className);
      Int32(type.library);
      break;
    default:
      break;
  }
}

void Writer::BeginClass(std::int32_t id, const ClassShape& shape) {
  if (auto it = layouts_.find(&shape); it != layouts_.end()) {
    Record(RecordType::ClassWithId);
    Int32(id);
    Int32(it->second);
    return;
  }
  // Later objects of this shape name this id instead of the layout, so a shape changed after its
  // first use would go unnoticed.
  layouts_.emplace(&shape, id);
  Record(shape.library ? RecordType::ClassWithMembersAndTypes
                       : RecordType::SystemClassWithMembersAndTypes);
  Int32(id);
  Text(shape.name);
  Int32(static_cast<std::int32_t>(shape.members.size()));
  for (const std::string& member : shape.members) Text(member);
  // All kind bytes come before any extra type details, hence two passes. There must be one type
  // per member.
  for (const MemberType& type : shape.types) Byte(static_cast<std::uint8_t>(type.binary));
  for (const MemberType& type : shape.types) Type(type);
  if (shape.library) Int32(shape.library);
}

void Writer::String(std::string_view text) {
  // The 0 is a placeholder; a repeated text draws no new id.
  auto [it, added] = strings_.try_emplace(std::string(text), 0);
  if (!added) {
    Reference(it->second);
    return;
  }
  it->second = NewId();
  Record(RecordType::BinaryObjectString);
  Int32(it->second);
  Text(text);
}

void Writer::Reference(std::int32_t id) {
  Record(RecordType::MemberReference);
  Int32(id);
}

void Writer::Null() { Record(RecordType::ObjectNull); }

// One null takes one byte, 255 take two, and 300 take a single record with a 32-bit count. Zero
// writes nothing.
void Writer::Nulls(std::size_t count) {
  while (count > 0) {
    if (count == 1) {
      Null();
      return;
    }
    if (count < 256) {
      Record(RecordType::ObjectNullMultiple256);
      Byte(static_cast<std::uint8_t>(count));
      return;
    }
    const auto run = static_cast<std::int32_t>(std::min<std::size_t>(count, INT32_MAX));
    Record(RecordType::ObjectNullMultiple);
    Int32(run);
    count -= static_cast<std::size_t>(run);
  }
}

void Writer::BeginClassArray(std::int32_t id, std::int32_t length, std::string_view className,
                             std::int32_t library) {
  Record(RecordType::BinaryArray);
  Int32(id);
  Byte(0);  // single dimension
  Int32(1);
  Int32(length);
  MemberType type;
  type.binary = library ? BinaryType::Class : BinaryType::SystemClass;
  type.className = std::string(className);
  type.library = library;
  Byte(static_cast<std::uint8_t>(type.binary));
  Type(type);
}

void Writer::End() { Record(RecordType::MessageEnd); }

}  // namespace Lumora::Nrbf
