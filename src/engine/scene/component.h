#pragma once
// The base of every scene component: a piece of behaviour attached to one scene object. The
// scene owns components and calls their life moments; everything else holds a Ref<Component>.

#include <string>

#include "engine/base/object.h"

namespace Engine {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  SceneObject& Owner() const;  // the scene object this component is on
  Transform& GetTransform() const;

  // A disabled component gets no per-frame calls; enabling and disabling call back at once.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  std::string LogName() const override;

  // Life moments, in the order a component meets them. Each is called by the scene only; a
  // component overrides those it needs. OnCreate waits for the first activation of the object;
  // OnLoaded reaches every component of a loaded scene or made instance, active or not.
  virtual void OnLoaded() {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // Per-frame calls. A component that does not override one is dropped from that list after the
  // first call, so only components that need a call pay for it.
  virtual void OnUpdate() { skips_ |= kSkipUpdate; }
  virtual void OnLateUpdate() { skips_ |= kSkipLateUpdate; }
  virtual void OnFixedUpdate() { skips_ |= kSkipFixedUpdate; }
  virtual void OnPause(bool paused) { (void)paused; }
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Editor-time moments, kept as plain calls for tools and the content checker.
  virtual void OnValidate() {}
  virtual void OnReset() {}
  virtual void OnDrawGizmos() {}

 protected:
  // The scene's view of a component's state; not for other callers.
  friend class SceneObject;
  friend class Scene;
  friend class FrameLoop;

  static constexpr unsigned kSkipUpdate = 1, kSkipLateUpdate = 2, kSkipFixedUpdate = 4;
  unsigned skips_ = 0;

 private:
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;        // OnCreate has run
  bool started_ = false;        // OnStart has run
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace Engine
