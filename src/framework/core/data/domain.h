#pragma once
// A data asset that finds composed assets by their ids, from a table filled in content.

#include <string>

#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/data/composed_so.h"

namespace Lumora::Composition {

using ComposedSODictionary = Engine::OrderedDictionary<std::string, Engine::Ref<ComposedSO>>;

class Domain : public ComposedSO {
 public:
  // Null, with an error line, for an id that is not in the table.
  ComposedSO* GetComposedSO(const std::string& id) const;

  static void Describe(Engine::TypeBuilder<Domain>& type);

 protected:
  ComposedSODictionary _dict;
};

// Marks a text field as an asset id of the given length, for the asset editor.
struct GuidAttribute {
  const int length;
  explicit GuidAttribute(int length) : length(length) {}
};

// Names the class that the asset editor may attach to a field.
struct AttachableAttribute {
  std::string ClassName;
  explicit AttachableAttribute(const Engine::Type& type);
};

}  // namespace Lumora::Composition
