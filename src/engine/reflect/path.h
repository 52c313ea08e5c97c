#pragma once
// Paths of members and indexes from a value, as the playtest tool and error messages write them:
// "Data.ReportController.CupSales", "cups[2].size", "OriginalFormula[Sugar]". Fields are followed
// by address, so a path ending in a field writes through to it; properties and methods without
// parameters are followed by the value they give.

#include <string>
#include <string_view>

#include "engine/reflect/value.h"

namespace Engine {

// The value at `path` from `root`; an empty path gives root. Throws ReflectionError naming the
// step that fails: an unknown member, a null on the way, an index out of range, a missing key.
Value FollowPath(const Value& root, std::string_view path);

// Writes `value` at `path`: the last step's field or property is set, or the list element or
// dictionary entry (added when the key is new).
void SetPath(const Value& root, std::string_view path, const Value& value);

}  // namespace Engine
