// The pointer, contact and volume catchers pass each of the engine's notices on with its record.

#include "framework/components/relays/event_catchers.h"
#include "components_fixture.h"
#include "engine/input/event_system.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/destroy.h"

namespace ComponentTesting {
namespace {

using Words = std::vector<std::string>;

// Writes down what each kind of record carried.
class Probe : public Engine::Component {
 public:
  Words heard;
  void Pointer(const Engine::PointerData& d) {
    // Cutting x to an int keeps float formatting out of the compared text: 40.0 reads "at 40".
    heard.push_back("at " + std::to_string(static_cast<int>(d.position.x)));
  }
  // The collider may be gone by the time an exit is told, which gives null here and "gone" in the
  // line. The number of points shows whether the record carried any.
  void Contact(const Engine::Collision& c) { Note("contact", c.collider.Get(), c.contacts.size()); }
  void Contact2D(const Engine::Collision2D& c) {
    Note("contact", c.collider.Get(), c.contacts.size());
  }
  // Volume events hand over a plain Object, so the cast finds the component whose owner is to be
  // named; null or another kind also ends up as "gone". The 0 keeps the points suffix off.
  void Other(Engine::Object* o) { Note("volume", dynamic_cast<Engine::Component*>(o), 0); }
  void Say(const std::string& s) { heard.push_back(s); }
  // Runs of the same line counted once.
  Words Runs() const {
    Words out;
    // Stay notices repeat for as long as a touch lasts, so their number is not fixed. Only
    // neighbours are folded: the two equal "volume ball" lines around "inside" both remain.
    for (const std::string& h : heard)
      if (out.empty() || out.back() != h) out.push_back(h);
    return out;
  }
  static void Describe(Engine::TypeBuilder<Probe>& type) {
    // Content finds these methods by the registered names, so the strings here and those given to
    // ToProbe have to agree.
    type.Name("Test.Probe")
        .Base<Engine::Component>()
        .Constructor<>()
        .Method("Pointer", &Probe::Pointer)
        .Method("Contact", &Probe::Contact)
        .Method("Contact2D", &Probe::Contact2D)
        .Method("Other", &Probe::Other)
        .Method("Say", &Probe::Say);
  }

 private:
  void Note(const char* what, const Engine::Component* other, std::size_t points) {
    heard.push_back(std::string(what) + " " + (other ? other->Owner().Name() : "gone") +
                    (points ? " with points" : ""));
  }
};

// A call list to the probe at `at`, a path in the template ("" for its root).
std::string ToProbe(const std::string& method, const std::string& argument = "",
                    const std::string& at = "") {
  // Without an argument the key is left out and the method gets the event's own record; with one,
  // as in ToProbe("Say", "up"), it gets that fixed text. Nothing is escaped, so the three strings
  // must not hold quotes or backslashes.
  return R"([{"target": {"ref": ")" + at + R"(", "component": "Test.Probe"}, "method": ")" +
         method + (argument.empty() ? "\"}]" : R"(", "argument": ")" + argument + "\"}]");
}

class CatcherTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    // The templates name Test.Probe, so the type has to be known before Make builds an object from
    // them.
    Engine::Register<Probe>();
  }
  void TearDown() override {
    // The event system is shared through Current(), so pointer state and the test's own raycast
    // should not be carried on into another test.
    Engine::EventSystem::Current().Reset();
    ComponentTest::TearDown();
  }
  // Hands a left-button event straight to the event system, with no frame run in between. Only x
  // varies, since the raycast of the test looks at nothing else.
  static void Press(Engine::PointerEvent::Phase phase, float x) {
    Engine::PointerEvent e;
    e.phase = phase;
    e.button = Engine::PointerButton::Left;
    e.position = Engine::Vector2(x, 10);
    Engine::EventSystem::Current().HandlePointer(e);
  }
  void WriteFloorWithGate(bool flat) const;
  static void RunSeconds(float seconds) {
    // Counts 60 frames to the second. Adding 0.5 rounds instead of cutting: 1.5 s gives 90 frames
    // and 0.1 s gives 6, even if a product lands just under.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
};

TEST_F(CatcherTest, PointerNoticesArriveInTheirOrderWithThePointersData) {
  // pointerDown lists two calls, which run in the order written: the fixed word first, then the
  // record with its position.
  Write("templates/button.json", R"({"name": "Button", "components": [{"type": "Test.Probe"},
    {"type": "Lumora.EventCatcherPointer",
     "pointerEnter": )" + ToProbe("Say", "enter") +
                                     R"(, "pointerDown": [
       {"target": {"ref": "", "component": "Test.Probe"}, "method": "Say", "argument": "down"},
       {"target": {"ref": "", "component": "Test.Probe"}, "method": "Pointer"}],
     "pointerClick": )" + ToProbe("Say", "click") +
                                     R"(, "pointerUp": )" + ToProbe("Say", "up") +
                                     R"(, "pointerExit": )" + ToProbe("Say", "exit") + "}]}");
  Engine::SceneObject& button = Make("button");
  // A rule on x stands in for the scene: below 100 the ray hits the button, from 100 on it hits
  // nothing. The lambda holds `button` by reference.
  Engine::EventSystem::Current().SetWorldRaycast([&](Engine::Vector2 at, Engine::PointerHit& hit) {
    hit.object = at.x < 100 ? &button : nullptr;
    return hit.object != nullptr;
  });
  // No move comes first, so the press itself brings enter ahead of down. The release at 42 is
  // still over the button and gives up, then click; the move to 300 misses and gives exit.
  Press(Engine::PointerEvent::Phase::Down, 40);
  Press(Engine::PointerEvent::Phase::Up, 42);
  Press(Engine::PointerEvent::Phase::Move, 300);
  EXPECT_EQ(At<Probe>(button).heard, (Words{"enter", "down", "at 40", "up", "click", "exit"}));
}

// A floor that tells its probe of contacts, with a gate above it that tells its own of volumes;
// flat picks the 2D kinds, whose names end in "2D" (the {D} of the text).
void CatcherTest::WriteFloorWithGate(bool flat) const {
  std::string text = R"({"name": "Floor", "components": [{"type": "Test.Probe"},
    {"type": "Engine.BoxCollider{D}", "size": {FLOOR}},
    {"type": "Lumora.EventCatcherCollision{D}",
     "onContactEnter{D}": {CONTACT}, "onContactStay{D}": {STAY}, "onContactExit{D}": {CONTACT}}],
    "children": [{"name": "Gate", "transform": {"localPosition": [0, 1, 0]}, "components": [
      {"type": "Test.Probe"}, {"type": "Engine.BoxCollider{D}", "isTrigger": true, "size": {GATE}},
      {"type": "Lumora.EventCatcherTrigger{D}",
       "onVolumeEnter{D}": {OTHER}, "onVolumeStay{D}": {INSIDE}, "onVolumeExit{D}": {OTHER}}]}]})";
  // The contact fills go to the floor's probe and the volume fills to the gate's, so each trace
  // can be read by itself.
  const std::pair<std::string, std::string> fills[] = {
      {"{D}", flat ? "2D" : ""},
      {"{FLOOR}", flat ? "[4, 0.2]" : "[4, 0.2, 4]"},
      {"{GATE}", flat ? "[1, 0.2]" : "[1, 0.2, 1]"},
      {"{CONTACT}", ToProbe(flat ? "Contact2D" : "Contact")},
      {"{STAY}", ToProbe("Say", "stay")},
      {"{OTHER}", ToProbe("Other", "", "Gate")},
      {"{INSIDE}", ToProbe("Say", "inside", "Gate")}};
  // Each search starts again from the front until the token is gone, so a fill must not contain
  // its own token or the loop would never end.
  for (const auto& [token, fill] : fills)
    for (std::size_t at; (at = text.find(token)) != std::string::npos;)
      text.replace(at, token.size(), fill);
  Write("templates/floor.json", text);
}

TEST_F(CatcherTest, ContactsAndVolumesInThreeDimensionsBeginGoOnAndEnd) {
  WriteFloorWithGate(false);
  Engine::SceneObject& floor = Make("floor");
  Engine::SceneObject& ball = Engine::SceneObject::Create("ball");
  // The ball starts at height 2, falls through the gate at 1, which is a trigger and does not stop
  // it, and lands on the floor at 0.
  ball.GetTransform().SetPosition({0, 2, 0});
  ball.AddComponent<Engine::Rigidbody>();
  ball.AddComponent<Engine::SphereCollider>().SetRadius(0.1f);
  RunSeconds(1.5f);
  Engine::DestroyImmediate(&ball);  // the touch ends with its collider gone
  RunSeconds(0.1f);
  EXPECT_EQ(At<Probe>(floor, "Gate").Runs(), (Words{"volume ball", "inside", "volume ball"}));
  // Enter carries contact points and exit does not. The exit cannot name the ball, which was
  // destroyed by then.
  EXPECT_EQ(At<Probe>(floor).Runs(), (Words{"contact ball with points", "stay", "contact gone"}));
}

TEST_F(CatcherTest, ContactsAndVolumesInTwoDimensionsBeginGoOnAndEnd) {
  WriteFloorWithGate(true);
  Engine::SceneObject& floor = Make("floor");
  Engine::SceneObject& disc = Engine::SceneObject::Create("disc");
  disc.GetTransform().SetPosition({0, 2, 0});
  disc.AddComponent<Engine::Rigidbody2D>();
  disc.AddComponent<Engine::CircleCollider2D>().SetRadius(0.1f);
  RunSeconds(1.5f);
  // Moving the disc away ends the touch with its collider still alive, so here the exit names it.
  // The jump from the floor to 5 skips the gate at 1 and adds no volume line.
  disc.GetTransform().SetPosition({0, 5, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(At<Probe>(floor, "Gate").Runs(), (Words{"volume disc", "inside", "volume disc"}));
  EXPECT_EQ(At<Probe>(floor).Runs(), (Words{"contact disc with points", "stay", "contact disc"}));
}

}  // namespace
}  // namespace ComponentTesting
