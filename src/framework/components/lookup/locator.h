#pragma once
// Labelled markers found by their label within one object's hierarchy, and labelled components
// that enter a process-wide registry while they are enabled (or, if asked, for their whole
// life), so that anything can find them by label.

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Lumora {

class Locator : public Engine::Component {
 public:
  std::string label;

  // A list that any caller may use as scratch; nothing here touches it.
  static std::vector<Locator*>& TempList();

  // The locators of a scene object (or of a component's object) and everything below it, the
  // object first, then depth first; none for anything else or a dead object.
  static std::vector<Locator*> Locate(Engine::Object* obj, bool includeInactive);
  static Locator* Locate(Engine::Object* obj, const std::string& label, bool includeInactive);
  // The same into the caller's list, cleared first.
  static void LocateAllNonAlloc(Engine::Object* obj, bool includeInactive,
                                std::vector<Locator*>& list);
  static void LocateAllNonAlloc(Engine::Object* obj, bool includeInactive, const std::string& label,
                                std::vector<Locator*>& list);

  static void Describe(Engine::TypeBuilder<Locator>& type);
};

class StaticMappedMono : public Engine::Component {
 public:
  ~StaticMappedMono() override;

  bool registerInactive = false;

  const std::string& Label() const { return label; }
  // A new label while registered moves the component to the end of the new label's list.
  void SetLabel(const std::string& value);
  bool IsRegistered() const;
  bool IsLabel(const std::string& s) const { return s == label; }
  void Register();
  void Unregister();

  // Every registered component, in the order it registered.
  static const std::vector<StaticMappedMono*>& AllMonos();
  // Each label's components in registration order, the latest last; a label's list stays once
  // made, empty or not.
  static const Engine::OrderedDictionary<std::string, std::vector<StaticMappedMono*>>& Dict();
  // The registry's own list for the label, or null when it never had one.
  static const std::vector<StaticMappedMono*>* SearchAll(const std::string& label);
  // The latest registered component with the label, or null.
  static StaticMappedMono* Search(const std::string& label);
  // Forgets everything; for tests.
  static void ResetRegistry();

  void OnLoaded() override;
  void OnEnable() override { Register(); }
  void OnDisable() override;
  void OnDestroy() override { Unregister(); }

  static void Describe(Engine::TypeBuilder<StaticMappedMono>& type);

 private:
  std::string label;
};

}  // namespace Lumora
