#pragma once
// The base of every scene component: a piece of behaviour attached to one scene object. The
// scene owns components and calls their life moments; everything else holds a Ref<Component>.

#include <string>

#include "engine/base/object.h"

namespace Engine {

class SceneObject;
class Transform;
struct SceneInternals;

class Component : public Object {
 public:
  Component();
  // A copy keeps the enabled flag and nothing of the original's place in a scene, so a cloned
  // component starts unattached and meets its life moments afresh.
  Component(const Component& other);
  Component& operator=(const Component& other);
  ~Component() override;

  // The scene object this component is on; throws before the component is added to one.
  SceneObject& Owner() const;
  Transform& GetTransform() const;

  // A disabled component gets no per-frame calls; enabling and disabling call back at once.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // "object name (type)", for log lines about this component.
  std::string LogName() const override;

  // Life moments, in the order a component meets them. Each is called by the scene only, and an
  // exception thrown from one is logged with the component as context; the caller goes on.
  //
  // OnLoaded: once, when the component joins its object (at the end of a loading scope when it
  //   is made inside one), whether or not the object is active.
  // OnCreate: once, the first time the object is active in the hierarchy.
  // OnEnable / OnDisable: each time the component becomes, or stops being, active and enabled.
  // OnStart: once, before the component's first frame call: at the start of the next frame, or
  //   of the next phase of the current one.
  // OnDestroy: once, when the component or its object is destroyed, if OnCreate had run.
  virtual void OnLoaded() {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // Per-frame calls. A component that does not override one is dropped from that list after the
  // first call, so only components that need a call pay for it.
  virtual void OnUpdate() { skips_ |= kSkipUpdate; }
  virtual void OnLateUpdate() { skips_ |= kSkipLateUpdate; }
  virtual void OnFixedUpdate() { skips_ |= kSkipFixedUpdate; }
  // The application went to the background (true) or came back (false); the application ends.
  virtual void OnPause(bool paused) { (void)paused; }
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Editor-time moments, kept as plain calls for tools and the content checker.
  virtual void OnValidate() {}
  virtual void OnReset() {}
  virtual void OnDrawGizmos() {}

 protected:
  static constexpr unsigned kSkipUpdate = 1, kSkipLateUpdate = 2, kSkipFixedUpdate = 4;
  unsigned skips_ = 0;

  // A component that has nothing to do for a while leaves the per-frame lists, so that a scene
  // full of idle effects costs nothing per frame; it joins them again when woken, or at once if
  // it is active and enabled. Enabling a sleeping component does not wake it.
  void SleepFrameCalls();
  void WakeFrameCalls();
  bool FrameCallsAsleep() const { return asleep_; }

 private:
  friend class SceneObject;
  friend struct SceneInternals;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool loaded_ = false;              // OnLoaded has run
  bool created_ = false;             // OnCreate has run
  bool started_ = false;             // OnStart has run
  bool startQueued_ = false;         // waiting in the start queue
  bool held_ = false;                // its moments wait for a loading scope to close
  bool enabledCalled_ = false;       // OnEnable ran without a matching OnDisable
  bool destroying_ = false;          // its destruction has begun
  bool asleep_ = false;              // out of the per-frame lists until woken
  int listSlots_[3] = {-1, -1, -1};  // places in the update, late and fixed lists
};

}  // namespace Engine
