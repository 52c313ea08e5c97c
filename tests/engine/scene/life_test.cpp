// Life moments: which calls each scenario makes, and in what order.

#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_internals.h"
#include "engine/scene/time.h"
#include "scene_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace SceneTesting;

using Trace_ = std::vector<std::string>;

// One scenario: `run` builds and drives the objects, and the trace it leaves must equal `expected`
// exactly, order included. A scenario pushes "--" itself to mark a point between two steps.
struct Case {
  const char* name;
  std::function<void()> run;
  Trace_ expected;
};

// Enabled and quiet are set before the probe is attached, because on an active object AddComponent
// itself runs OnLoaded, OnCreate and OnEnable. A quiet probe records its life moments but not its
// per-frame calls, which keeps most traces short.
Probe& Add(SceneObject& o, const std::string& label, bool enabled = true, bool quiet = true) {
  auto probe = std::make_unique<Probe>(label);
  probe->SetEnabled(enabled);
  probe->quiet = quiet;
  return static_cast<Probe&>(o.AddComponent(std::move(probe)));
}

class LifeMoments : public SceneTest {
 protected:
  // Within these tests the name Object finds this function rather than the type.
  static SceneObject& Object(const std::string& name, SceneObject* parent = nullptr,
                             bool active = true) {
    return Make(name, parent, active);
  }
};

TEST_F(LifeMoments, ScenariosGiveTheirCallTraces) {
  const std::vector<Case> cases = {
      {"added to an active object, then one frame",
       [] {
         Add(Object("a"), "p", true, false);
         FrameLoop::RunFrame();
       },
       {"p:OnLoaded", "p:OnCreate", "p:OnEnable", "p:OnStart", "p:OnUpdate", "p:OnLateUpdate"}},
      {"added to an inactive object, which is activated later",
       [] {
         SceneObject& o = Object("a", nullptr, false);
         // On an inactive object the component is told it was loaded and nothing more; OnCreate
         // waits for the first activation.
         Add(o, "p");
         Trace().push_back("--");
         o.SetActive(true);
       },
       {"p:OnLoaded", "--", "p:OnCreate", "p:OnEnable"}},
      {"added disabled: created, but enabled only when asked",
       [] {
         // OnCreate depends on the object being active, not on the component being enabled, so it
         // comes here already. OnEnable and OnStart wait for the flag, and the frame in between
         // adds nothing.
         Probe& p = Add(Object("a"), "p", false);
         FrameLoop::RunFrame();
         Trace().push_back("--");
         p.SetEnabled(true);
         FrameLoop::RunFrame();
       },
       {"p:OnLoaded", "p:OnCreate", "--", "p:OnEnable", "p:OnStart"}},
      {"activation walks parent first, and so does deactivation",
       [] {
         SceneObject& parent = Object("parent", nullptr, false);
         Add(parent, "P");
         // The child is active itself but hidden by its parent. On activation P gets both OnCreate
         // and OnEnable before the walk goes down to C, so a child's OnCreate can rely on its
         // parent's component being enabled.
         Add(Object("child", &parent), "C");
         parent.SetActive(true);
         parent.SetActive(false);
       },
       {"P:OnLoaded", "C:OnLoaded", "P:OnCreate", "P:OnEnable", "C:OnCreate", "C:OnEnable",
        "P:OnDisable", "C:OnDisable"}},
      {"an inactive child stays out when its parent is toggled",
       [] {
         SceneObject& parent = Object("parent");
         Add(Object("child", &parent, false), "C");
         parent.SetActive(false);
         parent.SetActive(true);
       },
       {"C:OnLoaded"}},
      {"moving under an inactive parent disables, moving back enables",
       [] {
         SceneObject& hidden = Object("hidden", nullptr, false);
         SceneObject& o = Object("o");
         Add(o, "p");
         // Changing the parent changes whether the object is active in the hierarchy, which gives
         // the same calls as SetActive would. OnCreate isn't repeated on the way back.
         o.GetTransform().SetParent(&hidden.GetTransform());
         o.GetTransform().SetParent(nullptr);
       },
       {"p:OnLoaded", "p:OnCreate", "p:OnEnable", "p:OnDisable", "p:OnEnable"}},
      {"a loading scope holds moments until it closes; loaded reaches inactive objects",
       [] {
         {
           // Nothing is called while the scope is open, hence "--" first in the trace. Closing it
           // delivers OnLoaded to all components before the first OnCreate, so a component can
           // count on the whole set being loaded; "b" is inactive and stops there.
           LoadingScope scope;
           SceneObject& a = Object("a");
           Add(a, "a");
           Add(Object("b", &a, false), "b");
           Trace().push_back("--");
         }
       },
       {"--", "a:OnLoaded", "b:OnLoaded", "a:OnCreate", "a:OnEnable"}},
      {"enabled during a frame: started at the start of the next",
       [] {
         // Three frames make 0.05 s of game time, well short of a step of one second.
         Time::SetFixedDeltaTime(1);  // no fixed step in these frames
         Probe& x = Add(Object("x"), "x", true, false);
         FrameLoop::RunFrame();
         x.actions["OnUpdate"] = [](Probe& self) {
           self.actions.erase("OnUpdate");
           // "y" gets OnLoaded, OnCreate and OnEnable at once, inside x's update, but neither
           // OnStart nor OnLateUpdate in this frame. In the next frame its OnStart comes before
           // anyone's OnUpdate.
           Add(Object("y"), "y", true, false);
         };
         FrameLoop::RunFrame();
         FrameLoop::RunFrame();
       },
       {"x:OnLoaded", "x:OnCreate", "x:OnEnable", "x:OnStart", "x:OnUpdate", "x:OnLateUpdate",
        "x:OnUpdate", "y:OnLoaded", "y:OnCreate", "y:OnEnable", "x:OnLateUpdate", "y:OnStart",
        "x:OnUpdate", "y:OnUpdate", "x:OnLateUpdate", "y:OnLateUpdate"}},
      {"disabled before its first frame: no start until enabled again",
       [] {
         Probe& p = Add(Object("a"), "p");
         // Disabling withdraws the pending start, so the frame that follows calls nothing.
         // Enabling again gives a second OnEnable and then the one OnStart.
         p.SetEnabled(false);
         FrameLoop::RunFrame();
         p.SetEnabled(true);
         FrameLoop::RunFrame();
       },
       {"p:OnLoaded", "p:OnCreate", "p:OnEnable", "p:OnDisable", "p:OnEnable", "p:OnStart"}},
      {"destroying a parent: every OnDisable, then every OnDestroy, parent first",
       [] {
         SceneObject& parent = Object("parent");
         Add(parent, "P");
         Add(Object("child", &parent), "C");
         // The destroy is deferred to the end of the frame, so both probes still get OnStart in
         // the frame that ends them.
         Destroy(&parent);
         Trace().push_back("--");
         FrameLoop::RunFrame();
       },
       {"P:OnLoaded", "P:OnCreate", "P:OnEnable", "C:OnLoaded", "C:OnCreate", "C:OnEnable", "--",
        "P:OnStart", "C:OnStart", "P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}},
      {"a component that was never created is destroyed without calls",
       [] {
         SceneObject& o = Object("a", nullptr, false);
         Add(o, "p");
         // OnDisable and OnDestroy answer an earlier OnEnable and OnCreate. This component never
         // had those, so it goes silently.
         DestroyImmediate(&o);
       },
       {"p:OnLoaded"}},
      {"the object deactivates itself in OnCreate: no OnEnable",
       [] {
         // Built by hand instead of with Add, because the action must be in place before
         // AddComponent calls OnCreate.
         auto probe = std::make_unique<Probe>("p");
         probe->actions["OnCreate"] = [](Probe& self) { self.Owner().SetActive(false); };
         Object("a").AddComponent(std::move(probe));
       },
       {"p:OnLoaded", "p:OnCreate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenes::ResetAll();
    // Follows the reset so that calls made while tearing down the previous scenario don't leak
    // into this trace.
    Trace().clear();
    c.run();
    EXPECT_EQ(TakeTrace(), c.expected);
  }
}

TEST_F(LifeMoments, FrameCallsThatAreNotOverriddenLeaveTheirLists) {
  struct UpdateOnly : Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
  };
  auto& c = Object("a").AddComponent<UpdateOnly>();
  // Three frames also include fixed steps (0.05 s against 0.02 s), so each of the three frame
  // calls is tried at least once; the base versions that do nothing then drop out of their lists.
  FrameLoop::RunFrames(3);
  EXPECT_EQ(c.updates, 3);
  const SceneState& state = SceneInternals::State();
  EXPECT_EQ(state.lists[kUpdateList].items.size(), 1u);
  EXPECT_TRUE(state.lists[kLateList].items.empty());
  EXPECT_TRUE(state.lists[kFixedList].items.empty());
  c.SetEnabled(false);
  // Enabling puts the component back without relearning which calls it overrides. The late list is
  // still empty after the next frame.
  c.SetEnabled(true);  // back in the update list only
  FrameLoop::RunFrame();
  EXPECT_EQ(c.updates, 4);
  EXPECT_TRUE(state.lists[kLateList].items.empty());
}

TEST_F(LifeMoments, ASleepingComponentGetsNoFrameCallsUntilWoken) {
  // Sleeps in its own call after `awakeFor` more updates.
  struct Napper : Component {
    // Counts down to the sleep: 2 means the second update is the last. A negative start moves away
    // from 0 and never triggers it.
    int updates = 0, awakeFor = 2;
    void OnUpdate() override {
      ++updates;
      if (--awakeFor == 0) SleepFrameCalls();
    }
    using Component::FrameCallsAsleep;
    using Component::WakeFrameCalls;
  };
  auto& c = Object("a").AddComponent<Napper>();
  auto& other = Object("b").AddComponent<Napper>();
  other.awakeFor = -1;  // never sleeps
  FrameLoop::RunFrames(4);
  EXPECT_EQ(c.updates, 2);
  EXPECT_TRUE(c.FrameCallsAsleep());
  EXPECT_EQ(other.updates, 4);  // the list is squeezed around the sleeper

  // Enabling does not wake it; waking while disabled waits for the enabling.
  c.SetEnabled(false);
  c.SetEnabled(true);
  // Being enabled and being awake are separate states, and frame calls need both. The count stays
  // at 2 because the component is enabled but still asleep.
  FrameLoop::RunFrame();
  EXPECT_EQ(c.updates, 2);
  c.SetEnabled(false);
  c.awakeFor = 3;
  // Wakes it while it is disabled, so the next frame must still pass it by; the wake is remembered
  // until SetEnabled(true).
  c.WakeFrameCalls();
  FrameLoop::RunFrame();
  EXPECT_EQ(c.updates, 2);
  c.SetEnabled(true);
  FrameLoop::RunFrames(5);
  // Of the five frames, awakeFor = 3 uses three: 2 + 3 = 5, and the last two find it asleep.
  EXPECT_EQ(c.updates, 5);  // three more, then asleep again
  c.WakeFrameCalls();
  c.WakeFrameCalls();  // twice joins once
  c.awakeFor = -1;
  FrameLoop::RunFrame();
  // One frame adds one update. Had the two wakes entered it twice in the list, this would be 7.
  EXPECT_EQ(c.updates, 6);
  // 4 + 1 + 1 + 5 + 1 frames; the other component missed none while its neighbour left and
  // rejoined the list.
  EXPECT_EQ(other.updates, 12);  // every frame
}

TEST_F(LifeMoments, AnExceptionInOneCallbackDoesNotStopTheOthers) {
  Probe& a = Add(Object("A"), "a", true, false);
  Probe& b = Add(Object("B"), "b", true, false);
  Probe& c = Add(Object("C"), "c", true, false);
  (void)a;
  (void)c;
  // The failing probe stands between the other two, so "c" shows whether the loop carries on past
  // an exception.
  b.actions["OnUpdate"] = [](Probe&) { throw std::runtime_error("boom"); };
  // Two errors for two frames: a component that throws is neither disabled nor taken out of the
  // list.
  TestSupport::ExpectLogError("OnUpdate threw: boom", 2);
  TestSupport::ExpectLogError("OnEnable threw: again");
  std::vector<std::string> contexts;
  // The sink writes to a local by reference, so it has to be removed before this test returns.
  Log::SinkId sink = Log::AddSink([&](const LogEntry& e) { contexts.push_back(e.context); });
  FrameLoop::RunFrame();
  FrameLoop::RunFrame();
  Trace_ trace = TakeTrace();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "c:OnUpdate"), 2);
  // The probe records the call before it runs its action, so calls that throw are counted too.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "b:OnUpdate"), 2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "c:OnLateUpdate"), 2);
  // SetActive goes on past a throwing OnEnable as well.
  SceneObject& parent = Object("parent", nullptr, false);
  Probe& first = Add(parent, "first");
  Add(parent, "second");
  first.actions["OnEnable"] = [](Probe&) { throw std::runtime_error("again"); };
  parent.SetActive(true);
  // The first probe's OnEnable threw, and the second still got its OnCreate and OnEnable.
  EXPECT_EQ(TakeTrace(), (Trace_{"first:OnLoaded", "second:OnLoaded", "first:OnCreate",
                                 "first:OnEnable", "second:OnCreate", "second:OnEnable"}));
  Log::RemoveSink(sink);
  // Each error carries the name of the object and the component's type, so a log line can be
  // traced to its source: two from the updates of "B", one from enabling "parent".
  EXPECT_EQ(contexts, (Trace_{"B (Probe)", "B (Probe)", "parent (Probe)"}));
}

TEST_F(LifeMoments, ACopiedComponentStartsAfresh) {
  Probe& original = Add(Object("a"), "p");
  FrameLoop::RunFrame();
  original.SetEnabled(false);
  // The copy is taken from a component that has already been created, started and disabled. It
  // must bring along neither the owner, nor the id, nor the progress through life moments.
  auto copy = std::make_unique<Probe>(original);
  EXPECT_THROW(copy->Owner(), std::logic_error);
  EXPECT_NE(copy->Id(), original.Id());
  TakeTrace();
  // Set explicitly so the result doesn't depend on the enabled flag the copy starts with.
  copy->SetEnabled(true);
  Object("b").AddComponent(std::move(copy));
  FrameLoop::RunFrame();
  // The full sequence appears again, OnCreate and OnStart included, although the source had been
  // through it.
  EXPECT_EQ(TakeTrace(), (Trace_{"p:OnLoaded", "p:OnCreate", "p:OnEnable", "p:OnStart"}));
}

TEST_F(LifeMoments, PauseAndQuitReachActiveComponentsInHierarchyOrder) {
  SceneObject& first = Object("first");
  Add(first, "first");
  Add(Object("child", &first), "child");
  Add(Object("off", nullptr, false), "off");
  Add(Object("second"), "second");
  // Discards the calls from setting up, so the trace below holds pauses and the quit alone.
  TakeTrace();
  FrameLoop::Pause(true);
  FrameLoop::Pause(true);  // no change, no call
  FrameLoop::Pause(false);
  EXPECT_FALSE(FrameLoop::QuitRequested());
  // OnQuit is delivered inside this call, with no frame needed. "off" is missing from all three
  // rounds because its object is inactive.
  FrameLoop::Quit();
  EXPECT_TRUE(FrameLoop::QuitRequested());
  EXPECT_EQ(TakeTrace(),
            (Trace_{"first:OnPause(true)", "child:OnPause(true)", "second:OnPause(true)",
                    "first:OnPause(false)", "child:OnPause(false)", "second:OnPause(false)",
                    "first:OnQuit", "child:OnQuit", "second:OnQuit"}));
}

// The kept flag must match a walk to the root after every change anywhere up the chain,
// including an object moved under one that is being destroyed.
TEST_F(LifeMoments, ActiveInHierarchyFollowsEveryChangeAboveIt) {
  SceneObject& root = Object("root");
  SceneObject& mid = Object("mid", &root);
  SceneObject& leaf = Object("leaf", &mid);
  SceneObject& other = Object("other", nullptr, false);
  SceneObject& late = Object("late");
  const std::vector<SceneObject*> all = {&root, &mid, &leaf, &other, &late};
  // The slow but plain answer: an object is active in the hierarchy when it and each ancestor are
  // active themselves. The stored flag is compared with this after each step.
  auto walked = [](const SceneObject& o) {
    for (const Transform* t = &o.GetTransform(); t; t = t->parent())
      if (!t->Owner().ActiveSelf()) return false;
    return true;
  };
  auto expectConsistent = [&](const char* step) {
    for (SceneObject* o : all) {
      if (o->Alive()) {
        EXPECT_EQ(o->ActiveInHierarchy(), walked(*o)) << step << ": " << o->Name();
      }
    }
  };
  // The steps build on each other: each starts from the tree the previous one left, so their order
  // matters.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"root off", [&] { root.SetActive(false); }},
      {"mid toggled under an inactive root",
       [&] {
         // Under an inactive root both changes must leave the flags of mid and leaf false, even
         // though mid ends up active itself.
         mid.SetActive(false);
         mid.SetActive(true);
       }},
      {"root on", [&] { root.SetActive(true); }},
      {"leaf moved under an inactive object",
       [&] { leaf.GetTransform().SetParent(&other.GetTransform()); }},
      {"that object shown", [&] { other.SetActive(true); }},
      {"a subtree moved under the leaf, then root hidden above it",
       [&] {
         // The leaf already sits under `other`, so the chain is now root, mid, other, leaf, and
         // hiding the root has to reach three levels down.
         other.GetTransform().SetParent(&mid.GetTransform());
         root.SetActive(false);
       }},
      {"the leaf made a root again", [&] { leaf.GetTransform().SetParent(nullptr); }},
  };
  for (const auto& [name, run] : steps) {
    run();
    expectConsistent(name);
  }
  // Mid is still below the hidden root, while the leaf, now a root itself, depends on its own flag
  // alone.
  EXPECT_FALSE(mid.ActiveInHierarchy());
  EXPECT_TRUE(leaf.ActiveInHierarchy());

  // A component of a dying object moves another object under it: that one is inactive at once.
  Probe& probe = Add(leaf, "leaf");
  // Runs in the middle of the leaf's destruction. The leaf already counts as inactive by then, and
  // an object moved under it must take that over at once.
  probe.actions["OnDisable"] = [&](Probe&) {
    late.GetTransform().SetParent(&leaf.GetTransform());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_FALSE(late.ActiveInHierarchy());
  };
  DestroyImmediate(&leaf);
  // Joining the dying object was enough to be destroyed with it, within the same DestroyImmediate
  // call.
  EXPECT_FALSE(late.Alive());
}

}  // namespace
