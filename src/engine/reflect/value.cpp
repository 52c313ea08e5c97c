/*
 * Implements the boxed value: how it refers to storage, converts, compares, hashes and prints.
 * Numeric work goes through Number: ReadNumber widens the stored bytes, and WriteNumber narrows
 * them to the wanted kind with a range check. Convert is the centre of the conversions, and Assign
 * builds on it. Storage is read only after IsNull has been asked, because the address of a
 * destroyed engine object is still held but no longer valid.
 */
#include "engine/reflect/value.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/base/mathf.h"

namespace Engine {
namespace {

// A number read from any numeric kind, bool or enum, in the widest form of its family.
struct Number {
  // Tells which one of i, u and d holds the number; the other two stay zero.
  enum Form { Signed, Unsigned, Floating } form = Signed;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0;
};

// Void stands for "not usable as a number", a null type included. Enums answer with their
// underlying kind, so callers can read and write them like plain integers.
TypeKind NumericKind(const Type* type) {
  if (!type) return TypeKind::Void;
  if (type->IsEnum()) return type->UnderlyingKind();
  if (type->IsNumber() || type->Kind() == TypeKind::Bool) return type->Kind();
  return TypeKind::Void;
}

template <class T>
T Read(const void* p) {
  T v;
  // Copying the bytes avoids any demand on the alignment of p.
  std::memcpy(&v, p, sizeof(T));
  return v;
}

// A kind that is not numeric gives a signed 0 rather than an error, so callers check the kind
// first.
Number ReadNumber(TypeKind kind, const void* p) {
  Number n;
  switch (kind) {
    case TypeKind::Bool:
      n.i = Read<bool>(p) ? 1 : 0;
      break;
    case TypeKind::Int8:
      n.i = Read<std::int8_t>(p);
      break;
    case TypeKind::Int16:
      n.i = Read<std::int16_t>(p);
      break;
    case TypeKind::Int32:
      n.i = Read<std::int32_t>(p);
      break;
    case TypeKind::Int64:
      n.i = Read<std::int64_t>(p);
      break;
    case TypeKind::UInt8:
      n.form = Number::Unsigned, n.u = Read<std::uint8_t>(p);
      break;
    case TypeKind::UInt16:
      n.form = Number::Unsigned, n.u = Read<std::uint16_t>(p);
      break;
    case TypeKind::UInt32:
      n.form = Number::Unsigned, n.u = Read<std::uint32_t>(p);
      break;
    case TypeKind::UInt64:
      n.form = Number::Unsigned, n.u = Read<std::uint64_t>(p);
      break;
    case TypeKind::Float:
      n.form = Number::Floating, n.d = Read<float>(p);
      break;
    case TypeKind::Double:
      n.form = Number::Floating, n.d = Read<double>(p);
      break;
    default:
      break;
  }
  return n;
}

double AsDouble(const Number& n) {
  switch (n.form) {
    case Number::Signed:
      return static_cast<double>(n.i);
    case Number::Unsigned:
      return static_cast<double>(n.u);
    default:
      return n.d;
  }
}

// n as an I, or false when it does not fit (floating values round half to even first).
template <class I>
bool Fit(const Number& n, I& out) {
  using L = std::numeric_limits<I>;
  switch (n.form) {
    case Number::Floating:
      try {
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        out = Mathf::ToIntChecked<I>(Mathf::RoundHalfEven(n.d));
        return true;
      } catch (const std::out_of_range&) {
        return false;
      }
    case Number::Signed:
      // A negative number is refused at once for an unsigned I. Otherwise it is compared as
      // signed, while a non-negative one is compared as unsigned, so that the largest uint64 is
      // not turned into -1. For example, -129 fails for int8, and 300 fails for uint8 because it
      // is above 255.
      if (n.i < 0 ? (!L::is_signed || n.i < static_cast<std::int64_t>(L::min()))
                  : static_cast<std::uint64_t>(n.i) > static_cast<std::uint64_t>(L::max())) {
        return false;
      }
      out = static_cast<I>(n.i);
      return true;
    default:
      if (n.u > static_cast<std::uint64_t>(L::max())) return false;
      out = static_cast<I>(n.u);
      return true;
  }
}

template <class T>
bool Store(const Number& n, void* p) {
  T v;
  if constexpr (std::is_floating_point_v<T>) {
    const double d = AsDouble(n);
    // Infinities and NaN pass through, but a finite number beyond the range of T is refused: 1e300
    // does not become an infinite float. Lost precision is accepted, so 16777217 is stored in a
    // float as 16777216.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<T>::max()) return false;
    v = static_cast<T>(d);
  } else if (!Fit(n, v)) {
    return false;
  }
  std::memcpy(p, &v, sizeof(T));
  return true;
}

// Bool is not a target here and gives false. For an enum the caller passes the underlying kind.
bool WriteNumber(TypeKind kind, const Number& n, void* p) {
  switch (kind) {
    case TypeKind::Int8:
      return Store<std::int8_t>(n, p);
    case TypeKind::Int16:
      return Store<std::int16_t>(n, p);
    case TypeKind::Int32:
      return Store<std::int32_t>(n, p);
    case TypeKind::Int64:
      return Store<std::int64_t>(n, p);
    case TypeKind::UInt8:
      return Store<std::uint8_t>(n, p);
    case TypeKind::UInt16:
      return Store<std::uint16_t>(n, p);
    case TypeKind::UInt32:
      return Store<std::uint32_t>(n, p);
    case TypeKind::UInt64:
      return Store<std::uint64_t>(n, p);
    case TypeKind::Float:
      return Store<float>(n, p);
    case TypeKind::Double:
      return Store<double>(n, p);
    default:
      return false;
  }
}

template <class T>
std::string Shortest(T v) {
  char buffer[64];
  // Without a format, to_chars writes the fewest digits that read back as the same T, which fits
  // well within the buffer.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, end);
}

}  // namespace

Value Value::Borrow(const Type* type, void* storage) { return Borrow(type, storage, Value()); }

Value Value::Borrow(const Type* type, void* storage, const Value& owner) {
  Value value;
  value.type_ = type;
  // The aliasing constructor shares the owner's control block but points at storage. With an empty
  // owner nothing is kept alive, and the caller must see to the lifetime.
  value.storage_ = std::shared_ptr<void>(owner.storage_, storage);
  if (type && storage && type->Operations().toObject) {
    // The id is taken now, while the object is alive, so that IsNull can later look it up without
    // touching the address.
    value.object_ = type->Operations().toObject(storage)->Id();
  }
  return value;
}

Value Value::Null(const Type* type) {
  Value value;
  value.type_ = type;
  return value;
}

// If the dynamic type is not described, or does not lead back to the static one, the value keeps
// the static type and the instance address.
Value Value::Reference(const Type& staticType, void* instance, const std::type_info& dynamicType,
                       void* mostDerived, std::shared_ptr<void> owner) {
  const Type* type = &staticType;
  void* address = instance;
  if (std::type_index(dynamicType) != staticType.CppType()) {
    // The dynamic type is used only when its described bases lead back to the static one, so
    // that everything the static type offers still works on the value.
    const Type* found = TypeRegistry::Instance().Find(std::type_index(dynamicType));
    if (found && staticType.IsAssignableFrom(found)) {
      type = found;
      // Type and address must change together: with multiple inheritance the base part may lie at
      // another address than the whole object.
      address = mostDerived;
    }
  }
  Value value;
  value.type_ = type;
  value.storage_ = std::shared_ptr<void>(std::move(owner), address);
  if (type->Operations().toObject) value.object_ = type->Operations().toObject(address)->Id();
  return value;
}

bool Value::IsNull() const {
  if (!type_ || !storage_.get()) return true;
  // Looks up the id instead of reading the object, since the address may be dangling by now.
  return object_ && Object::Find(object_) == nullptr;
}

void* Value::Address() const { return IsNull() ? nullptr : storage_.get(); }

void* Value::AddressAs(const Type* target) const {
  if (IsNull()) return nullptr;
  void* p = type_->Upcast(storage_.get(), target);
  if (!p) Detail::ThrowBadCast(*this, *target);
  return p;
}

Object* Value::GetObject() const {
  if (IsNull() || !type_->Operations().toObject) return nullptr;
  return type_->Operations().toObject(storage_.get());
}

// The rules are tried in order: upcast, number, enum name, declared conversion. An upcast returns
// a pointer into this value and leaves scratch alone; the others return a pointer into scratch,
// which must outlive its use.
const void* Value::Convert(const Type* target, Value& scratch) const {
  if (IsNull()) Detail::ThrowBadCast(*this, *target);
  if (void* p = type_->Upcast(storage_.get(), target)) return p;
  const TypeKind from = NumericKind(type_), to = NumericKind(target);
  const bool fromBool = type_->Kind() == TypeKind::Bool, toBool = target->Kind() == TypeKind::Bool;
  const bool enums = type_->IsEnum() && target->IsEnum();  // different enums do not mix
  if (from != TypeKind::Void && to != TypeKind::Void && !fromBool && !toBool && !enums &&
      target->CanCreate()) {
    scratch = Detail::TypeEditor::Box(*target, target->Operations().create());
    // An int32 of 300 converted to a uint8 fails here and throws. By then scratch has already been
    // replaced.
    if (!WriteNumber(to, ReadNumber(from, storage_.get()), scratch.storage_.get())) {
      throw BadValueCast(ToString() + " does not fit in " + target->FullName());
    }
    return scratch.storage_.get();
  }
  if (type_->Kind() == TypeKind::String && target->IsEnum() && target->CanCreate()) {
    std::int64_t number = 0;
    if (!target->ParseEnum(*static_cast<const std::string*>(storage_.get()), number)) {
      throw BadValueCast("\"" + ToString() + "\" is not a " + target->FullName());
    }
    scratch = Detail::TypeEditor::Box(*target, target->Operations().create());
    Number n;
    n.i = number;
    // The parsed number is an int64, so it still has to be checked against the enum's underlying
    // kind.
    if (!WriteNumber(target->UnderlyingKind(), n, scratch.storage_.get())) {
      throw BadValueCast(ToString() + " does not fit in " + target->FullName());
    }
    return scratch.storage_.get();
  }
  if (const Type::Conversion* conversion = type_->FindConversion(target)) {
    scratch = conversion->convert(*this);
    return scratch.AddressAs(target);
  }
  Detail::ThrowBadCast(*this, *target);
}

// Const because it changes the storage referred to, not the Value itself. The conversion comes
// before the write, so when it throws the old content is still in place.
void Value::Assign(const Value& other) const {
  if (IsNull()) throw ReflectionError("cannot assign to a null value");
  if (!type_->Operations().assign) {
    throw ReflectionError(type_->FullName() + " cannot be assigned; set the member instead");
  }
  Value scratch;
  const void* source = other.Convert(type_, scratch);
  // Assigning a value to its own storage is skipped.
  if (source != storage_.get()) type_->Operations().assign(storage_.get(), source);
}

double Value::ToDouble() const {
  const TypeKind kind = IsNull() ? TypeKind::Void : NumericKind(type_);
  // Null shares the Void path with non-numeric types, so both throw.
  if (kind == TypeKind::Void) Detail::ThrowBadCast(*this, TypeOf<double>());
  return AsDouble(ReadNumber(kind, storage_.get()));
}

// Rounds and checks as Fit does: 2.5 gives 2, and a uint64 above the int64 maximum throws.
std::int64_t Value::ToInt64() const {
  const TypeKind kind = IsNull() ? TypeKind::Void : NumericKind(type_);
  if (kind == TypeKind::Void) Detail::ThrowBadCast(*this, TypeOf<std::int64_t>());
  std::int64_t result = 0;
  if (!Fit(ReadNumber(kind, storage_.get()), result)) {
    throw BadValueCast(ToString() + " does not fit in int64");
  }
  return result;
}

std::string Value::ToString() const {
  if (IsNull()) return {};
  const void* p = storage_.get();
  switch (type_->Kind()) {
    case TypeKind::String:
      return *static_cast<const std::string*>(p);
    case TypeKind::Bool:
      return Read<bool>(p) ? "true" : "false";
    case TypeKind::Float:
      // Formatted as a float: widened to double first, 0.1f would print as 0.10000000149011612.
      return Shortest(Read<float>(p));
    case TypeKind::Double:
      return Shortest(Read<double>(p));
    case TypeKind::Enum: {
      const Number n = ReadNumber(type_->UnderlyingKind(), p);
      // An unsigned underlying value is kept in u, so it has to be carried over to the signed
      // argument.
      return type_->FormatEnum(n.form == Number::Unsigned ? static_cast<std::int64_t>(n.u) : n.i);
    }
    default:
      break;
  }
  if (type_->IsInteger()) {
    const Number n = ReadNumber(type_->Kind(), p);
    return n.form == Number::Unsigned ? std::to_string(n.u) : std::to_string(n.i);
  }
  return type_->FullName();
}

bool Value::operator==(const Value& other) const {
  const bool null = IsNull(), otherNull = other.IsNull();
  // Two nulls are equal even when their types differ.
  if (null || otherNull) return null && otherNull;
  if (type_->IsNumber() && other.type_->IsNumber()) {
    const Number a = ReadNumber(type_->Kind(), storage_.get());
    const Number b = ReadNumber(other.type_->Kind(), other.storage_.get());
    if (a.form != Number::Floating && b.form != Number::Floating) {
      if (a.form == b.form) return a.form == Number::Signed ? a.i == b.i : a.u == b.u;
      const Number& s = a.form == Number::Signed ? a : b;
      const Number& u = a.form == Number::Signed ? b : a;
      // The sign is tested before the cast; without that, -1 would equal the largest uint64.
      return s.i >= 0 && static_cast<std::uint64_t>(s.i) == u.u;
    }
    // With a floating number on either side both are compared as doubles, so an int32 of 2 equals
    // 2.0.
    return AsDouble(a) == AsDouble(b);
  }
  if (type_ != other.type_) return false;
  if (storage_.get() == other.storage_.get()) return true;
  // The addresses already differ at this point, which settles it for types compared by identity.
  if (type_->IsReference()) return false;
  const auto equals = type_->Operations().equals;
  // A type with no equals operation is equal just to the same storage.
  return equals && equals(storage_.get(), other.storage_.get());
}

std::size_t Value::Hash() const {
  if (IsNull()) return 0;
  const void* p = storage_.get();
  if (type_->IsNumber()) {
    const Number n = ReadNumber(type_->Kind(), p);
    // Whole numbers hash as integers whatever their kind, so that 2 and 2.0 agree.
    if (n.form == Number::Floating && n.d != std::trunc(n.d)) return std::hash<double>()(n.d);
    if (n.form == Number::Unsigned && n.u > static_cast<std::uint64_t>(INT64_MAX)) {
      return std::hash<std::uint64_t>()(n.u);
    }
    // Beyond this bound the cast to int64 below could overflow, which is undefined. Infinities are
    // caught here too.
    if (n.form == Number::Floating && !(std::fabs(n.d) < 9.2e18)) return std::hash<double>()(n.d);
    // -0.0 becomes 0 here, so it hashes like 0.0, which it equals.
    const std::int64_t whole = n.form == Number::Floating   ? static_cast<std::int64_t>(n.d)
                               : n.form == Number::Unsigned ? static_cast<std::int64_t>(n.u)
                                                            : n.i;
    return std::hash<std::int64_t>()(whole);
  }
  switch (type_->Kind()) {
    case TypeKind::String:
      return std::hash<std::string>()(*static_cast<const std::string*>(p));
    case TypeKind::Bool:
      return Read<bool>(p) ? 1 : 2;
    case TypeKind::Enum:
      return std::hash<const void*>()(type_) ^
             std::hash<std::int64_t>()(ReadNumber(type_->UnderlyingKind(), p).i);
    default:
      break;
  }
  if (type_->IsReference()) return std::hash<const void*>()(p);
  return std::hash<const void*>()(type_);  // equal structs must agree; == tells them apart
}

}  // namespace Engine
