/*
 * Checks how an asset tree wakes, saves and loads through a PersistentData tree, and how a domain
 * finds assets by id. The fixture's root lists one child twice and one child that carries no data,
 * and the tests walk the tree from there. Data goes from the assets into nodes keyed by id and
 * nested as the children are, and back again. A wake-up sets defaults that a later load
 * overwrites.
 */
#include "framework/core/data/composed_so.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "framework/core/data/domain.h"
#include "support/log_capture.h"

namespace ComposedTesting {

using Lumora::Composition::ComposedSO;
using Lumora::Core::Data::PersistentData;

// A value-carrying asset: a count that wakes to 5 and is saved under "count".
class Counter : public ComposedSO {
 public:
  int count = 0;
  int wakes = 0;
  bool carries = true;
  void Fill(std::string id, std::vector<ComposedSO*> children = {}) {
    _id = std::move(id);
    for (ComposedSO* c : children) _children.push_back(c);
  }
  void AddEmptyEntry() { _children.emplace_back(); }
  void WakeUp() override {
    ComposedSO::WakeUp();
    ++wakes;
    // Differs from the initial 0 and from the -1 used on load, so a value tells which step wrote
    // it last.
    count = 5;
  }
  void SavePersistentData(PersistentData& data) override {
    ComposedSO::SavePersistentData(data);
    data.Set("count", count);
  }
  void LoadPersistentData(PersistentData& data) override {
    ComposedSO::LoadPersistentData(data);
    count = data.Get<int>("count", -1);
  }

 protected:
  bool HasPersistentData() const override { return carries; }
};

class ComposedSOTest : public testing::Test {
 protected:
  Counter root, child, other, condition;
  void SetUp() override {
    condition.carries = false;
    child.Fill("c1");
    other.Fill("c2");
    condition.Fill("c3");
    // The repeated child counts once in Children(), which gives 3 for these 4 entries.
    root.Fill("root", {&child, &condition, &other, &child});
  }
};

TEST_F(ComposedSOTest, SavesAndLoadsDataCarryingChildrenInSubNodes) {
  root.WakeUp();
  EXPECT_EQ(child.wakes, 2);  // listed twice, woken twice
  EXPECT_EQ(condition.wakes, 0);
  child.count = 7;
  other.count = 8;
  root.count = 9;

  PersistentData tree;
  tree.Store(root, false);
  // The tree keeps this node alive after the returned pointer is gone, and the second Store below
  // writes into the same node.
  auto& node = *tree.Get<std::shared_ptr<PersistentData>>("root", nullptr);
  EXPECT_EQ(node.Get<int>("count", 0), 9);
  EXPECT_EQ(node.Get<std::shared_ptr<PersistentData>>("c1", nullptr)->Get<int>("count", 0), 7);
  EXPECT_FALSE(node.ContainsKey("c3"));

  // A second save reuses each node, so a key written once stays.
  node.Get<std::shared_ptr<PersistentData>>("c2", nullptr)->Set("old", 1);
  tree.Store(root, false);
  EXPECT_TRUE(node.Get<std::shared_ptr<PersistentData>>("c2", nullptr)->ContainsKey("old"));

  // Puts the data-carrying counts back to 5, so the 7, 8 and 9 below must come from the tree.
  root.WakeUp();
  condition.count = 3;
  tree.Load(root, false);
  EXPECT_EQ(child.count, 7);
  EXPECT_EQ(other.count, 8);
  EXPECT_EQ(root.count, 9);
  EXPECT_EQ(condition.count, 3);

  // An empty editor entry is passed over by every walk, as by the child list.
  root.AddEmptyEntry();
  root.WakeUp();
  child.count = 6;
  tree.Store(root, false);
  child.count = 0;
  tree.Load(root, false);
  EXPECT_EQ(child.count, 6);
  EXPECT_EQ(root.Children().size(), 3u);

  // A node that is missing leaves the wake-up's defaults.
  Counter fresh;
  fresh.Fill("new");
  fresh.WakeUp();
  // Running the asset's own load would have set count to -1, so the 5 shows it was skipped.
  tree.Load(fresh, false);
  EXPECT_EQ(fresh.count, 5);
}

TEST_F(ComposedSOTest, ChildrenAreListedOnceAndParentsReachTheSubtree) {
  EXPECT_EQ(root.Children().size(), 3u);
  EXPECT_TRUE(child.Children().empty());
  // Setting the root's own parent, even to null, also hands the children theirs.
  root.SetParent(nullptr);
  EXPECT_EQ(child.Parent(), &root);
  EXPECT_EQ(root.Parent(), nullptr);
  for (int i = 0; i < 20; ++i) {
    root.GenerateGUID();
    EXPECT_EQ(root.ID().size(), 8u);
    EXPECT_EQ(root.ID().find_first_not_of("0123456789abcdef"), std::string::npos) << root.ID();
    EXPECT_EQ(root.Key(), root.ID());
  }
}

class Lookup : public Lumora::Composition::Domain {
 public:
  void Put(const std::string& id, ComposedSO* asset) { _dict.Add(id, asset); }
};

TEST_F(ComposedSOTest, DomainFindsAssetsByIdAndLogsAMissingOne) {
  Lookup domain;
  domain.SetName("Shop");
  domain.Put("c1", &child);
  EXPECT_EQ(domain.GetComposedSO("c1"), &child);
  TestSupport::ExpectLogError("Domain Shop missing id nope");
  EXPECT_EQ(domain.GetComposedSO("nope"), nullptr);
}

}  // namespace ComposedTesting
