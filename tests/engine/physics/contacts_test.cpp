/*
 * Checks which enter, stay and exit notices colliders cause, in 3D and 2D, for collisions and for
 * triggers. A listener component turns each notice into a short text, and the tests compare these
 * texts after letting simulated time run. Runs of equal texts are folded, so the expectations do
 * not depend on how many steps a touch lasts. Further cases cover colliders that are switched off
 * or destroyed during a touch, and handlers that throw.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/colliders_2d.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/destroy.h"
#include "support/log_capture.h"

namespace PhysicsTesting {
namespace {

// Writes what it hears as "enter floor", "stay floor", "exit floor", with the normal's y of the
// last collision.
class Listener : public Component,
                 public CollisionHandler,
                 public TriggerHandler,
                 public CollisionHandler2D,
                 public TriggerHandler2D {
 public:
  // Holds every notice unfolded, so that a test can also count them.
  std::vector<std::string> heard;
  float normalY = 0;
  // Lets a test act in the middle of an enter notice, after it has been noted.
  std::function<void(Listener&)> onEnter;

  void OnCollisionEnter(const Collision& c) override { Hear("enter", c.collider.Get(), &c); }
  void OnCollisionStay(const Collision& c) override { Hear("stay", c.collider.Get(), &c); }
  void OnCollisionExit(const Collision& c) override { Hear("exit", c.collider.Get(), &c); }
  void OnTriggerEnter(Collider* other) override { Hear("trigger enter", other); }
  void OnTriggerStay(Collider* other) override { Hear("trigger stay", other); }
  void OnTriggerExit(Collider* other) override { Hear("trigger exit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override { Hear2D("enter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Hear2D("stay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Hear2D("exit", c); }
  void OnTriggerEnter2D(Collider2D* other) override { Hear("trigger enter", other); }
  // There is no override for the 2D trigger stay, so a 2D overlap reads as enter and exit only.
  void OnTriggerExit2D(Collider2D* other) override { Hear("trigger exit", other); }

  // The distinct phases in order, a run of stays counted once.
  std::vector<std::string> Phases() const {
    // "enter, stay, stay, exit" becomes "enter, stay, exit". Only neighbours are compared, so a
    // second touch later on still shows up.
    std::vector<std::string> out;
    for (const std::string& h : heard)
      if (out.empty() || out.back() != h) out.push_back(h);
    return out;
  }

 private:
  void Hear(const std::string& what, const Component* other, const Collision* c = nullptr) {
    // The other collider is null once it has been destroyed, which is noted as "gone".
    heard.push_back(what + " " + (other ? other->Owner().Name() : "gone"));
    // A notice without contact points leaves the last normal in place.
    if (c && !c->contacts.empty()) normalY = c->contacts[0].normal.y;
    // The suffix test covers both "enter" and "trigger enter". The text is already stored, so a
    // callback that throws does not lose it.
    if (what.ends_with("enter") && onEnter) onEnter(*this);
  }
  void Hear2D(const std::string& what, const Collision2D& c) {
    // The normal is taken here because Hear reads it from a 3D collision only, and none is passed
    // on.
    if (!c.contacts.empty()) normalY = c.contacts[0].normal.y;
    Hear(what, c.collider.Get());
  }
};

using Phases = std::vector<std::string>;

class ContactsTest : public PhysicsTest {
 protected:
  BoxCollider& Floor() {
    BoxCollider& floor = Place<BoxCollider>("floor", {0, -0.5f, 0});
    // The top face lies at y = 0, so a ball of radius 0.5 touches it with its centre at 0.5.
    floor.SetSize({20, 1, 20});
    return floor;
  }
  Rigidbody& Ball(Vector3 at) {
    Rigidbody& body = Place<Rigidbody>("ball", at);
    body.Owner().AddComponent<SphereCollider>();
    return body;
  }
};

TEST_F(ContactsTest, ABodyLandingOnAFloorIsHeardOnBothSidesUntilItLeaves) {
  BoxCollider& floor = Floor();
  Listener& onFloor = floor.Owner().AddComponent<Listener>();
  Rigidbody& ball = Ball({0, 1, 0});
  Listener& onBall = ball.Owner().AddComponent<Listener>();
  RunSeconds(1.0f);
  EXPECT_EQ(onBall.Phases(), (Phases{"enter floor", "stay floor"}));
  EXPECT_EQ(onFloor.Phases(), (Phases{"enter ball", "stay ball"}));
  // Each side gets the normal pointing towards itself, so the two have opposite signs.
  EXPECT_NEAR(onBall.normalY, 1, 1e-3f);  // from the floor towards the ball
  EXPECT_NEAR(onFloor.normalY, -1, 1e-3f);

  // Lifts the ball out of the contact, which must end the touch on both sides.
  ball.GetTransform().SetPosition({0, 5, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(onBall.Phases().back(), "exit floor");
  EXPECT_EQ(onFloor.Phases().back(), "exit ball");
  // Each touch begins once and ends once.
  EXPECT_EQ(std::count(onBall.heard.begin(), onBall.heard.end(), "enter floor"), 1);
  // Counted on the full list, as folding would hide a notice given twice in a row.
  EXPECT_EQ(std::count(onBall.heard.begin(), onBall.heard.end(), "exit floor"), 1);
}

TEST_F(ContactsTest, ABodyHearsForItsChildCollidersAndTheTouchEndsWhenAColliderGoes) {
  BoxCollider& floor = Floor();
  Rigidbody& body = Place<Rigidbody>("body", {0, 1, 0});
  SceneObject& child = SceneObject::Create("wheel");
  child.GetTransform().SetParent(&body.GetTransform(), false);
  child.AddComponent<SphereCollider>();
  Listener& onBody = body.Owner().AddComponent<Listener>();
  Listener& onChild = child.AddComponent<Listener>();
  RunSeconds(1.0f);
  EXPECT_EQ(onBody.Phases(), (Phases{"enter floor", "stay floor"}));
  // The collider sits on the child, yet the body's object and the child's both hear of the same
  // touch.
  EXPECT_EQ(onChild.Phases(), (Phases{"enter floor", "stay floor"}));

  floor.SetEnabled(false);
  // A single step is enough for the exit to arrive.
  RunSeconds(0.02f);
  EXPECT_EQ(onBody.Phases().back(), "exit floor");

  // A destroyed collider ends the touch too; the survivor hears of it without the other.
  floor.SetEnabled(true);
  // Sets the wheel right on the floor again, with its lowest point at y = 0.
  body.GetTransform().SetPosition({0, 0.5f, 0});
  RunSeconds(0.1f);
  // Makes sure that a touch is going on, so the exit below can only come from the destroyed floor.
  ASSERT_EQ(onChild.Phases().back(), "stay floor");
  Destroy(&floor.Owner());
  RunSeconds(0.04f);
  EXPECT_EQ(onChild.Phases().back(), "exit gone");
}

TEST_F(ContactsTest, TriggersReportOverlapsAndNoCollisions) {
  BoxCollider& zone = Place<BoxCollider>("zone", {0, 0, 0});
  zone.SetIsTrigger(true);
  zone.SetSize({4, 2, 4});
  Listener& onZone = zone.Owner().AddComponent<Listener>();
  Rigidbody& ball = Ball({0, 3, 0});
  Listener& onBall = ball.Owner().AddComponent<Listener>();
  // The zone reaches from y = -1 to 1; a fall of two seconds covers nearly 20 units, so the ball
  // is far below it at the end.
  RunSeconds(2.0f);  // falls through
  EXPECT_EQ(onBall.Phases(),
            (Phases{"trigger enter zone", "trigger stay zone", "trigger exit zone"}));
  EXPECT_EQ(onZone.Phases(),
            (Phases{"trigger enter ball", "trigger stay ball", "trigger exit ball"}));
}

TEST_F(ContactsTest, OnlyLiveHandlersHearAndAThrowingOneStopsNoOther) {
  Floor();
  // Only 0.1 above the point of touching, so it lands well within the 0.2 s run.
  Rigidbody& ball = Ball({0, 0.6f, 0});
  Listener& thrower = ball.Owner().AddComponent<Listener>();
  thrower.onEnter = [](Listener&) { throw std::runtime_error("bad handler"); };
  // Added after the throwing listener on the same object, so its notice shows that the exception
  // did not end the round.
  Listener& after = ball.Owner().AddComponent<Listener>();
  Listener& off = ball.Owner().AddComponent<Listener>();
  // A disabled component must hear nothing, although its object takes part in the touch.
  off.SetEnabled(false);
  // One that switches its own collider off in the middle of the notices.
  Listener& quitter = ball.Owner().AddComponent<Listener>();
  quitter.onEnter = [](Listener& l) {
    l.Owner().GetComponent<SphereCollider>()->SetEnabled(false);
  };
  // Announced before the run, since the exception is caught and logged during it.
  TestSupport::ExpectLogError("bad handler");
  RunSeconds(0.2f);
  EXPECT_EQ(after.heard.front(), "enter floor");
  EXPECT_TRUE(off.heard.empty());
  // The collider went off inside the enter notice, so the touch ends without a single stay.
  EXPECT_EQ(quitter.Phases(), (Phases{"enter floor", "exit floor"}));
}

TEST_F(ContactsTest, TwoDimensionalBodiesAndSensorsAreHeardTheSameWay) {
  BoxCollider2D& ground = Place<BoxCollider2D>("ground", {0, -0.5f, 0});
  ground.SetSize({20, 1});
  Listener& onGround = ground.Owner().AddComponent<Listener>();
  BoxCollider2D& sensor = Place<BoxCollider2D>("sensor", {0, 2, 0});
  sensor.SetIsTrigger(true);
  Listener& onSensor = sensor.Owner().AddComponent<Listener>();
  Rigidbody2D& body = Place<Rigidbody2D>("disc", {0, 4, 0});
  body.Owner().AddComponent<CircleCollider2D>();
  Listener& onDisc = body.Owner().AddComponent<Listener>();
  RunSeconds(2.0f);
  // The disc passes the sensor before it lands, so the trigger pair is complete before the ground
  // is touched.
  EXPECT_EQ(onDisc.Phases(),
            (Phases{"trigger enter sensor", "trigger exit sensor", "enter ground", "stay ground"}));
  EXPECT_EQ(onSensor.Phases(), (Phases{"trigger enter disc", "trigger exit disc"}));
  EXPECT_EQ(onGround.Phases(), (Phases{"enter disc", "stay disc"}));
  EXPECT_NEAR(onDisc.normalY, 1, 1e-3f);
  EXPECT_NEAR(onGround.normalY, -1, 1e-3f);

  // Far above the sensor as well as the ground, so that in two steps no new overlap can follow the
  // exit.
  body.GetTransform().SetPosition({0, 8, 0});
  RunSeconds(0.04f);
  EXPECT_EQ(onDisc.Phases().back(), "exit ground");
}

}  // namespace
}  // namespace PhysicsTesting
