#pragma once
// The loaders that the asset store has from the start: data assets under data/ and templates
// under templates/, both JSON. Only the scene module's .cpp files include this.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Engine {

struct AssetRequest;

namespace ContentLoaders {

void AddBuiltIns();

// Reads and parses a content file; a missing file or bad JSON is reported and gives nullopt.
std::optional<nlohmann::ordered_json> ReadJson(const std::string& file, const std::string& label);

}  // namespace ContentLoaders

}  // namespace Engine
