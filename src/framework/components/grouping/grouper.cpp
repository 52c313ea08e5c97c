/*
 * Keeps a grouper's list of children and turns their changes into its own. ResetChildren rebuilds
 * the list from what InstantChildren finds, passing through the virtual AddChild and RemoveChild
 * so that typed groupers keep their second list in step. A child's OnChanged then reaches
 * InvokeChildChanged, which decides whether InvokeChanged tells the listeners.
 */
#include "framework/components/grouping/grouper.h"

#include <typeindex>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "framework/util/array_utils.h"

namespace Lumora {

namespace {
// The cache slot that ResetChildren works through.
constexpr int kResetChildrenList = 98745191;
}  // namespace

// Skips dead references without removing them from _children.
std::vector<AGroupeeBase*> AGrouperBase::AChildren() const {
  std::vector<AGroupeeBase*> live;
  for (const auto& c : _children)
    if (c) live.push_back(c.Get());
  return live;
}

Engine::Transform& AGrouperBase::ChildrenRoot() const {
  return baseConfig.childrenRoot ? *baseConfig.childrenRoot : GetTransform();
}

// Looks for groupees of every kind; typed groupers override this to look for their own kind only.
std::vector<AGroupeeBase*> AGrouperBase::InstantChildren() const { return Find<AGroupeeBase>(); }

void AGrouperBase::ResetChildren() {
  if (!_children.empty()) {
    // RemoveChild tells nobody, so the cached list is not touched while it is walked.
    for (AGroupeeBase* c : ArrayUtils::ToCachedList(AChildren(), kResetChildrenList))
      RemoveChild(c);
    // AChildren left out the dead references, so the loop did not remove them; this does.
    _children.clear();
  }
  // AddChild drops repeats: if the root yields A and B and the specific children yield B again,
  // the list is A, B.
  for (AGroupeeBase* c : InstantChildren()) AddChild(c);
}

void AGrouperBase::AddChild(AGroupeeBase* g) {
  if (!g) return;
  for (const auto& c : _children)
    if (c.Get() == g) return;
  _children.emplace_back(g);
  // Removing first keeps a single subscription even if the handler was already there, so one
  // change is not passed on twice.
  g->OnChanged.Remove(this, &AGrouperBase::InvokeChildChanged);
  g->OnChanged.Add(this, &AGrouperBase::InvokeChildChanged);
}

void AGrouperBase::RemoveChild(AGroupeeBase* g) {
  const auto found = std::find_if(_children.begin(), _children.end(),
                                  [g](const Engine::Ref<AGroupeeBase>& c) { return c.Get() == g; });
  // A groupee that is not registered here keeps its subscriptions untouched.
  if (found == _children.end()) return;
  _children.erase(found);
  // A null g can match a reference that yields null; that entry is erased and there is nothing to
  // unsubscribe from.
  if (g) g->OnChanged.Remove(this, &AGrouperBase::InvokeChildChanged);
}

void AGrouperBase::RefuseChild(const AGroupeeBase* g) const {
  // Each side as the log names it, then its type's full name.
  auto typeName = [](const Engine::Object& o) {
    // typeid on a reference gives the runtime type, so the log names the concrete class. An
    // unregistered type gives an empty name.
    const Engine::Type* type = Engine::TypeRegistry::Instance().Find(std::type_index(typeid(o)));
    return type ? type->FullName() : std::string();
  };
  Engine::Log::Error("Mismatch Groupee-Grouper type. Trying to add " +
                         (g ? g->LogName() : std::string()) + " (" +
                         (g ? typeName(*g) : std::string()) + ") to " + LogName() + " (" +
                         typeName(*this) + ") ???",
                     this);
}

void AGrouperBase::InvokeChildChanged(AGroupeeBase*) {
  // A disabled grouper drops the change rather than queueing it. With the default settings,
  // OnEnable later announces once, however many changes were missed.
  if (IsActiveAndEnabled() || baseConfig.triggerWhenDisabled) InvokeChanged();
}

void AGrouperBase::InvokeChanged() {
  OnChanged.Invoke(this);
  baseConfig.onChanged.Invoke(this);
}

void AGrouperBase::OnEnable() {
  // Children are collected before the announcement, so listeners that read the group see the new
  // set.
  if (baseConfig.rechildOnEnable) ResetChildren();
  if (baseConfig.triggerOnEnable) InvokeChanged();
}

void GrouperEvent::Describe(Engine::TypeBuilder<GrouperEvent>& type) {
  type.Name("Lumora.AGrouper.GrouperEvent").Base<Engine::PersistentCallList>().Constructor<>();
}

void AGrouperBase::ConfigBase::Describe(Engine::TypeBuilder<ConfigBase>& type) {
  type.Name("Lumora.AGrouper.ConfigBase")
      .Constructor<>()
      .Field("tag", &ConfigBase::tag)
      .Field("rechildOnEnable", &ConfigBase::rechildOnEnable)
      .Field("triggerOnEnable", &ConfigBase::triggerOnEnable)
      .Field("triggerWhenDisabled", &ConfigBase::triggerWhenDisabled)
      .Field("includeDisabledChild", &ConfigBase::includeDisabledChild)
      .Field("aggregateDisabledChild", &ConfigBase::aggregateDisabledChild)
      .Field("onChanged", &ConfigBase::onChanged)
      .Field("skipChildren", &ConfigBase::skipChildren)
      .Field("childrenRoot", &ConfigBase::childrenRoot)
      .Field("specificChildren", &ConfigBase::specificChildren);
}

// No constructor is registered, since GenericGroupValue is pure virtual and only derived groupers
// can be created.
void AGrouperBase::Describe(Engine::TypeBuilder<AGrouperBase>& type) {
  type.Name("Lumora.AGrouper")
      .Abstract()
      .Base<Engine::Component>()
      .Field("baseConfig", &AGrouperBase::baseConfig)
      .Private()
      .Property("Config", &AGrouperBase::Config)
      .Property("AChildren", &AGrouperBase::AChildren)
      .Property("GenericGroupValue", &AGrouperBase::GenericGroupValue)
      .Event("OnChanged", &AGrouperBase::OnChanged)
      .Method("ResetChildren", &AGrouperBase::ResetChildren)
      .Method("AddChild", &AGrouperBase::AddChild)
      .Method("RemoveChild", &AGrouperBase::RemoveChild)
      .Method("InvokeChanged", &AGrouperBase::InvokeChanged);
}

}  // namespace Lumora
