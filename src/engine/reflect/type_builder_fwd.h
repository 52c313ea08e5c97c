#pragma once
// The one declaration a class header needs in order to describe itself:
//   static void Describe(Engine::TypeBuilder<Customer>& type);
// The definition (type_builder.h) is included only by the .cpp that writes Describe.

namespace Engine {

template <class T>
class TypeBuilder;

}  // namespace Engine
