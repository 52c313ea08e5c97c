#pragma once
// Encodes a binary object-graph stream record by record. The caller walks its own objects and
// says what each record holds; the writer keeps the ids, writes a class's layout once and refers
// to it afterwards, and writes each distinct text once.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/save/nrbf_records.h"

namespace Lumora::Nrbf {

// A class layout that the caller keeps for as long as the writer lives; the writer knows it by
// address. A library of 0 marks a class of the runtime's own library.
struct ClassShape {
  std::string name;
  std::vector<std::string> members;
  std::vector<MemberType> types;
  std::int32_t library = 0;
};

class Writer {
 public:
  explicit Writer(std::string& out, std::int32_t rootId = 1);

  // A fresh object id; the root's id is the one given to the constructor.
  std::int32_t NewId() { return nextId_++; }
  // Id of the library with that name, declared in the stream on first use.
  std::int32_t Library(std::string_view name);

  // Starts an object of the shape; its member values follow, in the shape's order.
  void BeginClass(std::int32_t id, const ClassShape& shape);

  // Raw primitives: members declared Primitive and primitive array elements.
  void Bool(bool v) { Raw(v ? 1 : 0, 1); }
  void Int32(std::int32_t v) { Raw(static_cast<std::uint32_t>(v), 4); }
  void Int64(std::int64_t v) { Raw(static_cast<std::uint64_t>(v), 8); }
  void Single(float v);
  void Double(double v);
  void Primitive(PrimitiveType type, std::uint64_t bits);
  // A primitive in a slot declared Object: the type comes with the value.
  void Typed(PrimitiveType type, std::uint64_t bits);

  // A text: written the first time, referred to afterwards.
  void String(std::string_view text);
  void Reference(std::int32_t id);
  void Null();
  // `count` nulls in an array.
  void Nulls(std::size_t count);
  // Starts a single-dimension array of class elements; the elements follow.
  void BeginClassArray(std::int32_t id, std::int32_t length, std::string_view className,
                       std::int32_t library);

  // Closes the stream.
  void End();

 private:
  void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Raw(std::uint64_t bits, int bytes);
  void Text(std::string_view text);
  void Type(const MemberType& type);

  std::string& out_;
  std::int32_t nextId_;
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::unordered_map<const ClassShape*, std::int32_t> layouts_;  // shape to declaring object
  std::unordered_map<std::string, std::int32_t> strings_;
};

}  // namespace Lumora::Nrbf
