/*
 * Resets the engine's shared state around each test, then registers types and installs the frame
 * hooks so that components behave under Frame. Tests put templates on disk with Write and reach
 * into the objects made from them with On.
 */
#pragma once
// A clean scene world, asset store and content folder for each test of the data module, with
// the module's types registered as the game registers them.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/files.h"
#include "engine/reflect/type.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler_hooks.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/register_types.h"
#include "framework/data/register_types.h"
#include "framework/util/register_types.h"

namespace DataTesting {

class DataTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Engine::SceneTypes::RegisterTypes();
    Lumora::Util::RegisterTypes();
    Lumora::CoreTypes::RegisterTypes();
    Lumora::Data::RegisterTypes();
    Engine::Schedulers::InstallFrameHooks();
    Engine::Resources::SetContentRoot(Engine::DataPaths::InData("content"));
  }
  void TearDown() override {
    Engine::Schedulers::Reset();
    Reset();
  }
  // This state is shared by the whole process, so it is cleared before a test as well as after it.
  static void Reset() {
    Engine::Scenes::ResetAll();
    Engine::Resources::Reset();
    Engine::ContentFlags::Reset();
    Engine::Time::SetTimeScale(1);
  }

  // Writes a file under the test's content folder ("templates/panel.json").
  static void Write(const std::string& path, const std::string& text) {
    // A failed write marks the test as failed but returns only from Write; the calling test
    // carries on.
    ASSERT_TRUE(Engine::WriteFileAtomic(Engine::Resources::ContentRoot() / path, text).ok());
  }
  static void Frame(float dt = 0.1f) { Engine::FrameLoop::RunFrame(dt); }

  // An empty path means the root itself. A missing object or component throws, since a reference
  // cannot stand for nothing.
  template <class T>
  static T& On(Engine::SceneObject& root, std::string_view path) {
    Engine::Transform* t = path.empty() ? &root.GetTransform() : root.GetTransform().Find(path);
    if (!t) throw std::runtime_error("no object at " + std::string(path));
    T* found = t->Owner().template GetComponent<T>();
    if (!found) throw std::runtime_error("no such component at " + std::string(path));
    return *found;
  }
};

}  // namespace DataTesting
