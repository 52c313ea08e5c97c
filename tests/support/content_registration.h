#pragma once
// Makes each concrete component and data asset of a module from a content file of its own, by
// the name that content uses, so that a test can see that the module registered them all.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/base/files.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"

namespace TestSupport {

// The names of the kinds made. Only names under `prefix` count: engine kinds that a member names
// are described on first use, in whichever module asks for them.
inline std::set<std::string> LoadEachByName(std::string_view module, std::string_view prefix = "") {
  const Engine::Type& component = Engine::TypeOf<Engine::Component>();
  const Engine::Type& asset = Engine::TypeOf<Engine::DataAsset>();
  std::set<std::string> loaded;
  auto write = [](const std::string& path, const std::string& text) {
    EXPECT_TRUE(Engine::WriteFileAtomic(Engine::Resources::ContentRoot() / path, text).ok());
  };
  for (const Engine::Type* type : Engine::TypeRegistry::Instance().InModule(module)) {
    const std::string& name = type->FullName();
    if (type->IsAbstract() || !type->CanCreate() || !name.starts_with(prefix)) continue;
    static int made = 0;  // names are not reused: the asset store keeps what it loaded
    const std::string file = "loaded_" + std::to_string(made++);
    if (component.IsAssignableFrom(type)) {
      write("templates/" + file + ".json",
            R"({"name": "Host", "components": [{"type": ")" + name + R"("}]})");
      Engine::SceneObject& host = Engine::InstantiateTemplate(file);
      EXPECT_EQ(host.Components().size(), 2u) << name;  // the transform and the component
      if (host.Components().size() != 2) continue;
      EXPECT_EQ(Engine::Value::From(host.Components()[1].get()).GetType(), type) << name;
      loaded.insert(name);
    } else if (asset.IsAssignableFrom(type)) {
      write("data/" + file + ".json", R"({"type": ")" + name + R"("})");
      EXPECT_EQ(Engine::Resources::LoadValue("data/" + file).GetType(), type) << name;
      loaded.insert(name);
    }
  }
  return loaded;
}

}  // namespace TestSupport
