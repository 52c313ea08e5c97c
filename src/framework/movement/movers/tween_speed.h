#pragma once
// The speed factor that an object's tween-speed component gives the tweens of its movers: that
// component's TimeScale, found by its reflected names so that this module does not depend on the
// components module; 1 when there is none.

#include "engine/base/object.h"

namespace Lumora::TweenSpeed {

// `obj` is a component (its object is asked) or a scene object; null gives 1.
float GetTweenSpeed(const Engine::Object* obj);

}  // namespace Lumora::TweenSpeed
