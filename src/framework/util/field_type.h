#pragma once
// The kinds of value that a parameter bundle can hold, and the kind that a reflected type fits:
// first by assignment, then by a declared conversion.

namespace Engine {
class Type;
}

namespace Lumora {

enum class FieldType : int {
  None = 0,
  Bool = 100,
  Int = 200,
  Long = 210,
  Float = 300,
  Double = 310,
  Color = 400,
  Vector2 = 500,
  Vector3 = 501,
  String = 700,
  EngineObject = 800,
  Array = 1000,
};

namespace FieldTypeExt {
// Text is tested before sequences, so a text is String, not Array. A null type is None.
FieldType GetMatchingFieldType(const Engine::Type* stype);
bool Matches(FieldType f, const Engine::Type* stype);
}  // namespace FieldTypeExt

}  // namespace Lumora
