// The staff popup on the game scene: candidates drawn once a day, the hiring rules with their
// refusals, and the premium draw and the slot unlock behind rewarded ads.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_list.h"
#include "framework/core/widgets/message_receiver.h"
#include "game/data/level_manager.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/staff.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/staff_controller.h"
#include "game/day_views/level_controller_view.h"
#include "game/popups/staff_cards.h"
#include "game/popups/staff_popup.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class StaffPopupTest : public GameSceneTest {
 protected:
  LevelController& Level() { return *Find<LevelControllerView>().Data(); }
  StaffManagerCSO& Staff() { return *UniverseController::Data().StaffManager(); }
  StaffPopup& Open() {
    StaffPopup* popup = Lumora::PopupManager::PopupManager::Current()->ShowImmediately<StaffPopup>(
        Level().StaffController);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  std::vector<std::shared_ptr<ActiveStaff>> Candidates(StaffPopup& popup) {
    std::vector<std::shared_ptr<ActiveStaff>> staff;
    for (const auto& card : popup.CandidateItems()) staff.push_back(card->Staff());
    return staff;
  }
  // Makes candidate i one of the given type.
  static CandidateItem& Offer(StaffPopup& popup, std::size_t i, StaffType type) {
    CandidateItem& card = *popup.CandidateItems().at(i);
    card.Staff()->StaffType = type;
    return card;
  }
  static void Press(const Engine::Ref<Engine::Button>& button) { button->onClick.Invoke(); }
};

TEST_F(StaffPopupTest, CandidatesAreDrawnOnceADay) {
  StaffPopup& popup = Open();
  ASSERT_EQ(popup.StaffItems().size(), Staff().StaffSlots.size());
  ASSERT_EQ(popup.CandidateItems().size(), 5u);
  const auto first = Candidates(popup);
  popup.CloseWithSound();
  Seconds(1);
  EXPECT_EQ(Candidates(Open()), first);
  Level().LevelManager()->Reports->AddReport(std::make_shared<LevelReportDetail>());
  const auto next = Candidates(Open());
  for (std::size_t i = 0; i < next.size(); ++i) EXPECT_NE(next[i], first[i]);
  EXPECT_EQ(popup.StaffItems().size(), Staff().StaffSlots.size());  // cards made once
}

TEST_F(StaffPopupTest, HiringFillsAFreeSlotAndRefusesATakenJobOrAFullShop) {
  Staff().StaffSlots[0]->Unlocked = true;
  Staff().StaffSlots[1]->Unlocked = true;
  StaffPopup& popup = Open();
  int hired = 0;
  Level().StaffController->OnHireStaff.Add([&] { ++hired; });

  CandidateItem& barista = Offer(popup, 0, StaffType::Barista);
  Press(barista._hireButton);
  EXPECT_TRUE(Staff().StaffSlots[0]->Hired);
  EXPECT_FALSE(barista.Owner().ActiveSelf());
  StaffItem& slot = *popup.StaffItems()[0];
  EXPECT_EQ(slot._titleTxt->text(), "Barista");
  EXPECT_EQ(slot._dayTxt->text(), "Days: " + std::to_string(barista.Staff()->ActiveDay));
  EXPECT_TRUE(slot._avatar->Owner().ActiveSelf());
  Seconds(1);
  Shot("staff");

  // The same job again is refused and the card stays.
  CandidateItem& second = Offer(popup, 1, StaffType::Barista);
  Press(second._hireButton);
  EXPECT_TRUE(second.Owner().ActiveSelf());
  EXPECT_FALSE(Staff().StaffSlots[1]->Hired);

  Press(Offer(popup, 2, StaffType::Marketer)._hireButton);
  EXPECT_TRUE(Staff().StaffSlots[1]->Hired);
  // Every open slot taken: the third slot is still locked.
  CandidateItem& third = Offer(popup, 3, StaffType::Entertainer);
  Press(third._hireButton);
  EXPECT_TRUE(third.Owner().ActiveSelf());
  EXPECT_FALSE(Staff().StaffSlots[2]->Hired);
  EXPECT_EQ(hired, 2);
}

// A refusal as a player meets it: taps on the hire buttons where they stand on screen, and the
// reason written over the popup, still readable most of a second later.
TEST_F(StaffPopupTest, ARefusedHireSaysWhyOverThePopup) {
  Staff().StaffSlots[0]->Unlocked = true;
  StaffPopup& popup = Open();
  Seconds(1);
  Tap(*Offer(popup, 0, StaffType::Barista)._hireButton);
  ASSERT_TRUE(Staff().StaffSlots[0]->Hired);
  struct Case {
    StaffType type;
    const char* key;
  };
  for (const Case& c :
       {Case{StaffType::Barista, "taken-slot"}, Case{StaffType::Marketer, "full-slot"}}) {
    SCOPED_TRACE(c.key);
    Tap(*Offer(popup, 1, c.type)._hireButton);
    const std::string reason = LocalizeManagerExtensions::GetLocalizeValue(c.key);
    for (float after : {0.3f, 0.5f}) {
      Seconds(after);
      // Listed in drawing order: the reason must come after the popup's own widgets.
      const auto widgets = Engine::WidgetList::OnScreen();
      std::ptrdiff_t popupAt = -1, reasonAt = -1;
      for (std::size_t i = 0; i < widgets.size(); ++i) {
        const auto* label = dynamic_cast<const Engine::Label*>(widgets[i].component);
        if (widgets[i].component->Owner().GetComponentInParent<StaffPopup>())
          popupAt = static_cast<std::ptrdiff_t>(i);
        if (label && label->text() == reason && label->color.a > 0.5f &&
            label->Owner().GetComponentInParent<Lumora::MessageItem>())
          reasonAt = static_cast<std::ptrdiff_t>(i);
      }
      EXPECT_GT(reasonAt, popupAt) << "no readable \"" << reason << "\" over the popup";
      Shot(std::string("staff-") + c.key);
    }
    Seconds(3);
  }
}

// Thai marks above and below the line, and the CJK faces, need the most height of the ten.
TEST_F(StaffPopupTest, TheCardsFitInEveryLanguage) {
  Staff().StaffSlots[0]->Unlocked = true;
  Press(Open().CandidateItems()[0]->_hireButton);
  for (const CountryCode code : UniverseController::Data().LocalizeManager()->GetLocalizes()) {
    UniverseController::Data().LocalizeManager()->SetLocalize(code);
    StaffPopup& popup = Open();  // the cards are filled again at each showing
    for (Engine::Label* label : popup.Owner().GetComponentsInChildren<Engine::Label>())
      if (!label->text().empty()) {
        EXPECT_FALSE(label->IsClipped()) << label->Owner().Name() << ": " << label->text();
      }
    popup.CloseWithSound();
    Seconds(1);
  }
}

TEST_F(StaffPopupTest, AnAdOpensALockedSlotAndDrawsPremiumCandidates) {
  StaffPopup& popup = Open();
  StaffItem& locked = *popup.StaffItems()[2];
  EXPECT_TRUE(locked._unlockButton->Owner().ActiveSelf());
  EXPECT_EQ(locked._lockTxt->text(), "Opens after map 3");  // it opens once map 4 is reached
  Press(locked._unlockButton);
  Seconds(3);
  EXPECT_TRUE(Staff().StaffSlots[2]->Unlocked);
  EXPECT_FALSE(locked._unlockButton->Owner().ActiveSelf());
  EXPECT_EQ(locked._titleTxt->text(), "Free slot");

  const auto before = Candidates(popup);
  popup.OnPremiumRefresh();
  Seconds(3);
  EXPECT_NE(Candidates(popup)[0], before[0]);
}

}  // namespace
}  // namespace ScreensTesting
