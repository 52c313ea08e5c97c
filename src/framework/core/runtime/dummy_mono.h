#pragma once
// An empty component that carries a text label, to make and find marker objects such as the
// framework's persistent hosts.

#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Lumora {

class DummyMono : public Engine::Component {
 public:
  const std::string& Label() const { return label; }
  void SetLabel(std::string value) { label = std::move(value); }
  bool IsLabel(const std::string& s) const { return label == s; }

  static DummyMono& Add(Engine::SceneObject& go, const std::string& label = "");
  // The object's marker, or a new one with newLabel.
  static DummyMono& Get(Engine::SceneObject& go, const std::string& newLabel = "");
  static DummyMono& Create(const std::string& name, const std::string& label = "");
  // Every marker of the active scene with that label, inactive ones included, in scene order.
  static std::vector<DummyMono*> SearchAll(const std::string& label);
  static DummyMono* Search(const std::string& label);
  static DummyMono* Search(Engine::SceneObject& go, const std::string& label,
                           bool includeInactive = false);

  static void Describe(Engine::TypeBuilder<DummyMono>& type);

 private:
  std::string label;
};

}  // namespace Lumora
