/*
 * Stores a template's parsed document and label behind a private struct, which TemplateAccess
 * reads and fills for the rest of the engine.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/type_builder.h"
#include "engine/scene/content_builder.h"
#include "engine/scene/resources.h"

namespace Engine {

struct Template::Data {
  nlohmann::ordered_json document;
  std::string label;
  bool reported = false;  // its problems were logged once already
};

Template::Template() : data_(std::make_unique<Data>()) {}
// Defined here because the unique_ptr can only delete Data where the struct is complete.
Template::~Template() = default;

const std::string& Template::FileLabel() const { return data_->label; }

Template* Template::Find(std::string_view name) {
  // The name may hold folders: "popups/frame" loads "templates/popups/frame".
  return Resources::Load<Template>("templates/" + std::string(name));
}

void Template::Describe(TypeBuilder<Template>& type) {
  type.Name("Engine.Template").Base<Object>();
}

const nlohmann::ordered_json& TemplateAccess::Document(const Template& t) {
  return t.data_->document;
}

void TemplateAccess::SetDocument(Template& t, nlohmann::ordered_json document, std::string label) {
  t.data_->document = std::move(document);
  t.data_->label = std::move(label);
}

bool TemplateAccess::Reported(const Template& t) { return t.data_->reported; }
// Works on a const template because the constness does not reach through the pointer to Data.
void TemplateAccess::SetReported(const Template& t) { t.data_->reported = true; }

}  // namespace Engine
