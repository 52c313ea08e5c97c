#pragma once
// A float member of a component, reached by a path of reflected members ("color.a"), that a clip
// writes every frame. Fields are written in place; a property along the path is read, changed
// and written back, so a colour property takes its new alpha.

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value.h"

namespace Engine {

class Component;

class AnimatedMember {
 public:
  // Finds the path on the component. False, with the reason in `error`, when a step is not a
  // readable member or the last one is not a writable number.
  bool Resolve(Component& component, std::string_view path, std::string& error);
  // False once the component is destroyed.
  bool Alive() const { return !target_.IsNull(); }
  float Get() const;
  void Set(float value) const;

 private:
  Value target_;
  std::vector<const Member*> chain_;
};

}  // namespace Engine
