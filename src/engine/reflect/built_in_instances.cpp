// The one copy of the built-in types' value templates (see built_in_instances.h).

#include "engine/reflect/type_builder.h"

namespace Engine {

// Each built-in type takes five lines here: TypeOf, From, As, SlotRef and WriteSlot. These are
// explicit instantiation definitions, so this object file holds the code that the extern template
// lines in built_in_instances.h promise to other .cpp files. The two lists have to change
// together: a type named only there ends in an unresolved symbol at link time, once something uses
// it. The template bodies must be visible at this point, not just their declarations, or there is
// nothing to instantiate.
template const Type& TypeOf<bool>();
template Value Value::From<bool>(bool);
template bool Value::As<bool>() const;
template Value Detail::SlotRef<bool>(bool&, const Value&);
template void Detail::WriteSlot<bool>(bool&, const Value&);
template const Type& TypeOf<std::int8_t>();
template Value Value::From<std::int8_t>(std::int8_t);
template std::int8_t Value::As<std::int8_t>() const;
template Value Detail::SlotRef<std::int8_t>(std::int8_t&, const Value&);
template void Detail::WriteSlot<std::int8_t>(std::int8_t&, const Value&);
// On the usual platforms std::uint8_t is unsigned char and std::int8_t is signed char. Plain char
// is a third, distinct type in C++, so neither group makes an instance for it.
template const Type& TypeOf<std::uint8_t>();
template Value Value::From<std::uint8_t>(std::uint8_t);
template std::uint8_t Value::As<std::uint8_t>() const;
template Value Detail::SlotRef<std::uint8_t>(std::uint8_t&, const Value&);
template void Detail::WriteSlot<std::uint8_t>(std::uint8_t&, const Value&);
template const Type& TypeOf<std::int16_t>();
template Value Value::From<std::int16_t>(std::int16_t);
template std::int16_t Value::As<std::int16_t>() const;
template Value Detail::SlotRef<std::int16_t>(std::int16_t&, const Value&);
template void Detail::WriteSlot<std::int16_t>(std::int16_t&, const Value&);
template const Type& TypeOf<std::uint16_t>();
template Value Value::From<std::uint16_t>(std::uint16_t);
template std::uint16_t Value::As<std::uint16_t>() const;
template Value Detail::SlotRef<std::uint16_t>(std::uint16_t&, const Value&);
template void Detail::WriteSlot<std::uint16_t>(std::uint16_t&, const Value&);
template const Type& TypeOf<std::int32_t>();
template Value Value::From<std::int32_t>(std::int32_t);
template std::int32_t Value::As<std::int32_t>() const;
template Value Detail::SlotRef<std::int32_t>(std::int32_t&, const Value&);
template void Detail::WriteSlot<std::int32_t>(std::int32_t&, const Value&);
template const Type& TypeOf<std::uint32_t>();
template Value Value::From<std::uint32_t>(std::uint32_t);
template std::uint32_t Value::As<std::uint32_t>() const;
template Value Detail::SlotRef<std::uint32_t>(std::uint32_t&, const Value&);
template void Detail::WriteSlot<std::uint32_t>(std::uint32_t&, const Value&);
// The fixed-width names are aliases, so which basic type gets the instance depends on the
// platform: std::int64_t is long on 64-bit Linux and long long on Windows. The other one of the
// two is a separate type that this group does not cover.
template const Type& TypeOf<std::int64_t>();
template Value Value::From<std::int64_t>(std::int64_t);
template std::int64_t Value::As<std::int64_t>() const;
template Value Detail::SlotRef<std::int64_t>(std::int64_t&, const Value&);
template void Detail::WriteSlot<std::int64_t>(std::int64_t&, const Value&);
template const Type& TypeOf<std::uint64_t>();
template Value Value::From<std::uint64_t>(std::uint64_t);
template std::uint64_t Value::As<std::uint64_t>() const;
template Value Detail::SlotRef<std::uint64_t>(std::uint64_t&, const Value&);
template void Detail::WriteSlot<std::uint64_t>(std::uint64_t&, const Value&);
template const Type& TypeOf<float>();
template Value Value::From<float>(float);
template float Value::As<float>() const;
template Value Detail::SlotRef<float>(float&, const Value&);
template void Detail::WriteSlot<float>(float&, const Value&);
template const Type& TypeOf<double>();
template Value Value::From<double>(double);
template double Value::As<double>() const;
template Value Detail::SlotRef<double>(double&, const Value&);
template void Detail::WriteSlot<double>(double&, const Value&);
// From takes its argument by value, for the string as for the numbers. The parameter lists here
// must match the template declarations exactly, so a change to const T& there has to be made in
// each group.
template const Type& TypeOf<std::string>();
template Value Value::From<std::string>(std::string);
template std::string Value::As<std::string>() const;
template Value Detail::SlotRef<std::string>(std::string&, const Value&);
template void Detail::WriteSlot<std::string>(std::string&, const Value&);

// Explicitly instantiating a class template also instantiates its ordinary members, used or not,
// so each of them has to compile for all twelve types below, the string included. The list in
// built_in_instances.h names only the function templates.
template struct Detail::FieldAccess<bool>;
template struct Detail::FieldAccess<std::int8_t>;
template struct Detail::FieldAccess<std::uint8_t>;
template struct Detail::FieldAccess<std::int16_t>;
template struct Detail::FieldAccess<std::uint16_t>;
template struct Detail::FieldAccess<std::int32_t>;
template struct Detail::FieldAccess<std::uint32_t>;
template struct Detail::FieldAccess<std::int64_t>;
template struct Detail::FieldAccess<std::uint64_t>;
template struct Detail::FieldAccess<float>;
template struct Detail::FieldAccess<double>;
template struct Detail::FieldAccess<std::string>;

}  // namespace Engine
