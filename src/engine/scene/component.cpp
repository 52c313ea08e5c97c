/*
 * Keeps a component's own flags and tells SceneInternals when a change affects callbacks or the
 * per-frame lists. Enabling and sleeping are separate states, and the flag is written before
 * SceneInternals is called.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/reflect/type.h"
#include "engine/scene/scene_internals.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Falls back to the raw type name when demangling fails. The demangled buffer comes from malloc,
// hence std::free as the deleter.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : type.name();
  // Log lines read better without namespaces; template arguments keep theirs.
  std::size_t end = text.find('<');
  // The search starts at the first '<', so Engine::A<Engine::B> becomes A<Engine::B>; without a
  // '<' it covers the whole text.
  std::size_t cut = text.rfind("::", end);
  if (cut != std::string::npos && (end == std::string::npos || cut < end)) text.erase(0, cut + 2);
  return text;
}

}  // namespace

Component::Component() = default;

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

// Assignment leaves the enabled flag, the owner and the life-moment flags of the target alone.
Component& Component::operator=(const Component& other) {
  Object::operator=(other);
  return *this;
}
Component::~Component() = default;

SceneObject& Component::Owner() const {
  if (!owner_) throw std::logic_error("the component is not on a scene object yet");
  return *owner_;
}

Transform& Component::GetTransform() const { return Owner().GetTransform(); }

void Component::SetEnabled(bool enabled) {
  // Setting the same value again must not reach Sync; an unattached component just remembers the
  // flag.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) SceneInternals::Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroying_ && Alive() && owner_ && owner_->ActiveInHierarchy();
}

void Component::SleepFrameCalls() {
  asleep_ = true;
  SceneInternals::Unregister(*this);
}

void Component::WakeFrameCalls() {
  if (!asleep_) return;
  asleep_ = false;
  // Only a component between OnEnable and OnDisable rejoins the lists here; for others, waking
  // just clears the flag.
  if (enabledCalled_) SceneInternals::Register(*this);
}

std::string Component::LogName() const {
  // The reflected name, as content files and tools spell it; the C++ name for undescribed types.
  const Type* described = TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
  std::string type = described ? described->Name() : TypeName(typeid(*this));
  return owner_ ? owner_->Name() + " (" + type + ")" : type;
}

}  // namespace Engine
