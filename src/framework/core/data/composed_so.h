#pragma once
// The base of every data asset that carries game state. Assets are composed into a tree: each
// lists its child assets, and saves itself and its data-carrying children into one node of the
// save tree, each child into a sub-node under the child's id.

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"
#include "framework/core/save/persistent_data.h"

namespace Lumora::Composition {

class IComposable {
 public:
  virtual ~IComposable() = default;
  virtual IComposable* Parent() const = 0;
  virtual const std::vector<IComposable*>& Children() = 0;
  virtual void SetParent(IComposable* p) = 0;
};

class ComposedSO : public Engine::DataAsset,
                   public IComposable,
                   public Core::Data::IDataPersistent {
 public:
  IComposable* Parent() const final { return parent; }
  // The present editor children, then the generated ones, each once; cached after the first read.
  const std::vector<IComposable*>& Children() final;
  // Tells the whole subtree its parents and drops the cached child list.
  void SetParent(IComposable* p) final;

  const std::string& ID() const { return _id; }
  std::string Key() const final { return _id; }
  // A fresh id of 8 lower-case hexadecimal digits.
  void GenerateGUID();

  // After wake-up, before the save file is read.
  virtual void Setup() {}
  // After every asset has loaded.
  virtual void AfterSetup() {}
  virtual void Teardown() {}
  // Sets the defaults; the base wakes each data-carrying child. Overrides call it first.
  virtual void WakeUp();
  // data is this asset's own node; the base stores each data-carrying child in its sub-node.
  void SavePersistentData(Core::Data::PersistentData& data) override;
  // Loads each data-carrying child from its sub-node, when there is one.
  void LoadPersistentData(Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<ComposedSO>& type);

 protected:
  // Whether the asset is woken, saved and loaded with its parent.
  virtual bool HasPersistentData() const { return true; }
  // Children that a subclass computes, beside the editor's.
  virtual std::optional<std::vector<IComposable*>> GenerateChildren() { return std::nullopt; }

  // In editor order; the walks of wake-up, save and load go over this list as it is.
  std::vector<Engine::Ref<ComposedSO>> _children;
  std::string _id;

 private:
  IComposable* parent = nullptr;
  bool _isChilded = false;
  std::vector<IComposable*> m_children;
};

}  // namespace Lumora::Composition
