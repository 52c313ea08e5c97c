#include "framework/tools/data_object.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

void DataObject::SetObject(const std::string& s, Engine::Value value) {
  dict[s] = std::move(value);
}

const Engine::Value* DataObject::Find(std::string_view s) const {
  return dict.Find(std::string(s));
}

void DataObject::Describe(Engine::TypeBuilder<DataObject>& type) {
  // The dictionary holds values of any type, so the JSON serializer writes it itself.
  type.Name("Lumora.DataObject").Attr("Serializable").Constructor<>();
}

}  // namespace Lumora
