/*
 * Turns JSON files into assets for the store. Both loaders get their document from ReadJson and
 * answer an empty Value once a problem was reported. A data asset is created from the type its
 * file names and filled at once, whereas a template just keeps its parsed document for later
 * building.
 */
#include "engine/scene/content_loaders.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_builder.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace Engine {

using json = nlohmann::ordered_json;

struct AssetStoreAccess {
  static void SetPath(DataAsset& asset, std::string path) { asset.assetPath_ = std::move(path); }
};

namespace ContentLoaders {

namespace {

// "data/levels/level_1.json" -> "data/levels/level_1".
std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

// "data/levels/level_1.json" gives "level_1". Without a slash, rfind gives npos, and npos + 1
// wraps to 0, so the whole name is kept.
std::string Stem(const std::string& path) {
  std::string bare = WithoutExtension(path);
  return bare.substr(bare.rfind('/') + 1);
}

Value LoadDataAsset(const AssetRequest& request) {
  std::optional<json> document = ReadJson(request.file, request.label);
  if (!document) return Value();
  ReadContext context{request.label, nullptr};
  // The object test comes first because looking up a key in an array or a number throws. In an
  // object a missing "type" is added as null, which then fails the string test.
  if (!document->is_object() || !(*document)["type"].is_string()) {
    ContentErrors::Report(request.label, "/type", "a data asset names its \"type\"");
    return Value();
  }
  const Type* type =
      ContentReader::FindType((*document)["type"].get<std::string>(), context, "/type");
  if (!type) return Value();
  // Being a DataAsset is not enough: without a newObject operation the type cannot be created
  // here.
  if (!TypeOf<DataAsset>().IsAssignableFrom(type) || !type->Operations().newObject) {
    ContentErrors::Report(request.label, "/type", type->FullName() + " is not a data asset");
    return Value();
  }
  std::unique_ptr<Object> made = type->CreateObject();
  // Taken before the move below, which leaves `made` empty; from then on the store owns the
  // object.
  auto* asset = dynamic_cast<DataAsset*>(made.get());
  if (!asset) return Value();
  Resources::Adopt(std::move(made));
  AssetStoreAccess::SetPath(*asset, WithoutExtension(request.path));
  const json& name = (*document)["name"];
  asset->SetName(name.is_string() ? name.get<std::string>() : Stem(request.path));
  Value value = Value::From(asset);
  // Published before its members are read, since reading them may load other assets whose
  // references lead back to this one.
  Resources::Publish(request, value);
  // "type" and "name" are used up above. Skipping them also passes over the null "name" that the
  // lookup adds when the file has none.
  ContentReader::ReadMembers(value, *document, context, "", {"type", "name"});
  try {
    // Runs once the members are set. An exception is logged and the asset is still returned.
    asset->OnLoaded();
  } catch (const std::exception& e) {
    Log::Exception(e, asset);
  }
  return value;
}

Value LoadTemplate(const AssetRequest& request) {
  std::optional<json> document = ReadJson(request.file, request.label);
  if (!document) return Value();
  if (!document->is_object()) {
    ContentErrors::Report(request.label, "", "a template is written as {...}");
    return Value();
  }
  auto& t = static_cast<Template&>(Resources::Adopt(std::make_unique<Template>()));
  // "templates/popups/frame.json" is the template "popups/frame".
  t.SetName(WithoutExtension(request.path).substr(std::string("templates/").size()));
  TemplateAccess::SetDocument(t, std::move(*document), request.label);
  return Value::From(&t);
}

}  // namespace

std::optional<json> ReadJson(const std::string& file, const std::string& label) {
  std::string bytes;
  if (FileResult result = ReadFile(file, bytes); !result) {
    ContentErrors::Report(label, "", "cannot be read: " + result.error);
    return std::nullopt;
  }
  std::string error;
  json document = JsonText::ParseOrdered(bytes, &error, true);
  // A failed parse comes back as a discarded value and not as an exception, so it must be tested
  // before use.
  if (document.is_discarded()) {
    ContentErrors::Report(label, "", "is not valid JSON: " + error);
    return std::nullopt;
  }
  return document;
}

void AddBuiltIns() {
  Resources::AddLoader("data", ".json", &LoadDataAsset);
  Resources::AddLoader("templates", ".json", &LoadTemplate);
}

}  // namespace ContentLoaders

}  // namespace Engine
