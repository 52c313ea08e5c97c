#pragma once
// An accessor of one named member of a type, found at run time: a field, else a property, else a
// method. Bindings read their source and write their target through it.

#include <array>
#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace Lumora::DataBinder {

class Wrapper {
 public:
  std::string member;
  const Engine::Member* field = nullptr;
  const Engine::Member* property = nullptr;
  const Engine::Member* method = nullptr;
  bool IsStatic = false;
  bool IsValid = false;
  const Engine::Type* ReturnType = nullptr;

  // Finds the member on t, instance or static, public or not. Several methods of that name are
  // logged with context as the line's context, and leave the accessor without a method.
  void Init(const Engine::Type* t, const std::string& memberName, const Engine::Object* context);

  // Empty for an empty obj unless the member is static, and for an accessor without a member.
  Engine::Value GetValue(const Engine::Value& obj) const;
  // A method takes the value as its one argument.
  void SetValue(const Engine::Value& obj, const Engine::Value& value) const;
  // Calls an argument-less method; nothing for other members.
  void Invoke(const Engine::Value& obj) const;
  std::string ToString() const;

 private:
  const Engine::Member* Found() const;

  // Shared by all accessors; this makes method setters single-threaded.
  static inline std::array<Engine::Value, 0> emptyArguments{};
  static inline std::array<Engine::Value, 1> oneArgument{};
};

}  // namespace Lumora::DataBinder
