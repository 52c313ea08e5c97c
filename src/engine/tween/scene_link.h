#pragma once
// Ties a tween manager to the scene: linked tweens learn whether their object is active, and the
// frame loop steps the manager at its update points (normal after OnUpdate, late after
// OnLateUpdate, fixed in each physics step).

#include "engine/tween/tween_manager.h"

namespace Engine::Tweens {

// A scene object's activity in the hierarchy; a component's is its object's. Dead for a
// destroyed or unknown object; any other live engine object counts as active.
LinkState SceneLinkState(ObjectId id);

// Installs SceneLinkState and the frame hooks for `manager` (the current one by default). A
// second call for the same manager replaces the first.
void AttachToFrameLoop(TweenManager& manager = TweenManager::Current());
// Removes the hooks again (the scene's reset drops them as well).
void DetachFromFrameLoop();

}  // namespace Engine::Tweens
