#pragma once
// An animation that only waits its duration in game time and then says it is complete, so that
// wired sequences can pause between steps.

#include "framework/core/runtime/updater.h"
#include "framework/movement/mono_anim/mono_anim.h"

namespace Lumora::MonoAnim {

class MonoWait : public AMonoAnimBase, public IUpdatee {
 public:
  void Pause() override { isPaused = true; }
  void Resume() override { isPaused = false; }
  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;
  bool IsWaiting() const { return isWaiting; }
  float TimeLeft() const { return timeLeft; }

  static void Describe(Engine::TypeBuilder<MonoWait>& type);

  AMonoAnimBase::ConfigAnim animConfig;  // nothing of its own to set

 protected:
  void DoRun() override;
  void DoRevert() override;
  void DoStop() override { DoRevert(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool isWaiting = false;
  bool isPaused = false;  // a run does not clear it
  float timeLeft = 0;
};

// Drives the animations on a target and below it: those with its tag, or all of them.
class MonoAnimRunner : public Engine::Component {
 public:
  Engine::SceneObject& Target();

  void Run();
  void Pause();
  void Resume();
  void Revert();
  void Stop();
  void RunAll();
  void PauseAll();
  void ResumeAll();
  void RevertAll();
  void StopAll();

  // Calls action on each animation on the target and below it whose tags hold `tag` (every one
  // when the tag is empty).
  static void Iterate(Engine::SceneObject& target, const std::string& tag, bool includeInactive,
                      const std::function<void(AMonoAnimBase&)>& action);

  static void Describe(Engine::TypeBuilder<MonoAnimRunner>& type);

  Engine::Ref<Engine::SceneObject> target;
  std::string animTag;
  bool includeInactive = false;

 private:
  std::vector<AMonoAnimBase*> AllAnims();
  std::vector<AMonoAnimBase*> MatchingAnims();
  template <class F>
  void Each(std::vector<AMonoAnimBase*> anims, F f);
};

}  // namespace Lumora::MonoAnim
