#pragma once
// A component that content wires a button to, so that a screen can open another scene of the
// build list by name without code of its own.

#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class SceneSwitch : public Component {
 public:
  // Replaces every loaded scene with the named one. The old objects are freed at the frame's
  // end, so the button that called this finishes its click safely.
  void Load(std::string sceneName);

  static void Describe(TypeBuilder<SceneSwitch>& type);
};

}  // namespace Engine
