// Floating messages from the message pool, animating and going back while game time is held.

#include <any>
#include <map>

#include "engine/scene/instantiate.h"
#include "engine/scene/pools.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/message_animation.h"
#include "framework/core/widgets/message_receiver.h"
#include "widget_fixture.h"

namespace WidgetTesting {
namespace {

// Sending a message names a template. The pool's factory looks it up in byName, clones it under
// the canvas and notes the clone in lastMade, through which the tests read what was shown.
class MessageTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Canvas& canvas = MakeCanvas("Canvas");
    templates = &SceneObject::Create("Templates");
    // The holder is inactive, so the templates below it are inactive in the hierarchy, while their
    // clones go under the canvas instead.
    templates->SetActive(false);
    Make(Lumora::MessageReceiver::FloatingMessage, Lumora::FloatType::Type1, false);
    Make(Lumora::MessageReceiver::FloatingMessage2, Lumora::FloatType::Type2, false);
    Make(Lumora::MessageReceiver::ScalingMessage, Lumora::FloatType::Type1, true);
    Transform* under = canvasTransform = &canvas.GetTransform();
    Pools::Create(Lumora::MessageReceiver::MessagePool,
                  [this, under](const std::string& name) -> SceneObject& {
                    // at() throws std::out_of_range for a name Make has not stored, where
                    // operator[] would add a null pointer that is then dereferenced.
                    lastMade = &Instantiate(*byName.at(name), under);
                    return *lastMade;
                  });
  }
  // Wires one template by hand, since the item needs its label and its animation set. The scaling
  // branch sets a duration, while the floating branch sets a type and a target position.
  void Make(const std::string& name, Lumora::FloatType type, bool scaling) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&templates->GetTransform(), false);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetSizeDelta(Vector2(600, 120));
    Label& label = o.AddComponent<Label>();
    Lumora::MessageItem& item = o.AddComponent<Lumora::MessageItem>();
    item._message = &label;
    if (scaling) {
      auto& a = o.AddComponent<Lumora::ScalingAnimation>();
      a._uiRect = &r;
      a._duration = 0.5f;
      item._animation = &a;
    } else {
      auto& a = o.AddComponent<Lumora::FloatingAnimation>();
      a._uiRect = &r;
      a._messageTxt = &label;
      a._type = type;
      a._rectPosition = Vector2(0, 200);
      item._animation = &a;
    }
    byName[name] = &o;
  }
  static int Spawned() { return Pools::Get(Lumora::MessageReceiver::MessagePool).SpawnedCount(); }

  SceneObject* templates = nullptr;
  Transform* canvasTransform = nullptr;
  SceneObject* lastMade = nullptr;
  std::map<std::string, SceneObject*> byName;
};

TEST_F(MessageTest, FloatingMessagesLastTheirTimeWhileTheGameIsHeld) {
  // At a scale of 0 an animation driven by game time would never end, and the count would stay at
  // 1.
  Time::SetTimeScale(0);
  for (const std::string& name :
       {Lumora::MessageReceiver::FloatingMessage, Lumora::MessageReceiver::FloatingMessage2}) {
    SCOPED_TRACE(name);
    Lumora::MessageReceiver::SendMessage(
        Lumora::MessageConfig("not-enough-money", Color(1, 0, 0, 1)), name);
    EXPECT_EQ(Spawned(), 1);
    // 14 frames of 0.1 s make 1.4 s, just short of the end. Two more reach 1.6 s, past it, and the
    // count returns to 0 before the next template is tried.
    Frame(0.1f, 14);
    EXPECT_EQ(Spawned(), 1);  // 1.5 s in all
    Frame(0.1f, 2);
    EXPECT_EQ(Spawned(), 0);
  }
}

TEST_F(MessageTest, TextAndColourReachTheLabel) {
  // lastMade moves only when the pool's factory runs, so the label is looked up afresh after each
  // send. The two sends name different templates.
  auto last = [this]() -> Label& { return *lastMade->GetComponent<Label>(); };
  Lumora::MessageReceiver::SendMessage(Lumora::MessageConfig("Day 3", Color(1, 1, 1, 0.5f)),
                                       Lumora::MessageReceiver::ScalingMessage);
  EXPECT_EQ(last().text(), "Day 3");
  EXPECT_FLOAT_EQ(last().color.a, 0.5f);  // only the scaling message keeps the colour's alpha
  Lumora::MessageReceiver::SendMessage(Lumora::MessageConfig("Refused", Color(1, 0, 0, 1)),
                                       Lumora::MessageReceiver::FloatingMessage2);
  EXPECT_EQ(last().text(), "Refused");
  EXPECT_EQ(last().color.r, 1);
  // No frame has run since the send, so the floating message is still fully transparent, although
  // its colour was given an alpha of 1. The red channel is already in place.
  EXPECT_FLOAT_EQ(last().color.a, 0);
  EXPECT_EQ(Spawned(), 2);
}

TEST_F(MessageTest, WrongDataAndUnknownTemplatesFail) {
  Lumora::MessageItem& item =
      *byName[Lumora::MessageReceiver::FloatingMessage]->GetComponent<Lumora::MessageItem>();
  // The any holds an int, not the message data Play expects, and the failed cast has to reach the
  // caller. The template's own item is used, so the pool plays no part.
  EXPECT_THROW(item.Play(std::any(42)), std::bad_any_cast);
  EXPECT_ANY_THROW(
      Lumora::MessageReceiver::SendMessage(Lumora::MessageConfig("x", Color::white), "Nope"));
}

}  // namespace
}  // namespace WidgetTesting
