/*
 * Runs the ObjectExtensions helpers on small trees and single hosts: cached and directed component
 * look-ups, paths and depths, child removal, and timed callbacks. Cached look-ups fill their slot
 * only while the content counts as playing, so the fixture turns that flag on before each test and
 * restores it afterwards. Node builds the trees the hierarchy tests walk. Timed helpers move on as
 * Frame is called, except that a wait whose condition is already met calls back before it returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/content_flags.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/dummy_mono.h"
#include "framework/core/runtime/scaled_waits.h"
#include "framework/core/runtime/updater.h"
#include "framework/core/scene/hierarchy_extensions.h"
#include "framework/core/scene/object_lookups.h"
#include "framework/core/scene/timed_routines.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

using namespace ObjectExtensions;

class ObjectExtensionsTest : public CoreTesting::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The old value is read after the base setup, so a change made there is kept as well, and
    // TearDown puts it back before the base teardown.
    wasPlaying = Engine::ContentFlags::IsPlaying();
    Engine::ContentFlags::SetPlaying(true);
  }
  void TearDown() override {
    Engine::ContentFlags::SetPlaying(wasPlaying);
    RuntimeTest::TearDown();
  }
  bool wasPlaying = true;
  // root > a > (a1, a2), root > b
  Engine::SceneObject& Node(const std::string& name, Engine::SceneObject* parent) {
    Engine::SceneObject& go = Engine::SceneObject::Create(name);
    if (parent) go.GetTransform().SetParent(&parent->GetTransform(), false);
    return go;
  }
};

TEST_F(ObjectExtensionsTest, CachingLookUpReusesALiveComponentAndSearchesAgainOnceItIsGone) {
  Engine::SceneObject& root = Node("root", nullptr);
  DummyMono& host = root.AddComponent<DummyMono>();
  Slot<DummyMono> slot;
  EXPECT_EQ(AutoGetAndCache(&host, slot), &host);
  Engine::SceneObject& child = Node("child", &root);
  DummyMono& inChild = child.AddComponent<DummyMono>();
  // Immediate destruction leaves the slot holding a dead component straight away, with no frame in
  // between. A plain null check on a raw pointer would not notice that.
  Engine::DestroyImmediate(&host);
  DummyMono& again = root.AddComponent<DummyMono>();
  EXPECT_EQ(AutoGetAndCache(&again, slot), &again);  // the dead one is replaced
  Engine::DestroyImmediate(&again);
  EXPECT_EQ(AutoGetAndCache(&again, slot), &again);  // a dead caller: the slot as it is
  EXPECT_EQ(AutoGetAndCache(&inChild, slot), &inChild);

  // Updater is on neither object yet. A miss in the single form leaves nothing cached, while the
  // array form treats an empty result as an answer. Adding an Updater afterwards tells the two
  // apart.
  Slot<Updater> none;
  EXPECT_EQ(AutoGetAndCache(&inChild, none), nullptr);
  ArraySlot<Updater> noneArray;
  EXPECT_TRUE(AutoGetAndCache(&inChild, noneArray).empty());
  ASSERT_TRUE(noneArray);  // the empty array is stored and never searched again
  child.AddComponent<Updater>();
  EXPECT_TRUE(AutoGetAndCache(&inChild, noneArray).empty());
  EXPECT_NE(AutoGetAndCache(&inChild, none), nullptr);  // the single form searched again

  // Outside play the look-up still finds the component but does not store it.
  Engine::ContentFlags::SetPlaying(false);
  Slot<DummyMono> untouched;
  EXPECT_EQ(AutoGetAndCache(&inChild, untouched), &inChild);
  EXPECT_TRUE(untouched.Empty());
}

TEST_F(ObjectExtensionsTest, DirectedLookUps) {
  Engine::SceneObject& root = Node("root", nullptr);
  Engine::SceneObject& child = Node("child", &root);
  DummyMono& top = root.AddComponent<DummyMono>();
  DummyMono& low = child.AddComponent<DummyMono>();
  Slot<DummyMono> slot;
  // The parent direction starts at the component's own object, so low finds itself before top. The
  // next call replaces the filled slot, so this form does not reuse a cached value.
  AutoGet(low, slot, GetDir::Parent);
  EXPECT_EQ(slot.Raw(), &low);
  AutoGet(top, slot, GetDir::Child);
  EXPECT_EQ(slot.Raw(), &top);
  // The array form collects from the starting object upwards, nearest first.
  EXPECT_EQ(AutoGet<DummyMono>(low, GetDir::Parent), (std::vector<DummyMono*>{&low, &top}));
  child.SetActive(false);
  // The inactive child is skipped unless the last argument asks for inactive objects.
  EXPECT_EQ(AutoGet<DummyMono>(top, GetDir::Child).size(), 1u);
  EXPECT_EQ(AutoGet<DummyMono>(top, GetDir::Child, true).size(), 2u);
  Slot<DummyMono> parentSlot;
  EXPECT_EQ(AutoGetParentAndCache(&low, parentSlot, true), &low);
}

TEST_F(ObjectExtensionsTest, PathsDepthsAndDeepFinds) {
  Engine::SceneObject& root = Node("root", nullptr);
  Engine::SceneObject& a = Node("a", &root);
  Engine::SceneObject& a1 = Node("a1", &a);
  Engine::SceneObject& b = Node("b", &root);
  Engine::Transform* r = &root.GetTransform();
  // The first flag adds the starting ancestor's name and the second adds the node's own. For a1
  // that gives "a/a1" with only the second, "root/a/a1" with both and "a" with neither.
  EXPECT_EQ(GetPathFrom(&a1.GetTransform(), r, false, true), "a/a1");
  EXPECT_EQ(GetPathFrom(&a1.GetTransform(), r, true, true), "root/a/a1");
  EXPECT_EQ(GetPathFrom(&a1.GetTransform(), r, false, false), "a");
  EXPECT_EQ(GetPathFrom(r, r, true, true), "root");
  // An empty string is a valid path from a node to itself. No value at all means the given node is
  // not an ancestor, which GetDepthFrom reports as -1.
  EXPECT_EQ(GetPathFrom(r, r, false, true), "");
  EXPECT_EQ(GetPathFrom(&b.GetTransform(), &a.GetTransform()), std::nullopt);
  EXPECT_EQ(GetDepthFrom(r, r), 0);
  EXPECT_EQ(GetDepthFrom(&a.GetTransform(), r), 1);
  EXPECT_EQ(GetDepthFrom(&a1.GetTransform(), r), 2);
  EXPECT_EQ(GetDepthFrom(&b.GetTransform(), &a.GetTransform()), -1);
  // A bare name is searched for at any depth, and a path with slashes works too.
  EXPECT_EQ(FindDeep(*r, "a1"), &a1.GetTransform());
  EXPECT_EQ(FindDeep(*r, "a/a1"), &a1.GetTransform());
  EXPECT_EQ(FindDeep(*r, "zz"), nullptr);
  auto paths = GetChildPathDictionary(*r, ".", true);
  EXPECT_EQ(paths[&a1.GetTransform()], "root.a.a1");
  EXPECT_EQ(GetChildPathDictionary(*r, ".", false)[&a1.GetTransform()], "a.a1");
  std::vector<std::string> post;
  // With false as the last argument, children are visited before their parent, so a1 comes before
  // a and root comes last.
  DoDeep(
      *r, [&](Engine::Transform& t) { post.push_back(t.Owner().Name()); }, false);
  EXPECT_EQ(post, (std::vector<std::string>{"a1", "a", "b", "root"}));
  Engine::Transform& made = GetOrCreateChildTransform(b.GetTransform(), "made");
  // The second call has to return the child made by the first instead of adding a twin.
  EXPECT_EQ(&GetOrCreateChildTransform(b.GetTransform(), "made"), &made);
  EXPECT_EQ(made.parent(), &b.GetTransform());
}

TEST_F(ObjectExtensionsTest, ClearChildrenWalksFromTheLastAndHonoursThePredicate) {
  Engine::SceneObject& root = Node("root", nullptr);
  for (const char* n : {"c0", "c1", "c2", "c3"}) Node(n, &root);
  std::vector<std::string> asked;
  int index = 0;
  // Returning true removes the child. Counting from the end, c3 and c1 get even numbers and go,
  // while c2 and c0 stay. Walking backwards keeps the indices of children not yet visited
  // unchanged by a removal.
  ClearChildren(root.GetTransform(), true, false, [&](Engine::Transform& t) {
    asked.push_back(t.Owner().Name());
    return index++ % 2 == 0;
  });
  EXPECT_EQ(asked, (std::vector<std::string>{"c3", "c2", "c1", "c0"}));
  // No frame runs before this check, so the children must already be gone when the call returns.
  ASSERT_EQ(root.GetTransform().childCount(), 2);
  EXPECT_EQ(root.GetTransform().GetChild(0).Owner().Name(), "c0");
  EXPECT_EQ(root.GetTransform().GetChild(1).Owner().Name(), "c2");
  ClearChildrenOfType<DummyMono>(root.GetTransform(), true);  // none carry one
  EXPECT_EQ(root.GetTransform().childCount(), 2);
}

TEST_F(ObjectExtensionsTest, RepeatCallReportsElapsedTimeAndEndsWithTheDoneCall) {
  DummyMono& host = Engine::SceneObject::Create("host").AddComponent<DummyMono>();
  std::vector<float> elapsed;
  bool done = false;
  TovelRepeatCall(
      host, [&](float t, float) { elapsed.push_back(t); }, 1.0f, 0.25f, false,
      [&] { done = true; });
  // At most 40 frames of 0.05 s, or 2 s, so a routine that never finishes fails the test instead
  // of hanging it.
  for (int i = 0; i < 40 && !done; ++i) Frame(0.05f);
  // One second at steps of 0.25 gives four reports, the first at 0, and the end at 1 brings the
  // done call instead of a fifth. The comparison is exact, which suits multiples of 0.25 but would
  // not tolerate summed 0.05 frames.
  EXPECT_EQ(elapsed, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
  EXPECT_TRUE(done);
}

TEST_F(ObjectExtensionsTest, WaitWithAMetConditionCallsBackAtOnce) {
  DummyMono& host = Engine::SceneObject::Create("host").AddComponent<DummyMono>();
  int calls = 0;
  TovelWait(host, std::make_shared<WaitForCountdown>(0), [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  TovelWait(host, std::make_shared<WaitForCountdown>(3), [&] { ++calls; });
  TovelWait(host, 0.2f, false, [&] { ++calls; });
  // Five frames of 0.1 s cover both the countdown from 3 and the 0.2 s wait, so each adds one call
  // to the first.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace Lumora
