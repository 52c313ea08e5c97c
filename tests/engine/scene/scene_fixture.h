#pragma once
// A clean scene world for each test, a call trace that components write to, and a probe
// component that records its life moments and can run an action inside any of them.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace SceneTesting {

inline std::vector<std::string>& Trace() {
  static std::vector<std::string> trace;
  return trace;
}

// Records "label:Moment" for each moment; actions["Moment"] runs inside that moment.
class Probe : public Engine::Component {
 public:
  explicit Probe(std::string label) : label_(std::move(label)) {}

  std::map<std::string, std::function<void(Probe&)>> actions;
  bool quiet = false;  // leave the frame calls out of the trace

  void OnLoaded() override { Note("OnLoaded"); }
  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnStart() override { Note("OnStart"); }
  void OnUpdate() override { Note("OnUpdate", true); }
  void OnLateUpdate() override { Note("OnLateUpdate", true); }
  void OnFixedUpdate() override { Note("OnFixedUpdate", true); }
  void OnPause(bool paused) override { Note(paused ? "OnPause(true)" : "OnPause(false)"); }
  void OnQuit() override { Note("OnQuit"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& moment, bool frameCall = false) {
    if (!(frameCall && quiet)) Trace().push_back(label_ + ":" + moment);
    auto it = actions.find(moment);
    if (it != actions.end()) it->second(*this);
  }
  std::string label_;
};

class SceneTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Scenes::ResetAll();
    Trace().clear();
  }
  void TearDown() override { Engine::Scenes::ResetAll(); }

  // Takes the trace so far and starts a new one.
  static std::vector<std::string> TakeTrace() {
    std::vector<std::string> trace = std::move(Trace());
    Trace().clear();
    return trace;
  }

  static Engine::SceneObject& Make(const std::string& name, Engine::SceneObject* parent = nullptr,
                                   bool active = true) {
    Engine::SceneObject& o = Engine::SceneObject::Create(name);
    if (parent) o.GetTransform().SetParent(&parent->GetTransform(), false);
    if (!active) o.SetActive(false);
    return o;
  }
};

}  // namespace SceneTesting
