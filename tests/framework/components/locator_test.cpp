// Finding objects by label: locators in a hierarchy and the registry of labelled components.

#include "framework/components/lookup/locator.h"
#include "components_fixture.h"

namespace ComponentTesting {
namespace {

using Lumora::Locator;
using Lumora::StaticMappedMono;

// Checks two ways of finding things by label: the static registry of StaticMappedMono and the
// search of Locator down a hierarchy. The registry is shared by the whole process, so it is
// emptied before and after each test. The shelf template serves both: X and Y compete for one
// label, and an inactive child carries one component of each kind. SetUp only writes the template;
// the tests make it themselves.
class LocatorTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    StaticMappedMono::ResetRegistry();
    Write("templates/shelf.json", R"({
      "components": [{"type": "Lumora.Locator", "label": "top"}],
      "children": [
        {"name": "X", "components": [{"type": "Lumora.StaticMappedMono", "label": "A"}]},
        {"name": "Y", "components": [{"type": "Lumora.StaticMappedMono", "label": "A"}]},
        {"name": "Hidden", "active": false,
         "components": [{"type": "Lumora.Locator", "label": "deep"},
                        {"type": "Lumora.StaticMappedMono", "label": "B",
                         "registerInactive": true}]}]
    })");
  }
  void TearDown() override {
    ComponentTest::TearDown();
    StaticMappedMono::ResetRegistry();
  }
};

TEST_F(LocatorTest, TheLatestEnabledComponentOfALabelIsFound) {
  Engine::SceneObject& shelf = Make("shelf");
  StaticMappedMono& x = At<StaticMappedMono>(shelf, "X");
  StaticMappedMono& y = At<StaticMappedMono>(shelf, "Y");
  // X and Y share the label, and Y was enabled last. Disabling Y uncovers X, and enabling it again
  // puts Y back in front.
  EXPECT_EQ(StaticMappedMono::Search("A"), &y);
  y.SetEnabled(false);
  EXPECT_EQ(StaticMappedMono::Search("A"), &x);
  y.SetEnabled(true);
  EXPECT_EQ(StaticMappedMono::Search("A"), &y);
  // Never enabled, yet registered from its loading on.
  EXPECT_EQ(StaticMappedMono::Search("B"), &At<StaticMappedMono>(shelf, "Hidden"));

  x.SetLabel("C");
  y.SetLabel("C");
  EXPECT_EQ(StaticMappedMono::Search("C"), &y);
  // A label that lost its last component keeps an empty list, while one never used gives null, so
  // callers must handle both.
  ASSERT_NE(StaticMappedMono::SearchAll("A"), nullptr);
  EXPECT_TRUE(StaticMappedMono::SearchAll("A")->empty());
  EXPECT_EQ(StaticMappedMono::Search("A"), nullptr);
  EXPECT_EQ(StaticMappedMono::SearchAll("never"), nullptr);
  // Leaving a label and coming back counts as a new entry: C goes from x, y to y, then to y, x.
  x.SetLabel("A");
  x.SetLabel("C");
  EXPECT_EQ(StaticMappedMono::Search("C"), &x);

  // A component that goes is gone from the registry, also one that never was active.
  Engine::Scenes::ResetAll();
  EXPECT_TRUE(StaticMappedMono::AllMonos().empty());
}

TEST_F(LocatorTest, LocatorsAreFoundInTheHierarchyByLabel) {
  Engine::SceneObject& shelf = Make("shelf");
  Engine::Component* anyComponent = &At<StaticMappedMono>(shelf, "X");
  // Of the two locators, "deep" sits on the inactive child and is left out here.
  EXPECT_EQ(Locator::Locate(&shelf, false).size(), 1u);
  EXPECT_EQ(Locator::Locate(&shelf, "deep", false), nullptr);
  EXPECT_NE(Locator::Locate(&shelf, "deep", true), nullptr);
  EXPECT_EQ(Locator::Locate(anyComponent, "top", true), nullptr);  // X has none below it
  // Starts with two stale entries to show that the list is emptied before it is filled. A null
  // root empties it as well.
  std::vector<Locator*> list{nullptr, nullptr};
  Locator::LocateAllNonAlloc(&shelf, true, "deep", list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->label, "deep");
  Locator::LocateAllNonAlloc(nullptr, true, list);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace ComponentTesting
