#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group && IsActiveAndEnabled()) group->RegisterToggle(this);
  if (group && isOn_ && IsActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->FadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (value == isOn_) return;
  ToggleGroup* g = group_.Get();
  // The group keeps one toggle on unless it may be switched off.
  if (!value && g && IsActiveAndEnabled() && !g->allowSwitchOff) {
    bool othersOn = false;
    for (Toggle* t : g->ActiveToggles()) othersOn = othersOn || t != this;
    if (!othersOn) return;
  }
  isOn_ = value;
  if (value && g && IsActiveAndEnabled()) g->NotifyToggleOn(this, sendCallback);
  ShowGraphic();
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
    toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
    if (!t || t.Get() == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->isOn()) on.push_back(t.Get());
  }
  return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  allowSwitchOff = true;
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
    if (t) t->Set(false, sendCallback);
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
  if (toggles_.front()) toggles_.front()->SetIsOn(true);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>()
      .Field("graphic", &Toggle::graphic)
      .Event("onValueChanged", &Toggle::onValueChanged)
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Property("group", &Toggle::groupRef, &Toggle::SetGroupRef)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Base<Component>()
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn);
}

}  // namespace Engine
