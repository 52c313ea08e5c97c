#pragma once
// Small animation components that a designer puts on objects and wires to events: each animates
// one property of its own object and can be run, paused, resumed, stopped (the value stays) and
// reverted (the value it had before the run comes back). Tags let a runner drive a set of them.

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "framework/util/small_flags.h"

namespace Lumora::MonoAnim {

class AMonoAnimBase : public Engine::Component {
 public:
  struct ConfigBase {
    // Split on space, comma and semicolon; empty pieces stay.
    std::string tags;
    bool runOnEnable = false;
    bool revertBeforeRun = true;
    bool revertOnDisable = false;
    float duration = 0.25f;  // one pass, in seconds

    std::vector<std::string> Tags() const;
    static void Describe(Engine::TypeBuilder<ConfigBase>& type);
  };
  struct ConfigEvent {
    Engine::PersistentCallList onStart, onComplete, onRevert, onStop;
    static void Describe(Engine::TypeBuilder<ConfigEvent>& type);
  };
  struct ConfigAnim {
    static void Describe(Engine::TypeBuilder<ConfigAnim>& type);
  };
  struct ConfigAnimWithFrom : ConfigAnim {
    bool useFrom = false;  // start from the record's own value instead of the current one
    static void Describe(Engine::TypeBuilder<ConfigAnimWithFrom>& type);
  };

  virtual void Run();
  virtual void Revert();
  virtual void Stop();
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  bool IsTagged(const std::string& s) const;
  bool IsTagged(LogicOperatorType logic, const std::vector<std::string>& ss) const;

  ConfigBase& BaseConfig() { return baseConfig; }
  ConfigEvent& EventConfig() { return eventConfig; }
  float Duration() const { return baseConfig.duration; }
  // Has run and was neither reverted nor stopped since; the end of a tween does not change it.
  bool IsRunning() const { return isRunning_; }

  static void Describe(Engine::TypeBuilder<AMonoAnimBase>& type);

  ConfigBase baseConfig;
  ConfigEvent eventConfig;

 protected:
  virtual void DefaultOnRun() { InvokeOnStart(); }
  virtual void DoRun() = 0;
  virtual void DoRevert() = 0;
  virtual void DoStop() = 0;
  void OnEnable() override;
  void OnDisable() override;
  virtual void InvokeOnStart() { eventConfig.onStart.Invoke(); }
  virtual void InvokeOnComplete() { eventConfig.onComplete.Invoke(); }
  virtual void InvokeOnRevert() { eventConfig.onRevert.Invoke(); }
  virtual void InvokeOnStop() { eventConfig.onStop.Invoke(); }

  // Adds the members every animation kind shows to content.
  template <class T>
  static void DescribeCommon(Engine::TypeBuilder<T>& type);

 private:
  bool isRunning_ = false;
};

template <class T>
class IMonoAnimConfigured {
 public:
  virtual ~IMonoAnimConfigured() = default;
  virtual T& AnimConfig() = 0;
};

template <class T>
class AMonoAnim : public AMonoAnimBase, public IMonoAnimConfigured<T> {
 public:
  T& AnimConfig() override { return animConfig; }
  T animConfig;
};

}  // namespace Lumora::MonoAnim
