/*
 * Runs copy rules against a source object and keeps one subscription to that source while the
 * component is enabled. A change mask from the source reaches OnHolderDataChanged, which runs the
 * rules when the mask meets listenChannels; each rule reads through its cached target, converts,
 * and writes through setTarget. A source that is no IDataHolder can still be copied from, but only
 * on enabling or by a call that leads to Set.
 */
#include "framework/data/channels/data_setter.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"

namespace Lumora::DataArchitecture {

void SetRule::Set(Engine::Object* obj) {
  const bool playing = Engine::ContentFlags::IsPlaying();
  // During play a rule keeps the path its read side was made with, so an edit of getPath takes
  // effect only once obj differs from the object held here.
  if (!_cachedGetTarget || _cachedGetTarget->target.Get() != obj) {
    _cachedGetTarget = std::make_shared<ReflectionTarget>();
    _cachedGetTarget->target = obj;
    _cachedGetTarget->path = getPath;
    if (playing) _cachedGetTarget->SolidifyReflected();
  } else if (!playing) {
    _cachedGetTarget->path = getPath;  // outside play every read resolves the texts afresh
  }
  if (playing) setTarget.SolidifyReflected();
  setTarget.SetValue(converter.Convert(_cachedGetTarget->Value()));
}

void SetRule::Describe(Engine::TypeBuilder<SetRule>& type) {
  type.Name("Lumora.DataArchitecture.SetRule")
      .Attr("Serializable")
      .Field("getPath", &SetRule::getPath)
      .Field("setTarget", &SetRule::setTarget)
      .Field("converter", &SetRule::converter);
}

void DataSetter::Set() {
  for (SetRule& rule : setRules) rule.Set(dataSource.Get());
}

void DataSetter::Set_(const Engine::Value&) { Set(); }

void DataSetter::UpdateChildrenSetters(Engine::Component& t, bool includeInactive) {
  for (DataSetter* setter : t.Owner().GetComponentsInChildren<DataSetter>(includeInactive)) {
    setter->Set();
  }
}

void DataSetter::OnEnable() {
  // Removing first means that a repeated enable does not leave two subscriptions behind.
  RemoveListeners();
  AddListeners();
  if (setOnEnable) Set();
}

void DataSetter::OnDisable() { RemoveListeners(); }

void DataSetter::AddListeners() {
  auto* holder = dynamic_cast<IDataHolder*>(dataSource.Get());
  if (!holder) return;
  holder->OnDataChanged().Add(this, &DataSetter::OnHolderDataChanged);
  // Recorded only once a subscription is made; a null source or one of another type leaves it
  // null, and the later removal then does nothing.
  listened_ = dataSource;
}

void DataSetter::RemoveListeners() {
  if (auto* holder = dynamic_cast<IDataHolder*>(listened_.Get())) {
    holder->OnDataChanged().Remove(this, &DataSetter::OnHolderDataChanged);
  }
  listened_ = nullptr;
}

void DataSetter::OnHolderDataChanged(int channel) {
  // With listenChannels 5 (channels 0 and 2), a mask of 4 copies and a mask of 2 does not; -1
  // matches any nonzero listenChannels, and 0 never copies.
  if ((channel & listenChannels) != 0) Set();
}

void DataSetter::Describe(Engine::TypeBuilder<DataSetter>& type) {
  type.Name("Lumora.DataArchitecture.DataSetter")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("setOnEnable", &DataSetter::setOnEnable)
      .Field("dataSource", &DataSetter::dataSource)
      .Field("listenChannels", &DataSetter::listenChannels)
      .Field("setRules", &DataSetter::setRules)
      .Method("Set", &DataSetter::Set)
      .Method("Set_", &DataSetter::Set_);
}

std::vector<std::string> TestDataGiver::DataChannelLabels() const {
  return {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
}

void TestDataGiver::Describe(Engine::TypeBuilder<TestDataGiver>& type) {
  type.Name("Lumora.DataArchitecture.TestDataGiver")
      .Base<Engine::Component>()
      .Interface<IDataHolder>()
      .Constructor<>();
}

}  // namespace Lumora::DataArchitecture
