#pragma once
// The record layout of the binary object-graph stream (MS-NRBF), and the decoded graph that the
// reader gives: every object by its id, each class or array with its member or element slots.
// This unit knows the format only; what the objects mean is the caller's business.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Lumora::Nrbf {

// Thrown for a stream that breaks the format: short, unknown records, bad references.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// The declared type of one member, or of an array's elements.
struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // for Primitive and PrimitiveArray
  std::string className;                          // for SystemClass and Class
  std::int32_t library = 0;                       // for Class
};

// A class's layout as a record declares it; later objects of the same class refer to it by the
// id of the object that declared it.
struct ClassInfo {
  std::string name;
  std::vector<std::string> members;
  std::vector<MemberType> types;  // empty when the record gave no types
  std::int32_t library = 0;       // 0 for the runtime's own classes
  int MemberIndex(std::string_view member) const;
};

// One member or element: nothing, a primitive (its bits in `bits`, or the text of a Decimal in
// `text`), or a reference to an object of the graph (inline objects are listed there too).
struct Slot {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  std::uint64_t bits = 0;
  std::int32_t reference = 0;
  Kind kind = Kind::Null;
  PrimitiveType type = PrimitiveType::None;
};

struct Object {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  RecordType record = RecordType::ClassWithId;  // the record that brought the object
  std::int32_t id = 0;
  std::int32_t classIndex = -1;  // into Graph::classes, for Class objects
  MemberType elementType;        // for arrays
  std::string text;              // for strings
  std::vector<Slot> slots;       // members or elements
};

struct Graph {
  std::int32_t rootId = 0;
  std::unordered_map<std::int32_t, std::string> libraries;
  std::vector<ClassInfo> classes;
  std::vector<Object> objects;
  std::unordered_map<std::int32_t, std::size_t> byId;  // object id to index in objects

  const Object* Find(std::int32_t id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : &objects[it->second];
  }
  const ClassInfo& ClassOf(const Object& object) const { return classes[object.classIndex]; }
};

// Size in bytes of a primitive as the stream stores it; 0 for the variable-length ones.
int PrimitiveSize(PrimitiveType type);

}  // namespace Lumora::Nrbf
