#pragma once
// Copies members of a data source into members of other objects by rules set in content: read a
// member path on the source, convert, write through a reflection target. It copies when enabled
// and whenever the source announces a change on a channel that the setter listens to.

#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/data/channels/data_holder.h"
#include "framework/data/reflection/converter.h"
#include "framework/data/reflection/reflection_target.h"

namespace Lumora::DataArchitecture {

class SetRule {
 public:
  std::vector<std::string> getPath;
  ReflectionTarget setTarget;
  Converter converter;

  // One copy from obj: its member at getPath, converted, into setTarget.
  void Set(Engine::Object* obj);

  static void Describe(Engine::TypeBuilder<SetRule>& type);

 private:
  // The read side, made again when the source object changes.
  std::shared_ptr<ReflectionTarget> _cachedGetTarget;
};

class DataSetter : public Engine::Component {
 public:
  bool setOnEnable = true;
  Engine::Ref<Engine::Object> dataSource;
  // The source's channels that trigger a copy.
  int listenChannels = 1;
  std::vector<SetRule> setRules;

  // Runs every rule in order against the source.
  void Set();
  // For events that pass an argument, which is ignored.
  void Set_(const Engine::Value& o);
  // Every setter on t's object and below it, inactive ones only when asked.
  static void UpdateChildrenSetters(Engine::Component& t, bool includeInactive);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<DataSetter>& type);

 private:
  void AddListeners();
  void RemoveListeners();
  void OnHolderDataChanged(int channel);

  // The source the setter subscribed to, so that the removal reaches that one even when
  // dataSource has changed since.
  Engine::Ref<Engine::Object> listened_;
};

// A test source with eleven labelled channels, A to K; nothing raises them.
class TestDataGiver : public Engine::Component, public IDataHolder {
 public:
  Engine::Event<int>& OnDataChanged() override { return onDataChanged_; }
  std::vector<std::string> DataChannelLabels() const override;
  static void Describe(Engine::TypeBuilder<TestDataGiver>& type);

 private:
  Engine::Event<int> onDataChanged_;
};

}  // namespace Lumora::DataArchitecture
