#pragma once
// A template: a tree of scene objects with their components and members, read from
// content/templates/NAME.json, from which instances are built (instantiate.h). A template may
// include another and override its members, add components and add children, so a button or a
// popup frame is defined once. The asset store owns templates.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Engine {

class Template : public Object {
 public:
  Template();
  ~Template() override;

  // "button" for content/templates/button.json, "popups/frame" for a file in a folder.
  const std::string& TemplateName() const { return Name(); }
  // The file as error lines name it.
  const std::string& FileLabel() const;

  // The template of that name, loaded on first use; null when there is none.
  static Template* Find(std::string_view name);

  std::string LogName() const override { return "template " + Name(); }

  static void Describe(TypeBuilder<Template>& type);

 private:
  friend struct TemplateAccess;
  struct Data;
  std::unique_ptr<Data> data_;
};

}  // namespace Engine
