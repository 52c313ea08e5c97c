/*
 * Builds the child list of an asset, links parents through the tree, and carries wake-up, save and
 * load downwards. Two lists are at work: the cached one merges editor and generated children and
 * serves the parent links, while the persistence walks read the raw editor list. A generated child
 * therefore gets a parent, but the base neither wakes nor saves it.
 */
#include "framework/core/data/composed_so.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"

namespace Lumora::Composition {

const std::vector<IComposable*>& ComposedSO::Children() {
  if (_isChilded) return m_children;
  std::vector<IComposable*> list;
  auto add = [&](IComposable* child) {
    if (child && std::find(list.begin(), list.end(), child) == list.end()) list.push_back(child);
  };
  // Editor entries go first and the first occurrence wins: editor A, empty, B, A with generated B,
  // C gives A, B, C.
  for (const Engine::Ref<ComposedSO>& child : _children) add(child.Get());
  if (std::optional<std::vector<IComposable*>> generated = GenerateChildren())
    for (IComposable* child : *generated) add(child);
  m_children = std::move(list);
  _isChilded = true;
  return m_children;
}

void ComposedSO::SetParent(IComposable* p) {
  parent = p;
  // The flag must fall before Children is read, or the loop would walk the old list. The recursion
  // ends at the leaves, so the links must form no loop.
  _isChilded = false;
  for (IComposable* child : Children())
    if (auto* composed = dynamic_cast<ComposedSO*>(child)) composed->SetParent(this);
}

void ComposedSO::GenerateGUID() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string guid;
  for (int i = 0; i < 32; ++i) guid += kDigits[Engine::Random::Range(0, 16)];
  // Of the 32 digits drawn, the first 8 stay.
  _id = guid.substr(0, 8);
}

// An empty editor entry (an asset removed from the content) is passed over, as Children drops
// it, so that it cannot stop the start-up or every later save.
void ComposedSO::WakeUp() {
  for (const Engine::Ref<ComposedSO>& entry : _children)
    if (ComposedSO* child = entry.Get(); child && child->HasPersistentData()) child->WakeUp();
}

void ComposedSO::SavePersistentData(Core::Data::PersistentData& data) {
  for (const Engine::Ref<ComposedSO>& entry : _children)
    if (ComposedSO* child = entry.Get(); child && child->HasPersistentData())
      data.Store(*child, false);
}

// Uses the same list and filter as the save, so that each stored child is looked for again.
void ComposedSO::LoadPersistentData(Core::Data::PersistentData& data) {
  for (const Engine::Ref<ComposedSO>& entry : _children)
    if (ComposedSO* child = entry.Get(); child && child->HasPersistentData())
      data.Load(*child, false);
}

void ComposedSO::Describe(Engine::TypeBuilder<ComposedSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("_children", &ComposedSO::_children)
      .Protected()
      .Field("_id", &ComposedSO::_id)
      .Protected()
      .Attr("Guid", 8)
      .Field("_isChilded", &ComposedSO::_isChilded)
      .Private()
      .Property("ID", &ComposedSO::ID)
      .Property("Key", &ComposedSO::Key)
      .Method("GenerateGUID", &ComposedSO::GenerateGUID)
      .Method("Setup", &ComposedSO::Setup)
      .Method("AfterSetup", &ComposedSO::AfterSetup)
      .Method("Teardown", &ComposedSO::Teardown)
      .Method("WakeUp", &ComposedSO::WakeUp);
}

}  // namespace Lumora::Composition
