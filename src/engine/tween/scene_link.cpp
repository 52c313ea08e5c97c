/*
 * Connects a TweenManager with the frame loop and the scene. Attaching installs three hooks that
 * step the manager with the matching delta times, and gives it SceneLinkState as its link query.
 * The hook ids sit in one shared list, so one manager is driven at a time and detaching needs no
 * argument. UpdateStep::Manual gets no hook.
 */
#include "engine/tween/scene_link.h"

#include <vector>

#include "engine/scene/frame_demand.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Engine::Tweens {
namespace {

std::vector<FrameLoop::HookId>& Hooks() {
  static std::vector<FrameLoop::HookId> hooks;
  return hooks;
}

}  // namespace

LinkState SceneLinkState(ObjectId id) {
  Object* object = Object::Find(id);
  if (!object) return LinkState::Dead;
  // Asked for every running tween each step: most are linked to a component, so that is tried
  // first.
  SceneObject* owner = nullptr;
  if (auto* component = dynamic_cast<Component*>(object))
    owner = &component->Owner();
  else
    owner = dynamic_cast<SceneObject*>(object);
  // A live object that is neither a component nor a scene object has no hierarchy to be inactive
  // in.
  if (!owner) return LinkState::Active;
  return owner->ActiveInHierarchy() ? LinkState::Active : LinkState::Inactive;
}

void AttachToFrameLoop(TweenManager& manager) {
  // Drops the hooks of an earlier attach, whichever manager it was for; a manager attached twice
  // would otherwise be stepped twice a frame.
  DetachFromFrameLoop();
  manager.SetLinkQuery(SceneLinkState);
  // The hooks keep this bare pointer, so the manager must stay alive until they are removed.
  TweenManager* m = &manager;
  Hooks() = {
      FrameLoop::AddHook(
          FramePoint::AfterUpdate,
          [m] { m->Step(UpdateStep::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime()); }),
      FrameLoop::AddHook(FramePoint::AfterLateUpdate,
                         [m] {
                           m->Step(UpdateStep::Late, Time::DeltaTime(), Time::UnscaledDeltaTime());
                           // A playing tween, delayed ones included, needs the next frame on time.
                           if (m->Stats().playing > 0) FrameDemand::KeepAwake();
                         }),
      FrameLoop::AddHook(FramePoint::Fixed,
                         [m] {
                           m->Step(UpdateStep::Fixed, Time::FixedDeltaTime(),
                                   Time::FixedUnscaledDeltaTime());
                         }),
  };
}

void DetachFromFrameLoop() {
  for (FrameLoop::HookId id : Hooks()) FrameLoop::RemoveHook(id);
  Hooks().clear();
}

}  // namespace Engine::Tweens
