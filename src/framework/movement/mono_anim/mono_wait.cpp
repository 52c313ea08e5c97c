/*
 * Counts a wait down in update calls, and passes run, pause, resume, revert and stop on to groups
 * of animations. MonoWait registers with the updater when enabled; DoRun arms the countdown,
 * DoUpdate takes time off it and raises onComplete, and DoRevert disarms it. MonoAnimRunner
 * collects the animations under its target afresh on each call, filters them by tag except in the
 * All methods, and sends the list through Each.
 */
#include "framework/movement/mono_anim/mono_wait.h"

#include "engine/scene/scene_object.h"
#include "framework/movement/mono_anim/mono_anim_describe.h"

namespace Lumora::MonoAnim {

// A run during a wait starts the full duration again.
void MonoWait::DoRun() {
  isWaiting = true;
  timeLeft = Duration();
}

void MonoWait::DoRevert() {
  timeLeft = 0;
  isWaiting = false;
}

void MonoWait::DoUpdate(float dt, UpdateType, bool) {
  if (!isWaiting || isPaused) return;
  // With 0.25 s and steps of 0.1 the rest goes 0.15, 0.05, -0.05, and the third update completes.
  // A zero duration completes at the next unpaused update, not inside the run.
  timeLeft -= dt;
  if (timeLeft > 0) return;
  // Cleared before the event, so that a handler which runs this wait again does not have its new
  // run undone here.
  isWaiting = false;
  InvokeOnComplete();
}

void MonoWait::OnEnable() {
  AMonoAnimBase::OnEnable();
  Updater::Register(this, UpdateType::Normal, false);
}

void MonoWait::OnDisable() {
  AMonoAnimBase::OnDisable();
  Updater::Unregister(this, UpdateType::Normal, false);
}

void MonoWait::Describe(Engine::TypeBuilder<MonoWait>& type) {
  AMonoAnimBase::DescribeCommon(type);
  type.Property("IsWaiting", &MonoWait::IsWaiting);
}

Engine::SceneObject& MonoAnimRunner::Target() { return target ? *target : Owner(); }

std::vector<AMonoAnimBase*> MonoAnimRunner::AllAnims() {
  return Target().GetComponentsInChildren<AMonoAnimBase>(includeInactive);
}

// An empty animTag is passed to IsTagged like any other, whereas Iterate takes an empty tag as a
// match for everything.
std::vector<AMonoAnimBase*> MonoAnimRunner::MatchingAnims() {
  std::vector<AMonoAnimBase*> matching;
  for (AMonoAnimBase* a : AllAnims())
    if (a->IsTagged(animTag)) matching.push_back(a);
  return matching;
}

template <class F>
void MonoAnimRunner::Each(std::vector<AMonoAnimBase*> anims, F f) {
  // An event raised by one animation can remove another further on, so refs are taken first and
  // tested right before each call.
  std::vector<Engine::Ref<AMonoAnimBase>> refs(anims.begin(), anims.end());
  for (const auto& a : refs)
    if (a) f(*a);
}

void MonoAnimRunner::Run() {
  Each(MatchingAnims(), [](AMonoAnimBase& a) { a.Run(); });
}
void MonoAnimRunner::Pause() {
  Each(MatchingAnims(), [](AMonoAnimBase& a) { a.Pause(); });
}
void MonoAnimRunner::Resume() {
  Each(MatchingAnims(), [](AMonoAnimBase& a) { a.Resume(); });
}
void MonoAnimRunner::Revert() {
  Each(MatchingAnims(), [](AMonoAnimBase& a) { a.Revert(); });
}
void MonoAnimRunner::Stop() {
  Each(MatchingAnims(), [](AMonoAnimBase& a) { a.Stop(); });
}
void MonoAnimRunner::RunAll() {
  Each(AllAnims(), [](AMonoAnimBase& a) { a.Run(); });
}
void MonoAnimRunner::PauseAll() {
  Each(AllAnims(), [](AMonoAnimBase& a) { a.Pause(); });
}
void MonoAnimRunner::ResumeAll() {
  Each(AllAnims(), [](AMonoAnimBase& a) { a.Resume(); });
}
void MonoAnimRunner::RevertAll() {
  Each(AllAnims(), [](AMonoAnimBase& a) { a.Revert(); });
}
void MonoAnimRunner::StopAll() {
  Each(AllAnims(), [](AMonoAnimBase& a) { a.Stop(); });
}

void MonoAnimRunner::Iterate(Engine::SceneObject& target, const std::string& tag,
                             bool includeInactive,
                             const std::function<void(AMonoAnimBase&)>& action) {
  if (!action) return;
  for (AMonoAnimBase* a : target.GetComponentsInChildren<AMonoAnimBase>(includeInactive))
    if (tag.empty() || a->IsTagged(tag)) action(*a);
}

void MonoAnimRunner::Describe(Engine::TypeBuilder<MonoAnimRunner>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("target", &MonoAnimRunner::target)
      .Field("animTag", &MonoAnimRunner::animTag)
      .Field("includeInactive", &MonoAnimRunner::includeInactive)
      .Method("Run", &MonoAnimRunner::Run)
      .Method("Pause", &MonoAnimRunner::Pause)
      .Method("Resume", &MonoAnimRunner::Resume)
      .Method("Revert", &MonoAnimRunner::Revert)
      .Method("Stop", &MonoAnimRunner::Stop)
      .Method("RunAll", &MonoAnimRunner::RunAll)
      .Method("PauseAll", &MonoAnimRunner::PauseAll)
      .Method("ResumeAll", &MonoAnimRunner::ResumeAll)
      .Method("RevertAll", &MonoAnimRunner::RevertAll)
      .Method("StopAll", &MonoAnimRunner::StopAll);
}

}  // namespace Lumora::MonoAnim
