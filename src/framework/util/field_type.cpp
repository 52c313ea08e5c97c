/*
 * Sorts a reflected type into a field kind by trying a series of tests and returning at the first
 * that fits: assignment to a known value type, then engine object, then collection, then declared
 * conversion. The order of the tests and of the table rows therefore decides the result when
 * several would fit.
 */
#include "framework/util/field_type.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/reflect/value.h"

namespace Lumora::FieldTypeExt {

FieldType GetMatchingFieldType(const Engine::Type* stype) {
  using Engine::TypeOf;
  if (!stype) return FieldType::None;
  const std::pair<const Engine::Type*, FieldType> byAssignment[] = {
      {&TypeOf<bool>(), FieldType::Bool},
      {&TypeOf<std::int32_t>(), FieldType::Int},
      {&TypeOf<std::int64_t>(), FieldType::Long},
      {&TypeOf<float>(), FieldType::Float},
      {&TypeOf<double>(), FieldType::Double},
      {&TypeOf<Engine::Color>(), FieldType::Color},
      {&TypeOf<Engine::Vector2>(), FieldType::Vector2},
      {&TypeOf<Engine::Vector2Int>(), FieldType::Vector2},
      {&TypeOf<Engine::Vector3>(), FieldType::Vector3},
      {&TypeOf<Engine::Vector3Int>(), FieldType::Vector3},
      {&TypeOf<std::string>(), FieldType::String},
  };
  for (const auto& [type, kind] : byAssignment) {
    if (type->IsAssignableFrom(stype)) return kind;
  }
  // Every engine object (scene objects, components, data assets) is of the Object kind.
  if (stype->Kind() == Engine::TypeKind::Object) return FieldType::EngineObject;
  if (stype->Kind() == Engine::TypeKind::List || stype->Kind() == Engine::TypeKind::Dictionary) {
    return FieldType::Array;
  }
  // Reached only by types that are neither objects nor collections. There are no rows for bool,
  // colour or text, so a type that converts only to one of those is None.
  const std::pair<const Engine::Type*, FieldType> byConversion[] = {
      {&TypeOf<std::int32_t>(), FieldType::Int},
      {&TypeOf<std::int64_t>(), FieldType::Long},
      {&TypeOf<float>(), FieldType::Float},
      {&TypeOf<double>(), FieldType::Double},
      {&TypeOf<Engine::Vector2>(), FieldType::Vector2},
      {&TypeOf<Engine::Vector2Int>(), FieldType::Vector2},
      {&TypeOf<Engine::Vector3>(), FieldType::Vector3},
      {&TypeOf<Engine::Vector3Int>(), FieldType::Vector3},
  };
  for (const auto& [type, kind] : byConversion) {
    // A type that declares conversions to both int and float is Int, the earlier row.
    if (stype->FindConversion(type)) return kind;
  }
  return FieldType::None;
}

// Tests for the one kind chosen above, not for every kind that would fit; None matches a null
// type.
bool Matches(FieldType f, const Engine::Type* stype) { return GetMatchingFieldType(stype) == f; }

}  // namespace Lumora::FieldTypeExt
