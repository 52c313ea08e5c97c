#pragma once
// An on/off switch: a click flips it, its graphic (a check mark) shows while on, and in a group
// only one toggle is on at a time.

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  // Shown while on.
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  // The same as a handle, the form content sets.
  Ref<ToggleGroup> groupRef() const { return group_; }
  void SetGroupRef(Ref<ToggleGroup> group) { SetGroup(group.Get()); }

  void OnPointerClick(PointerData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Toggle>& type);

 protected:
  virtual void Set(bool value, bool sendCallback);
  void ShowGraphic();

 private:
  friend class ToggleGroup;
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  // Lets the last toggle that is on be turned off.
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switching off not allowed, turns the first toggle on when none is.
  void EnsureValidState();

  static void Describe(TypeBuilder<ToggleGroup>& type);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
