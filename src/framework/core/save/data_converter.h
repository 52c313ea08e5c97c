#pragma once
// Conversions for keeping values as plain numbers: a truth value as 1 or 0, a date-time as its
// tick count.

#include <cstdint>

#include "engine/base/date_time.h"

namespace Lumora::Core::Data::DataConverter {

inline std::int32_t ToInt(bool value) { return value ? 1 : 0; }
inline bool ToBool(std::int32_t value) { return value != 0; }
// Ticks of 100 ns since the start of year 1; the kind is not kept.
inline std::int64_t ToLong(const Engine::DateTime& value) { return value.Ticks(); }
// Throws std::out_of_range for ticks outside the calendar.
inline Engine::DateTime ToDateTime(std::int64_t ticks) {
  return Engine::DateTime(ticks, Engine::DateTimeKind::Unspecified);
}

}  // namespace Lumora::Core::Data::DataConverter
