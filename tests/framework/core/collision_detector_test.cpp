/*
 * Drops a ball through a trigger zone onto a floor and checks which contact and overlap events the
 * detector on the ball passes to its listeners. The fixture builds that scene and advances it in
 * fixed steps, so a test attaches its callbacks first and then lets time run. The remaining tests
 * need no physics: they cover a list walk that stops at an exception, a path tool that reports
 * point moves on request, and a generator that puts models under new parents. Physics state is
 * shared between tests and therefore reset after each one that uses the fixture.
 */
#include "framework/core/scene/collision_detector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/editor_tools.h"
#include "framework/core/scene/enumerable_extension.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

using Engine::Vector3;

class CollisionDetectorTest : public CoreTesting::RuntimeTest {
 protected:
  // The base fixture is taken down first and physics is reset last, so nothing from this scene
  // carries over to the next test.
  void TearDown() override {
    RuntimeTest::TearDown();
    Engine::Physics::Reset();
  }
  void RunSeconds(float seconds) {
    // Frames as long as the fixed time step keep rendering and physics in pace. A duration that is
    // not a whole number of steps is rounded up.
    for (float t = 0; t < seconds; t += Engine::Time::FixedDeltaTime())
      Frame(Engine::Time::FixedDeltaTime());
  }
  // A ball that falls through a trigger zone onto a floor; the detector sits on the ball.
  CollisionDetector& Scene() {
    Engine::SceneObject& floor = Engine::SceneObject::Create("floor");
    // The floor is 1 high and centred at -0.5, which puts its top at exactly 0. Heights in the
    // tests are measured from there.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<Engine::BoxCollider>().SetSize({20, 1, 20});
    Engine::SceneObject& zone = Engine::SceneObject::Create("zone");
    zone.GetTransform().SetPosition({0, 2, 0});
    // As a trigger the zone reports overlaps but does not stop the ball, which can fall on to the
    // floor.
    zone.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    Engine::SceneObject& ball = Engine::SceneObject::Create("ball");
    ball.GetTransform().SetPosition({0, 4, 0});
    ball.AddComponent<Engine::Rigidbody>();
    ball.AddComponent<Engine::SphereCollider>();
    return ball.AddComponent<CollisionDetector>();
  }
};

TEST_F(CollisionDetectorTest, RelaysContactsAndOverlapsWithItsOwnTransform) {
  CollisionDetector& detector = Scene();
  std::vector<std::string> heard;
  auto collision = [&](const char* what) {
    // The returned lambda outlives this call, so the word is captured by value. The list and the
    // detector belong to the test body and can be captured by reference.
    return [&heard, what, &detector](const Engine::Collision& c, Engine::Transform& own) {
      EXPECT_EQ(&own, &detector.GetTransform());
      // Stay events repeat for as long as the contact lasts, so equal neighbours are recorded
      // once. Otherwise the expected list would depend on the number of physics steps.
      if (heard.empty() || heard.back() != std::string(what) + " " + c.collider->Owner().Name())
        heard.push_back(std::string(what) + " " + c.collider->Owner().Name());
    };
  };
  auto trigger = [&](const char* what) {
    return [&heard, what](Engine::Collider* other, Engine::Transform&) {
      if (heard.empty() || heard.back() != std::string(what) + " " + other->Owner().Name())
        heard.push_back(std::string(what) + " " + other->Owner().Name());
    };
  };
  detector.CollisionEnterCallback.Add(collision("enter"));
  detector.CollisionStayCallback.Add(collision("stay"));
  detector.CollisionExitCallback.Add(collision("exit"));
  detector.TriggerEnterCallback.Add(trigger("trigger enter"));
  detector.TriggerStayCallback.Add(trigger("trigger stay"));
  detector.TriggerExitCallback.Add(trigger("trigger exit"));
  RunSeconds(2);
  // Lifting the resting ball off the floor is what ends the contact. The 0.1 s that follow are too
  // short for it to fall back to the zone, which would add more events.
  detector.GetTransform().SetPosition({0, 8, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"trigger enter zone", "trigger stay zone",
                                             "trigger exit zone", "enter floor", "stay floor",
                                             "exit floor"}));
}

TEST_F(CollisionDetectorTest, WithoutListenersContactsPassQuietly) {
  CollisionDetector& detector = Scene();
  RunSeconds(2);
  // The ball's centre comes to rest one radius, 0.5, above the floor's top at 0.
  EXPECT_NEAR(detector.GetTransform().position().y, 0.5f, 0.05f);  // landed all the same
}

TEST(EnumerableExtension, ForEachWalksInOrderAndStopsAtAFailure) {
  std::vector<int> seen;
  EnumerableExtension::ForEach(std::vector<int>{}, [&](int v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  // The 2 throws before it is stored, so only 1 is recorded. ForEach lets the exception through
  // and does not go on to 3.
  auto failAtTwo = [&](int v) {
    if (v == 2) throw std::runtime_error("two");
    seen.push_back(v);
  };
  EXPECT_THROW(EnumerableExtension::ForEach(std::vector<int>{1, 2, 3}, failAtTwo),
               std::runtime_error);
  EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(CollisionDetectorTest, PathToolMovesPointsAndTellsOnlyWhenAsked) {
  PathTool& tool = Engine::SceneObject::Create("path").AddComponent<PathTool>();
  EXPECT_TRUE(tool.editView);
  EXPECT_FLOAT_EQ(tool.anchorHandleSize, 0.15f);
  tool.SetPoints({{0, 0, 0}, {1, 0, 0}}, {5, 0, 0});
  EXPECT_EQ(tool.root, Vector3(5, 0, 0));
  std::vector<std::pair<int, Vector3>> told;
  tool.updatePosition = [&](int i, Vector3 p) {
    // The points are kept as given and not shifted by the root: the second is still at x = 1
    // although the root is at x = 5.
    EXPECT_EQ(tool.points[1], Vector3(1, 0, 0));  // told before the point moves
    told.emplace_back(i, p);
  };
  tool.UpdatePoint(1, {2, 0, 0}, true);
  // With false the point moves without a call, so the callback has been told of one move out of
  // two.
  tool.UpdatePoint(0, {0, 3, 0}, false);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, 1);
  EXPECT_EQ(tool.points, (std::vector<Vector3>{{0, 3, 0}, {2, 0, 0}}));
  // The index is checked before the callback runs. Although telling is asked for, a listener does
  // not hear of a point that does not exist.
  EXPECT_THROW(tool.UpdatePoint(2, {}, true), std::out_of_range);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(CollisionDetectorTest, ObjectGeneratorWrapsModelsUnderNamedParentsAtTheOrigin) {
  ObjectGenerator& generator = Engine::SceneObject::Create("gen").AddComponent<ObjectGenerator>();
  Engine::SceneObject& cat = Engine::SceneObject::Create("cat");
  // The cat starts away from the origin, so ending at zero shows that the generator moved it.
  cat.GetTransform().SetPosition({3, 1, 2});
  Engine::Animator& animator = cat.AddComponent<Engine::Animator>();
  Engine::SceneObject& lamp = Engine::SceneObject::Create("lamp");
  Engine::AnimatorController& controller = Engine::Resources::Create<Engine::AnimatorController>();
  // The empty entry must be skipped without ending the run, since the lamp after it is checked
  // too. The lamp has no animator, and the generator has to cope with that as well.
  generator.sceneObjects = {&cat, nullptr, &lamp};
  generator.runtimeAnimator = &controller;
  generator.SetObject();
  for (Engine::SceneObject* model : {&cat, &lamp}) {
    Engine::Transform* parent = model->GetTransform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->Owner().Name(), model->Name());
    EXPECT_EQ(model->GetTransform().position(), Vector3::zero);
  }
  // The controller is assigned to the animator that the model already has.
  EXPECT_EQ(animator.Controller(), &controller);

  EXPECT_NE(DataAssetCreator::Create<Engine::AnimatorController>("a", "b", "c"), nullptr);
  // Create hands back an asset but does not make it available under the three names, so the caller
  // has to keep the returned pointer.
  EXPECT_EQ(DataAssetCreator::Get<Engine::AnimatorController>("a", "b", "c"), nullptr);
}

}  // namespace
}  // namespace Lumora
