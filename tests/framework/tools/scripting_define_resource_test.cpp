// The scripting-define asset is loaded by name while it is missing, and cached once found.

#include "framework/tools/scripting_define_resource.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/resources.h"
#include "framework/tools/register_types.h"

namespace {

using Lumora::ScriptingDefineResource;
namespace fs = std::filesystem;

TEST(ScriptingDefineResource, LoadsByNameAndTriesAgainWhileMissing) {
  Lumora::Tools::RegisterTypes();
  Engine::Resources::Reset();
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path root =
      fs::temp_directory_path() / ("mirou-define-resource-test-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "data");
  Engine::Resources::SetContentRoot(root);
  // The miss must not be remembered, or the call made after the file is written would give null
  // again.
  EXPECT_EQ(ScriptingDefineResource::Instance(), nullptr);

  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Instance reads it.
  std::ofstream(root / "data" / "ScriptingDefineResource.json")
      << R"({"type": "Lumora.ScriptingDefineResource", "analytics": true})";
  ScriptingDefineResource* found = ScriptingDefineResource::Instance();
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->analytics);
  // The JSON does not mention publisher, so it stays false.
  EXPECT_FALSE(found->publisher);
  EXPECT_EQ(ScriptingDefineResource::Instance(), found);

  Engine::Resources::Reset();
  fs::remove_all(root);
}

}  // namespace
