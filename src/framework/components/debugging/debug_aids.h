#pragma once
// Components for the developers: a duration logger across life moments, a logger and a small
// profiler for wired events, objects that vanish outside the editor or outside development
// builds, scene notes, and two markers that editor checks look for.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "framework/util/small_flags.h"

namespace Lumora {

// A pair of these, one starting on an early life moment and one ending on a later one, measures
// the time between the two across objects and scenes.
class DurationDebugger : public Engine::Component {
 public:
  enum class Mode { Load = 0 };

  // Start times in ticks and the label of the latest start, by mode, for the whole process.
  static std::map<Mode, std::int64_t>& StartedTime();
  static std::map<Mode, std::string>& LatestLabel();

  Mode mode = Mode::Load;
  bool end = false;
  std::string startLabel;
  LifecycleStage monoStage = LifecycleStage::Enabled;

  void Work();
  void StartNew();
  void EndLatest();
  bool HasStage(LifecycleStage stage) const;

  void OnCreate() override { At(LifecycleStage::Created); }
  void OnEnable() override { At(LifecycleStage::Enabled); }
  void OnStart() override { At(LifecycleStage::FirstFrame); }
  void OnPause(bool) override { At(LifecycleStage::AppPause); }
  void OnDisable() override { At(LifecycleStage::Disabled); }
  void OnDestroy() override { At(LifecycleStage::Destroyed); }

  static void Describe(Engine::TypeBuilder<DurationDebugger>& type);

 private:
  void At(LifecycleStage stage) {
    if (HasStage(stage)) Work();
  }
  void Write(const std::string& line) const;
};

class MonoLogger : public Engine::Component {
 public:
  enum class LogType { Normal = 0, Warning = 1, Error = 2 };
  std::string text;
  LogType type = LogType::Normal;

  void Log();
  static void Describe(Engine::TypeBuilder<MonoLogger>& type);
};

class MonoSimpleProfiler : public Engine::Component {
 public:
  std::string format = "{0} took {1:N2}ms";
  int repetitions = 1;
  Engine::PersistentCallList action;

  void Profile() { DoProfile(); }
  void ProfileNextFrame();
  void DoProfile();
  static void Describe(Engine::TypeBuilder<MonoSimpleProfiler>& type);
};

// Destroys its object at once outside the editor and outside development builds.
class DebugOnly : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<DebugOnly>& type);
};

// A note on a point of a scene, seen in the editor only.
class PointOfInfo : public Engine::Component {
 public:
  struct Visual {
    Engine::Color textColor{0, 0, 0, 1};
    Engine::Color backgroundTint{1, 1, 1, 1};
    static void Describe(Engine::TypeBuilder<Visual>& type);
  };

  std::shared_ptr<Engine::Texture> boxBG;
  std::string title = "info";
  std::string details;
  Visual visual;

  // In the editor: an object "poi-<title>" at the world position, under parent when it is live,
  // carrying a note. Elsewhere nothing, and null.
  static PointOfInfo* Create(Engine::Vector3 position, const std::string& title,
                             const std::string& details, Engine::Transform* parent = nullptr,
                             const std::optional<Visual>& visual = std::nullopt);

  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<PointOfInfo>& type);
};

// Marks an object that must not be in a scene when it plays.
class ShouldNotHaveInPlay : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<ShouldNotHaveInPlay>& type);
};

// Marks objects whose links the editor checks.
class ObjectLinkWarner : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Object>> links;
  static void Describe(Engine::TypeBuilder<ObjectLinkWarner>& type);
};

}  // namespace Lumora
