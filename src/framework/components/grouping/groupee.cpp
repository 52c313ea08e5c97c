/*
 * Connects a groupee to its grouper and announces its changes. Joining and leaving go through the
 * grouper's virtual AddChild and RemoveChild, so the grouper decides what it accepts.
 * Announcements run the other way, through OnChanged, which the grouper subscribes to when it adds
 * the child.
 */
#include "framework/components/grouping/groupee.h"

#include "engine/reflect/type_builder.h"
#include "framework/components/grouping/grouper.h"

namespace Lumora {

AGrouperBase* AGroupeeBase::AGroup() {
  return ObjectExtensions::AutoGetParentAndCache(this, _agroup, true);
}

void AGroupeeBase::AddToGroup() { AddToSpecificGroup(AGroup()); }
// Leaves the nearest grouper only; a groupee added to some other one must leave through
// RemoveFromSpecificGroup.
void AGroupeeBase::RemoveFromGroup() { RemoveFromSpecificGroup(AGroup()); }
void AGroupeeBase::AddToSpecificGroup(AGrouperBase* g) {
  if (g) g->AddChild(this);
}
void AGroupeeBase::RemoveFromSpecificGroup(AGrouperBase* g) {
  if (g) g->RemoveChild(this);
}

void AGroupeeBase::InvokeChanged() {
  // A grouper listens here, so it reacts before this groupee's own content event runs.
  OnChanged.Invoke(this);
  baseConfig.onChanged.Invoke(this);
}

void AGroupeeBase::OnEnable() {
  // Typed groupers by default fold only active children, so switching a groupee on or off can
  // change the group value although its own value stays.
  if (baseConfig.changeOnEnability) InvokeChanged();
}
void AGroupeeBase::OnDisable() {
  if (baseConfig.changeOnEnability) InvokeChanged();
}

void GroupeeEvent::Describe(Engine::TypeBuilder<GroupeeEvent>& type) {
  type.Name("Lumora.AGroupee.GroupeeEvent").Base<Engine::PersistentCallList>().Constructor<>();
}

void AGroupeeBase::ConfigBase::Describe(Engine::TypeBuilder<ConfigBase>& type) {
  type.Name("Lumora.AGroupee.ConfigBase")
      .Constructor<>()
      .Field("tag", &ConfigBase::tag)
      .Field("changeOnEnability", &ConfigBase::changeOnEnability)
      .Field("onChanged", &ConfigBase::onChanged);
}

void AGroupeeBase::Describe(Engine::TypeBuilder<AGroupeeBase>& type) {
  type.Name("Lumora.AGroupee")
      .Abstract()
      .Base<Engine::Component>()
      .Field("baseConfig", &AGroupeeBase::baseConfig)
      .Private()
      .Event("OnChanged", &AGroupeeBase::OnChanged)
      .Method("AddToGroup", &AGroupeeBase::AddToGroup)
      .Method("RemoveFromGroup", &AGroupeeBase::RemoveFromGroup)
      .Method("AddToSpecificGroup", &AGroupeeBase::AddToSpecificGroup)
      .Method("RemoveFromSpecificGroup", &AGroupeeBase::RemoveFromSpecificGroup)
      .Method("InvokeChanged", &AGroupeeBase::InvokeChanged);
}

}  // namespace Lumora
