/*
 * Declares with extern template that the instances for bool, the eight fixed-width integers,
 * float, double and std::string are compiled elsewhere. A .cpp that uses Value::From<float>, for
 * example, leaves a reference for the linker, which finds the body in built_in_instances.cpp. Each
 * line therefore needs its counterpart there. Only standard headers are included below, so Type,
 * Value, TypeOf and the Detail templates must already be declared where this header is read.
 */
#pragma once
// The templates of value.h made once, in the reflection module, for the built-in types: every
// described field of a number or a string would otherwise make its own copy, which shows in the
// compile time of each .cpp that describes classes. Included by type_of.h.

#include <cstdint>
#include <string>

namespace Engine {

// The groups of five lines follow the same order as in the .cpp, which makes it easy to compare
// the two. An extern template declaration only stops implicit instantiation; the compiler may
// still expand an inline function at the place of the call.
extern template const Type& TypeOf<bool>();
extern template Value Value::From<bool>(bool);
extern template bool Value::As<bool>() const;
// The full signature is spelled out, so when the parameters of SlotRef or WriteSlot change, every
// group in both lists must follow or the lines no longer match a template.
extern template Value Detail::SlotRef<bool>(bool&, const Value&);
extern template void Detail::WriteSlot<bool>(bool&, const Value&);
extern template const Type& TypeOf<std::int8_t>();
extern template Value Value::From<std::int8_t>(std::int8_t);
extern template std::int8_t Value::As<std::int8_t>() const;
extern template Value Detail::SlotRef<std::int8_t>(std::int8_t&, const Value&);
extern template void Detail::WriteSlot<std::int8_t>(std::int8_t&, const Value&);
extern template const Type& TypeOf<std::uint8_t>();
extern template Value Value::From<std::uint8_t>(std::uint8_t);
extern template std::uint8_t Value::As<std::uint8_t>() const;
extern template Value Detail::SlotRef<std::uint8_t>(std::uint8_t&, const Value&);
extern template void Detail::WriteSlot<std::uint8_t>(std::uint8_t&, const Value&);
extern template const Type& TypeOf<std::int16_t>();
extern template Value Value::From<std::int16_t>(std::int16_t);
extern template std::int16_t Value::As<std::int16_t>() const;
extern template Value Detail::SlotRef<std::int16_t>(std::int16_t&, const Value&);
extern template void Detail::WriteSlot<std::int16_t>(std::int16_t&, const Value&);
extern template const Type& TypeOf<std::uint16_t>();
extern template Value Value::From<std::uint16_t>(std::uint16_t);
extern template std::uint16_t Value::As<std::uint16_t>() const;
extern template Value Detail::SlotRef<std::uint16_t>(std::uint16_t&, const Value&);
extern template void Detail::WriteSlot<std::uint16_t>(std::uint16_t&, const Value&);
// A type outside these lists, such as an enum or a described class, still works in the ordinary
// way: its instance is made in each .cpp that uses it.
extern template const Type& TypeOf<std::int32_t>();
extern template Value Value::From<std::int32_t>(std::int32_t);
extern template std::int32_t Value::As<std::int32_t>() const;
extern template Value Detail::SlotRef<std::int32_t>(std::int32_t&, const Value&);
extern template void Detail::WriteSlot<std::int32_t>(std::int32_t&, const Value&);
extern template const Type& TypeOf<std::uint32_t>();
extern template Value Value::From<std::uint32_t>(std::uint32_t);
extern template std::uint32_t Value::As<std::uint32_t>() const;
extern template Value Detail::SlotRef<std::uint32_t>(std::uint32_t&, const Value&);
extern template void Detail::WriteSlot<std::uint32_t>(std::uint32_t&, const Value&);
// std::int64_t names one of long and long long, depending on the platform. Code that uses the
// other spelling gets an implicit instance instead of this shared one, although both may have 64
// bits.
extern template const Type& TypeOf<std::int64_t>();
extern template Value Value::From<std::int64_t>(std::int64_t);
extern template std::int64_t Value::As<std::int64_t>() const;
extern template Value Detail::SlotRef<std::int64_t>(std::int64_t&, const Value&);
extern template void Detail::WriteSlot<std::int64_t>(std::int64_t&, const Value&);
extern template const Type& TypeOf<std::uint64_t>();
extern template Value Value::From<std::uint64_t>(std::uint64_t);
extern template std::uint64_t Value::As<std::uint64_t>() const;
extern template Value Detail::SlotRef<std::uint64_t>(std::uint64_t&, const Value&);
extern template void Detail::WriteSlot<std::uint64_t>(std::uint64_t&, const Value&);
extern template const Type& TypeOf<float>();
extern template Value Value::From<float>(float);
extern template float Value::As<float>() const;
extern template Value Detail::SlotRef<float>(float&, const Value&);
extern template void Detail::WriteSlot<float>(float&, const Value&);
extern template const Type& TypeOf<double>();
extern template Value Value::From<double>(double);
extern template double Value::As<double>() const;
extern template Value Detail::SlotRef<double>(double&, const Value&);
extern template void Detail::WriteSlot<double>(double&, const Value&);
// This is the one class type in the list. The name stands for std::basic_string<char>, so wide
// strings and string views are not covered.
extern template const Type& TypeOf<std::string>();
extern template Value Value::From<std::string>(std::string);
extern template std::string Value::As<std::string>() const;
extern template Value Detail::SlotRef<std::string>(std::string&, const Value&);
extern template void Detail::WriteSlot<std::string>(std::string&, const Value&);

}  // namespace Engine
