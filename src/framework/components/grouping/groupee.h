#pragma once
// A groupee is a component whose changes a grouper above it (or one that lists it) hears of and
// passes on as its own. The groupee never registers itself: the grouper collects its children,
// or content calls AddToGroup. A typed groupee holds a value that its grouper folds into one.

#include <string>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/core/scene/object_lookups.h"

namespace Lumora {

class AGrouperBase;
class AGroupeeBase;

// The content event of a groupee, carrying it.
class GroupeeEvent : public Detail::OneValueEvent<AGroupeeBase*> {
 public:
  static void Describe(Engine::TypeBuilder<GroupeeEvent>& type);
};

class AGroupeeBase : public Engine::Component {
 public:
  struct ConfigBase {
    std::string tag;  // a label for people
    bool changeOnEnability = true;
    GroupeeEvent onChanged;
    static void Describe(Engine::TypeBuilder<ConfigBase>& type);
  };

  Engine::Event<AGroupeeBase*> OnChanged;

  // The nearest grouper on this object or above it, inactive ones included; found once.
  AGrouperBase* AGroup();
  void AddToGroup();
  void RemoveFromGroup();
  void AddToSpecificGroup(AGrouperBase* g);
  void RemoveFromSpecificGroup(AGrouperBase* g);
  // OnChanged, then the content event.
  void InvokeChanged();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<AGroupeeBase>& type);

 private:
  ConfigBase baseConfig;
  ObjectExtensions::Slot<AGrouperBase> _agroup;
};

// A groupee with a value of VType; a second argument names the grouper type it belongs to.
template <class VType, class GType = void>
class AGroupee;

template <class VType>
class AGroupee<VType, void> : public AGroupeeBase {
 public:
  virtual VType Value() const = 0;
  // Stores the value and tells of the change, also when it is the same.
  virtual void SetValue(VType val) {
    DoSetValue(val);
    InvokeChanged();
  }

 protected:
  virtual void DoSetValue(VType val) = 0;
};

template <class VType, class GType>
class AGroupee : public AGroupee<VType, void> {
 public:
  // The nearest grouper of GType on this object or above it, inactive ones included.
  GType* Group() { return ObjectExtensions::AutoGetParentAndCache(this, _group, true); }

 private:
  ObjectExtensions::Slot<GType> _group;
};

}  // namespace Lumora
