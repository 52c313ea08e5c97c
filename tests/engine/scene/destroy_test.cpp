// Destruction: deferred and immediate, from inside callbacks, and the handles left behind.

#include <memory>
#include <stdexcept>

#include "engine/scene/destroy.h"
#include "engine/scene/object_search.h"
#include "engine/scene/time.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace SceneTesting;

// The cast back is sound because AddComponent is handed the Probe made on the same line. Setting
// quiet keeps per-frame calls out of the trace, while moments such as OnDisable and OnDestroy are
// still recorded.
Probe& AddProbe(SceneObject& o, const std::string& label) {
  auto& p = static_cast<Probe&>(o.AddComponent(std::make_unique<Probe>(label)));
  p.quiet = true;
  return p;
}

using Destruction = SceneTest;

TEST_F(Destruction, DeferredWaitsForTheFrameEndImmediateActsAtOnce) {
  SceneObject& later = Make("later");
  SceneObject& now = Make("now");
  SceneObject& child = Make("child", &now);
  Ref<SceneObject> laterRef = &later, nowRef = &now, childRef = &child;
  Ref<Component> childTransform = &child.GetTransform();
  // Taken once everything exists, so the drop measured after the frame is exactly what the two
  // destructions released.
  std::size_t live = Object::LiveCount();

  Destroy(&later);
  EXPECT_TRUE(laterRef);  // still there for the rest of the frame
  DestroyImmediate(&now);
  EXPECT_FALSE(nowRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childTransform);
  EXPECT_THROW((void)nowRef->Name(), DeadObjectError);
  // The child went with its parent, and "later" still counts as a root because its destruction is
  // pending.
  EXPECT_EQ(AllRootObjects().size(), 1u);

  FrameLoop::RunFrame();
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(Object::LiveCount(), live - 6);  // three objects, three transforms
  EXPECT_EQ(AllRootObjects().size(), 0u);
}

TEST_F(Destruction, DelayCountsGameTime) {
  SceneObject& o = Make("o");
  Ref<SceneObject> ref = &o;
  // At 1/60 s a frame, 0.1 s is six frames of game time. Five leave it at about 0.083 s, the ten
  // at time scale 0 add nothing, and the next one reaches the limit.
  Destroy(&o, 0.1f);
  FrameLoop::RunFrames(5);  // 5/60 s
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0);
  FrameLoop::RunFrames(10);
  EXPECT_TRUE(ref);
  Time::SetTimeScale(1);
  FrameLoop::RunFrame();
  EXPECT_FALSE(ref);
}

TEST_F(Destruction, FromInsideCallbacks) {
  struct Case {
    const char* name;
    std::function<void(Probe& self, Probe& other)> arrange;
  };
  // Each entry installs its destruction on self or other, and the shared loop below then runs it
  // and applies the same checks. The Probe references passed in are valid while arranging; an
  // action that may run after the target has died must hold a Ref instead.
  const std::vector<Case> cases = {
      {"a component destroys its own object in OnUpdate",
       [](Probe& self, Probe&) {
         self.actions["OnUpdate"] = [](Probe& p) {
           DestroyImmediate(&p.Owner());
           p.Owner().SetName("still readable");  // memory lives until the frame ends
         };
       }},
      {"a component destroys itself in OnUpdate",
       [](Probe& self, Probe&) {
         self.actions["OnUpdate"] = [](Probe& p) { DestroyImmediate(&p); };
       }},
      {"a component defers its own destruction in OnLateUpdate",
       [](Probe& self, Probe&) {
         self.actions["OnLateUpdate"] = [](Probe& p) { Destroy(&p.Owner()); };
       }},
      {"another component destroys it before its turn",
       [](Probe& self, Probe& other) {
         Ref<SceneObject> target = &self.Owner();
         // This action runs again in the second and third frames, when the target is already gone.
         // The captured Ref is then empty and the call does nothing.
         other.actions["OnUpdate"] = [target](Probe&) { DestroyImmediate(target); };
       }},
      {"a frame hook destroys it, as a tween or a task would",
       [](Probe& self, Probe&) {
         Ref<Probe> target = &self;
         FrameLoop::AddHook(FramePoint::AfterUpdate, [target] {
           // The hook stays registered for the remaining frames, so it has to test the handle
           // before reading Owner through it.
           if (target) DestroyImmediate(&target->Owner());
         });
       }},
      {"the component goes first, then its object, in one frame",
       [](Probe& self, Probe&) {
         self.actions["OnUpdate"] = [](Probe& p) {
           // The owner is fetched while the component is still attached, since the next line
           // destroys the component.
           SceneObject& owner = p.Owner();
           DestroyImmediate(&p);
           DestroyImmediate(&owner);
         };
       }},
      {"it destroys itself in OnDisable while being destroyed",
       [](Probe& self, Probe& other) {
         // Destruction re-enters itself here: the deferred destroy calls OnDisable, which asks for
         // the same object again. The nested request must not produce a second OnDisable or
         // OnDestroy.
         self.actions["OnDisable"] = [](Probe& p) { DestroyImmediate(&p.Owner()); };
         Ref<SceneObject> target = &self.Owner();
         other.actions["OnUpdate"] = [target](Probe&) { Destroy(target); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenes::ResetAll();
    // "other" is made before "self" so that its OnUpdate comes first, which the case about
    // destroying before its turn depends on.
    SceneObject& otherObject = Make("other");
    Probe& other = AddProbe(otherObject, "other");
    SceneObject& selfObject = Make("self");
    Probe& self = AddProbe(selfObject, "self");
    Ref<Probe> selfRef = &self;
    c.arrange(self, other);
    // Drops the calls made while adding the probes, leaving what the frames cause.
    Trace().clear();
    // The destruction happens in the first frame; two more give a stale list entry the chance to
    // call the dead component.
    FrameLoop::RunFrames(3);
    EXPECT_FALSE(selfRef);
    std::vector<std::string> trace = TakeTrace();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "self:OnDestroy"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "self:OnDisable"), 1);
    // Nothing is called on it after its OnDestroy.
    auto destroyed = std::find(trace.begin(), trace.end(), "self:OnDestroy");
    // Searching backwards from position 0 can match only at the start of the line, so this looks
    // for the "self:" prefix and passes over lines from "other".
    EXPECT_EQ(std::find_if(destroyed + 1, trace.end(),
                           [](const std::string& line) { return line.rfind("self:", 0) == 0; }),
              trace.end());
  }
}

TEST_F(Destruction, ComponentGoesAloneAndTheTransformRefuses) {
  SceneObject& o = Make("o");
  Probe& first = AddProbe(o, "first");
  AddProbe(o, "second");
  Ref<Probe> firstRef = &first;
  DestroyImmediate(&first);
  EXPECT_FALSE(firstRef);
  // The destroyed probe is out of searches at once, before any frame has run.
  EXPECT_EQ(o.GetComponents<Probe>().size(), 1u);
  EXPECT_TRUE(o.Alive());
  FrameLoop::RunFrame();
  EXPECT_EQ(o.Components().size(), 2u);  // the transform and the second probe
  // An object can't exist without its transform, so both forms refuse with an exception and leave
  // the object as it was.
  EXPECT_THROW(Destroy(&o.GetTransform()), std::invalid_argument);
  EXPECT_THROW(DestroyImmediate(&o.GetTransform()), std::invalid_argument);
  Destroy(static_cast<Object*>(nullptr));  // ignored, as is a dead handle
  Destroy(firstRef);
}

TEST_F(Destruction, ChildrenMadeWhileDyingDieToo) {
  SceneObject& parent = Make("parent");
  Probe& p = AddProbe(parent, "p");
  // Counted before "late" exists. Its object, transform and probe are created during the
  // destruction and must vanish too, or the final figure would be three higher.
  std::size_t live = Object::LiveCount();
  Ref<SceneObject> late;
  p.actions["OnDestroy"] = [&late](Probe& self) {
    late = &Make("late", &self.Owner());
    AddProbe(*late, "late");
  };
  DestroyImmediate(&parent);
  // Already dead when DestroyImmediate returns: children added during OnDestroy are picked up by
  // the same destruction.
  EXPECT_FALSE(late);
  FrameLoop::RunFrame();
  EXPECT_EQ(Object::LiveCount(), live - 3);  // the parent, its transform and its probe
}

}  // namespace

namespace {

TEST(ScenesReset, RunsModuleHandlersAfterTheObjectsAreGone) {
  // The handler stays registered after this test ends, so it reaches the log through a static
  // pointer that can be cleared, not through a captured local.
  static std::vector<std::string>* seen = nullptr;
  std::vector<std::string> log;
  seen = &log;
  static Engine::Ref<Engine::SceneObject> kept;
  kept = &Engine::SceneObject::Create("kept");
  // Keeps a repeated run in the same process from registering the outer handler twice.
  static bool added = false;
  if (!added) {
    added = true;
    Engine::Scenes::AddResetHandler([] {
      if (!seen) return;
      seen->push_back(kept ? "alive" : "gone");
      // Adding a handler while handlers are running must be allowed, and the new one must run
      // within the same reset.
      Engine::Scenes::AddResetHandler([] {
        if (seen) seen->push_back("added while resetting");
      });
    });
  }
  Engine::Scenes::ResetAll();
  // The log is about to go out of scope; with the pointer null, the handlers do nothing in later
  // resets.
  seen = nullptr;
  // At least two rather than exactly two, because inner handlers kept from an earlier run would
  // log as well.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "gone");
  EXPECT_EQ(log.back(), "added while resetting");
}

}  // namespace
