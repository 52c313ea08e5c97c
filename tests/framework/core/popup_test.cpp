// Popups shown through the manager and closed by a real tap, at a time scale of 0; the show
// modes; reopening during a hide; the queue and its release by a destroyed popup.

#include <any>
#include <string>

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/popups/popup_manager.h"
#include "widget_fixture.h"

namespace WidgetTesting {
namespace {

using namespace Lumora::PopupManager;

// Records what the popup was given: loads counts the LoadData calls, and loaded keeps the text of
// the latest one.
class NotePopup : public Popup {
 public:
  int loads = 0;
  std::string loaded;
  static void Describe(TypeBuilder<NotePopup>& type) { type.Base<Popup>().Constructor<>(); }

 protected:
  void LoadData() override {
    ++loads;
    // The pointer form of any_cast returns null on a mismatch instead of throwing, so a popup
    // shown with empty data ends up with an empty string.
    const auto* text = std::any_cast<std::string>(&Data());
    loaded = text ? *text : "";
  }
};
// Derives from NotePopup, so it also fits a search for NotePopup, which lets the tests check that
// list order decides.
class OtherPopup : public NotePopup {
 public:
  static void Describe(TypeBuilder<OtherPopup>& type) { type.Base<NotePopup>().Constructor<>(); }
};
class ThirdPopup : public NotePopup {
 public:
  static void Describe(TypeBuilder<ThirdPopup>& type) { type.Base<NotePopup>().Constructor<>(); }
};
// Registered but never given a template, so requests for it have nothing to clone.
class MissingPopup : public NotePopup {
 public:
  static void Describe(TypeBuilder<MissingPopup>& type) { type.Base<NotePopup>().Constructor<>(); }
};

class PopupTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Register<NotePopup>();
    Register<OtherPopup>();
    Register<MissingPopup>();
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& container = Box(canvas, "Popups", Vector2(0, 0), Vector2(1080, 1920));
    templates = &SceneObject::Create("Templates");
    // Templates sit under an inactive parent and stay out of view. The instances that are shown
    // are separate objects.
    templates->SetActive(false);
    note = &MakeTemplate<NotePopup>("NotePopup");
    other = &MakeTemplate<OtherPopup>("OtherPopup");
    SceneObject& m = SceneObject::Create("Manager");
    holder = &m.AddComponent<PopupController>();
    // The order counts: a search by type takes the first match, and other would also match
    // NotePopup.
    holder->_popupList = {note, other};
    manager = &m.AddComponent<PopupManager>();
    manager->PopupContainer = &container.Owner().GetTransform();
    manager->_popupHolder = holder;
  }

  // The popup's object with its dimmed background, and a panel holding a close button.
  template <class T>
  T& MakeTemplate(const std::string& name) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&templates->GetTransform(), false);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetSizeDelta(Vector2(1080, 1920));
    Image& bg = o.AddComponent<Image>();
    bg.color = Color(0, 0, 0, 0.6f);
    o.AddComponent<CanvasGroup>();
    T& popup = o.AddComponent<T>();
    // The panel must be the first child of the popup, and the close button the first child of the
    // panel, because PanelOf and CloseOf fetch them by index 0.
    RectTransform& panel = Box(r, "Panel", Vector2(0, 0), Vector2(600, 800));
    panel.Owner().AddComponent<Image>();
    // The parents are all centred, so the button's middle lies at (0, -300), the point the tests
    // tap.
    RectTransform& close = Box(panel, "Close", Vector2(0, -300), Vector2(200, 120));
    close.Owner().AddComponent<Image>();
    close.Owner().AddComponent<Button>();
    return popup;
  }
  static Transform& PanelOf(Popup& p) { return p.GetTransform().GetChild(0); }
  static Button& CloseOf(Popup& p) {
    return *PanelOf(p).GetChild(0).Owner().GetComponent<Button>();
  }
  static float BackgroundAlpha(Popup& p) { return p.Owner().GetComponent<Image>()->color.a; }

  SceneObject* templates = nullptr;
  NotePopup* note = nullptr;
  OtherPopup* other = nullptr;
  PopupController* holder = nullptr;
  PopupManager* manager = nullptr;
};

TEST_F(PopupTest, ShowsAndClosesByTapWhileGameTimeIsHeld) {
  Time::SetTimeScale(0);
  std::string trace;
  NotePopup* p = manager->ShowImmediately<NotePopup>(std::string("report"));
  ASSERT_TRUE(p);
  EXPECT_NE(p, note);  // an instance, not the template
  // LoadData ran inside the show, before the animation moved.
  EXPECT_EQ(p->loads, 1);
  EXPECT_EQ(p->loaded, "report");
  EXPECT_TRUE(p->Owner().ActiveInHierarchy());
  // No frame has run yet, so the starting scale of zero was already applied inside the show.
  EXPECT_EQ(PanelOf(*p).localScale(), Vector3::zero);
  p->OnShowCompleteAction.Add([&] { trace += "shown;"; });
  // Notes whether the object is still active when the hide listeners run. The expected "hidden;"
  // means that it is switched off before they are called.
  p->OnHideCompleteAction.Add([&] { trace += p->Owner().ActiveSelf() ? "active;" : "hidden;"; });
  CloseOf(*p).onClick.Add([p] { p->HidePopup(); });

  // A tap before the show has finished is refused by the locked panel.
  Down(At(Vector2(0, -300)));
  Up(At(Vector2(0, -300)));
  EXPECT_EQ(trace, "");

  // Four frames of 0.1 s are enough for the whole show animation, even though game time stands
  // still.
  Frame(0.1f, 4);
  EXPECT_EQ(trace, "shown;");
  EXPECT_EQ(PanelOf(*p).localScale(), Vector3::one);
  EXPECT_FLOAT_EQ(BackgroundAlpha(*p), 0.6f);

  Down(At(Vector2(0, -300)));
  Up(At(Vector2(0, -300)));
  // Input is locked as soon as the hide begins, before any frame, so a second tap cannot start
  // another one.
  EXPECT_FALSE(p->Owner().GetComponent<CanvasGroup>()->interactable);
  Frame(0.1f, 4);
  EXPECT_EQ(trace, "shown;hidden;");
  EXPECT_FALSE(p->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(BackgroundAlpha(*p), 0);

  // The second show reuses the instance with its new data; listeners stay.
  EXPECT_EQ(manager->ShowImmediately<NotePopup>(std::string("again")), p);
  EXPECT_EQ(p->loaded, "again");
  Frame(0.1f, 4);
  EXPECT_EQ(trace, "shown;hidden;shown;");
}

TEST_F(PopupTest, EachShowModeStartsAtOnceAndEndsInPlace) {
  // The fly modes start one panel size away, 600 across or 800 up or down, and end at the centre.
  // FlyRight starts on the left at -600 and FlyBot starts below at -800.
  struct Case {
    PopupShowMode mode;
    Vector3 startPosition, startScale;
    float startAlpha;
  } cases[] = {
      {PopupShowMode::None, Vector3::zero, Vector3::one, 1},
      {PopupShowMode::ScaleUp, Vector3::zero, Vector3::zero, 1},
      {PopupShowMode::FlyRight, Vector3(-600, 0, 0), Vector3::one, 1},
      {PopupShowMode::FlyLeft, Vector3(600, 0, 0), Vector3::one, 1},
      {PopupShowMode::BlackOut, Vector3::zero, Vector3::one, 0},
      {PopupShowMode::FlyBot, Vector3(0, -800, 0), Vector3::one, 1},
      {PopupShowMode::FlyTop, Vector3(0, 800, 0), Vector3::one, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    note->ShowMode = c.mode;
    // The mode is set on the template and reaches only instances cloned afterwards. The current
    // instance is therefore released and a frame is run, so that the next show makes a new one.
    manager->Release(*manager->ShowImmediately<NotePopup>({}));
    Frame();
    NotePopup* p = manager->ShowImmediately<NotePopup>({});
    CanvasGroup& group = *p->Owner().GetComponent<CanvasGroup>();
    // Read before any frame, because a start pose applied one frame late would flash the panel at
    // its final place.
    EXPECT_EQ(PanelOf(*p).localPosition(), c.startPosition);
    EXPECT_EQ(PanelOf(*p).localScale(), c.startScale);
    EXPECT_FLOAT_EQ(group.alpha, c.startAlpha);
    Frame(0.1f, 4);
    EXPECT_EQ(PanelOf(*p).localPosition(), Vector3::zero);
    EXPECT_EQ(PanelOf(*p).localScale(), Vector3::one);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable);
    p->HidePopup();
    Frame(0.1f, 4);
    EXPECT_FALSE(p->Owner().ActiveSelf());
  }
}

TEST_F(PopupTest, ReopeningDuringAHideStaysOpen) {
  NotePopup* p = manager->ShowImmediately<NotePopup>({});
  Frame(0.1f, 4);
  p->HidePopup();
  Frame(0.1f);
  // The hide is 0.1 s old at this point. The six frames that follow outlast what was left of it,
  // so a completion that had not been cancelled would switch the popup off.
  manager->ShowImmediately<NotePopup>({});
  Frame(0.1f, 6);
  EXPECT_TRUE(p->Owner().ActiveSelf());
  EXPECT_EQ(PanelOf(*p).localScale(), Vector3::one);
  EXPECT_TRUE(p->Owner().GetComponent<CanvasGroup>()->interactable);
  EXPECT_FLOAT_EQ(BackgroundAlpha(*p), 0.6f);
}

TEST_F(PopupTest, TemplatesMatchByTypeInListOrder) {
  NotePopup* found = nullptr;
  EXPECT_EQ(holder->GetPopup<NotePopup>(found), note);  // the first, though `other` is one too
  EXPECT_EQ(found, note);
  OtherPopup* derived = nullptr;
  EXPECT_EQ(holder->GetPopup<OtherPopup>(derived), other);
  MissingPopup* none = nullptr;
  EXPECT_EQ(holder->GetPopup<MissingPopup>(none), nullptr);
  // A type without a template gives null from both ways of showing, not an exception.
  EXPECT_EQ(manager->ShowImmediately<MissingPopup>({}), nullptr);
  EXPECT_EQ(manager->ShowPopupInQueue<MissingPopup>({}), nullptr);
}

TEST_F(PopupTest, QueueWaitsForAnImmediatePopup) {
  NotePopup* a = manager->ShowPopupInQueue<NotePopup>(std::string("a"));
  // The queue was empty, so "a" went up at once, and "b" is now the one entry that waits.
  manager->ShowPopupInQueuePriority<NotePopup>(5, std::string("b"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->loaded, "a");
  EXPECT_EQ(manager->CurrentQueueConfig()->Popup.Get(), a);
  EXPECT_EQ(manager->QueueEntries().Count(), 1);

  // An immediate show while `a` is up: `a` stays, and the next entry waits for both to hide.
  OtherPopup* c = manager->ShowImmediately<OtherPopup>(std::string("c"));
  Frame(0.1f, 4);
  EXPECT_TRUE(a->Owner().ActiveSelf());
  a->HidePopup();
  Frame(0.1f, 4);
  EXPECT_FALSE(a->Owner().ActiveSelf());
  // Hiding a is not enough while c is still up, so "b" remains queued.
  EXPECT_EQ(manager->QueueEntries().Count(), 1);
  c->HidePopup();
  Frame(0.1f, 4);
  EXPECT_TRUE(a->Owner().ActiveSelf());
  // Both entries are of type NotePopup and share one instance. Data is loaded when an entry is
  // shown, not when it is queued, so the same pointer now holds "b".
  EXPECT_EQ(a->loaded, "b");
  EXPECT_EQ(manager->QueueEntries().Count(), 0);

  // `c` was once shown immediately, so each of its hides resumes the queue, also after a pause.
  manager->PauseQueue();
  c->ShowPopup();
  c->HidePopup();
  Frame(0.1f, 4);
  // "b" is up in that instance, so "d" has to wait for it to hide. Had the queue stayed paused,
  // loaded would still be "b".
  manager->ShowPopupInQueue<NotePopup>(std::string("d"));
  a->HidePopup();
  Frame(0.1f, 4);
  EXPECT_EQ(a->loaded, "d");
}

TEST_F(PopupTest, DestroyingAPopupReleasesTheQueue) {
  NotePopup* first = manager->ShowImmediately<NotePopup>({});
  manager->ShowPopupInQueue<OtherPopup>(std::string("next"));
  OtherPopup* next =
      dynamic_cast<OtherPopup*>(manager->QueueEntries().elements[0].first->Popup.Get());
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->Owner().ActiveSelf());  // held by the immediate popup
  first->HideDestroyPopup<NotePopup>();
  // The next entry appears within the call itself, with no frame in between.
  EXPECT_TRUE(next->Owner().ActiveSelf());
  Ref<NotePopup> old = first;
  // The destroyed object goes away with the frame, after which the Ref reads as empty. The next
  // show therefore has to make a new instance.
  Frame();
  EXPECT_FALSE(old);
  NotePopup* fresh = manager->ShowImmediately<NotePopup>({});
  ASSERT_TRUE(fresh);
  EXPECT_NE(Ref<NotePopup>(fresh), old);
}

TEST_F(PopupTest, DestroyingTheQueuedPopupLeavesTheQueueHeldByAnImmediateOne) {
  Register<ThirdPopup>();
  // A third type gives each of the three popups its own instance, so none is reused for another
  // while all are alive.
  holder->_popupList.push_back(&MakeTemplate<ThirdPopup>("ThirdPopup"));
  NotePopup* up = manager->ShowPopupInQueue<NotePopup>(std::string("up"));
  ThirdPopup* waiting = manager->ShowPopupInQueue<ThirdPopup>(std::string("waiting"));
  OtherPopup* now = manager->ShowImmediately<OtherPopup>({});
  ASSERT_TRUE(up && waiting && now);
  // Destroying the current queue popup clears the current entry, but now still blocks the queue,
  // so waiting stays inactive until now has hidden.
  up->HideDestroyPopup<NotePopup>();
  EXPECT_FALSE(waiting->Owner().ActiveSelf());
  EXPECT_EQ(manager->CurrentQueueConfig(), nullptr);
  now->HidePopup();
  Frame(0.1f, 4);
  EXPECT_TRUE(waiting->Owner().ActiveSelf());
  EXPECT_EQ(waiting->loaded, "waiting");
}

TEST_F(PopupTest, AQueuedPopupDestroyedWhileWaitingDoesNotHoldTheQueue) {
  OtherPopup* shown = manager->ShowImmediately<OtherPopup>({});
  NotePopup* gone = manager->ShowPopupInQueue<NotePopup>(std::string("gone"));
  manager->ShowPopupInQueue<OtherPopup>(std::string("after"));
  ASSERT_TRUE(gone);
  // Destroys the object directly, bypassing the popup's own hide. Its entry stays in the queue
  // with a dead popup and has to be passed over once its turn comes.
  Engine::Destroy(&gone->Owner());
  Frame();
  shown->HidePopup();
  Frame(0.1f, 4);
  // "after" is an OtherPopup, so it comes up in the same instance that was just hidden.
  EXPECT_TRUE(shown->Owner().ActiveSelf());
  EXPECT_EQ(shown->loaded, "after");
  EXPECT_EQ(manager->QueueEntries().Count(), 0);
}

}  // namespace
}  // namespace WidgetTesting
