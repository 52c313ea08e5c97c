/*
 * Finds composed assets by id in a content table and logs the ids that it lacks.
 */
#include "framework/core/data/domain.h"

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"

namespace Lumora::Composition {

ComposedSO* Domain::GetComposedSO(const std::string& id) const {
  // An id listed with an empty reference gives null without the error line, since the log is
  // reached only when the key is absent.
  if (const Engine::Ref<ComposedSO>* found = const_cast<ComposedSODictionary&>(_dict).Find(id))
    return found->Get();
  Engine::Log::Error("Domain " + Name() + " missing id " + id, this);
  return nullptr;
}

void Domain::Describe(Engine::TypeBuilder<Domain>& type) {
  type.Base<ComposedSO>().Constructor<>().Field("_dict", &Domain::_dict).Protected();
}

AttachableAttribute::AttachableAttribute(const Engine::Type& type) : ClassName(type.FullName()) {}

}  // namespace Lumora::Composition
