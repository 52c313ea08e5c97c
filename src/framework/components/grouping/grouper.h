#pragma once
// A grouper collects the groupees below it (or on a list of given objects), listens to their
// changes and tells of each as a change of its own. A typed grouper also folds its children's
// values into one group value.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/components/grouping/groupee.h"

namespace Lumora {

// The content event of a grouper, carrying it.
class GrouperEvent : public Detail::OneValueEvent<AGrouperBase*> {
 public:
  static void Describe(Engine::TypeBuilder<GrouperEvent>& type);
};

class AGrouperBase : public Engine::Component {
 public:
  struct ConfigBase {
    std::string tag;  // a label for people
    bool rechildOnEnable = false;
    bool triggerOnEnable = true;
    bool triggerWhenDisabled = false;
    bool includeDisabledChild = true;
    bool aggregateDisabledChild = false;
    GrouperEvent onChanged;
    bool skipChildren = false;
    Engine::Ref<Engine::Transform> childrenRoot;
    std::vector<Engine::Ref<Engine::Transform>> specificChildren;
    static void Describe(Engine::TypeBuilder<ConfigBase>& type);
  };

  Engine::Event<AGrouperBase*> OnChanged;

  const ConfigBase& Config() const { return baseConfig; }
  // The registered children, each once, in the order they came; dead ones are left out.
  std::vector<AGroupeeBase*> AChildren() const;

  virtual Engine::Value GenericGroupValue() const = 0;
  // The groupees found now: under the children root (itself included) unless skipped, then the
  // one on each of the specific children, which may be none.
  virtual std::vector<AGroupeeBase*> InstantChildren() const;
  // Drops every child and registers the ones found now, telling of no change.
  virtual void ResetChildren();
  virtual void AddChild(AGroupeeBase* g);
  virtual void RemoveChild(AGroupeeBase* g);
  virtual void InvokeChildChanged(AGroupeeBase* child);
  // OnChanged, then the content event.
  virtual void InvokeChanged();

  // Loaded, not created: a grouper that starts inactive registers its children all the same.
  void OnLoaded() override { ResetChildren(); }
  void OnEnable() override;

  static void Describe(Engine::TypeBuilder<AGrouperBase>& type);

 protected:
  Engine::Transform& ChildrenRoot() const;
  // Groupee components of the root and everything below it, and the one on each given object.
  template <class C>
  std::vector<C*> Find() const {
    std::vector<C*> found;
    if (!baseConfig.skipChildren)
      found = ChildrenRoot().Owner().template GetComponentsInChildren<C>(
          baseConfig.includeDisabledChild);
    for (const auto& t : baseConfig.specificChildren)
      found.push_back(t ? t->Owner().template GetComponent<C>() : nullptr);
    return found;
  }

  // Logs that g (none included) is not of the kind this grouper folds.
  void RefuseChild(const AGroupeeBase* g) const;

  ConfigBase baseConfig;

 private:
  std::vector<Engine::Ref<AGroupeeBase>> _children;
};

template <class VType, class CType>
class AGrouper : public AGrouperBase {
 public:
  std::vector<CType*> Children() const {
    std::vector<CType*> typed;
    for (const auto& c : _typed)
      if (c) typed.push_back(c.Get());
    return typed;
  }

  virtual VType GroupValue() const = 0;
  Engine::Value GenericGroupValue() const override { return Engine::Value::From(GroupValue()); }

  std::vector<AGroupeeBase*> InstantChildren() const override {
    std::vector<AGroupeeBase*> all;
    for (CType* c : this->template Find<CType>()) all.push_back(c);
    return all;
  }
  // Only a CType joins; any other groupee, or none, is refused with an error line.
  void AddChild(AGroupeeBase* g) override {
    CType* typed = dynamic_cast<CType*>(g);
    if (!typed) {
      RefuseChild(g);
      return;
    }
    const bool isNew = !IsChild(g);
    AGrouperBase::AddChild(g);
    if (isNew) _typed.emplace_back(typed);
  }
  void RemoveChild(AGroupeeBase* g) override {
    AGrouperBase::RemoveChild(g);
    std::erase_if(_typed, [g](const Engine::Ref<CType>& c) { return !c || c.Get() == g; });
  }

  // The registered children while playing; while editing, the ones found now.
  std::vector<CType*> RelatedChildren() const {
    if (Engine::ContentFlags::IsPlaying()) return Children();
    return this->template Find<CType>();
  }
  std::vector<CType*> AggregableChildren() const {
    std::vector<CType*> out;
    for (CType* c : RelatedChildren())
      if (c && IsChildAggregable(c)) out.push_back(c);
    return out;
  }
  virtual bool IsChildAggregable(CType* c) const {
    return baseConfig.aggregateDisabledChild || c->IsActiveAndEnabled();
  }

 private:
  bool IsChild(AGroupeeBase* g) const {
    for (AGroupeeBase* c : AChildren())
      if (c == g) return true;
    return false;
  }
  std::vector<Engine::Ref<CType>> _typed;
};

}  // namespace Lumora
