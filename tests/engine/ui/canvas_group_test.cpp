// Canvas groups: what the groups above an object make of its alpha, interaction and hits.
#include "engine/ui/canvas_group.h"

#include "ui_fixture.h"

namespace {

using namespace UiTesting;

TEST_F(UiTest, GroupsMultiplyDownTheTreeUntilOneIgnoresItsParents) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& outer = Panel(canvas, "Outer", {0, 0}, {400, 400});
  Image& middle = Panel(outer, "Middle", {0, 0}, {300, 300});
  Image& inner = Panel(middle, "Inner", {0, 0}, {200, 200});
  auto& top = outer.Owner().AddComponent<CanvasGroup>();
  top.alpha = 0.5f;
  top.interactable = false;
  // Two groups on one object both count.
  auto& first = middle.Owner().AddComponent<CanvasGroup>();
  first.alpha = 0.5f;
  auto& second = middle.Owner().AddComponent<CanvasGroup>();
  second.alpha = 0.5f;
  second.blocksRaycasts = false;

  CanvasGroup::State s = CanvasGroup::Effective(inner.Owner());
  EXPECT_FLOAT_EQ(s.alpha, 0.125f);
  EXPECT_FALSE(s.interactable);
  EXPECT_FALSE(s.blocksRaycasts);
  EXPECT_FLOAT_EQ(CanvasGroup::Effective(outer.Owner()).alpha, 0.5f);

  // A switched-off group counts for nothing.
  first.SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::Effective(inner.Owner()).alpha, 0.25f);

  // The second group ignores what is above it: the first group on its object still applies,
  // the outer one does not.
  first.SetEnabled(true);
  second.ignoreParentGroups = true;
  s = CanvasGroup::Effective(inner.Owner());
  EXPECT_FLOAT_EQ(s.alpha, 0.25f);
  EXPECT_TRUE(s.interactable);
  EXPECT_FALSE(s.blocksRaycasts);

  // One that ignores its parents first on the object leaves out the later ones there too.
  first.ignoreParentGroups = true;
  s = CanvasGroup::Effective(inner.Owner());
  EXPECT_FLOAT_EQ(s.alpha, 0.5f);
  EXPECT_TRUE(s.blocksRaycasts);
}

}  // namespace
