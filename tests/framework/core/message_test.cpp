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

class MessageTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Canvas& canvas = MakeCanvas("Canvas");
    templates = &SceneObject::Create("Templates");
    templates->SetActive(false);
    Make(MessageReceiver::FloatingMessage, FloatType::Type1, false);
    Make(MessageReceiver::FloatingMessage2, FloatType::Type2, false);
    Make(MessageReceiver::ScalingMessage, FloatType::Type1, true);
    Transform* under = canvasTransform = &canvas.GetTransform();
    Pools::Create(MessageReceiver::MessagePool,
                  [this, under](const std::string& name) -> SceneObject& {
                    lastMade = &Instantiate(*byName.at(name), under);
                    return *lastMade;
                  });
  }
  void Make(const std::string& name, FloatType type, bool scaling) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&templates->GetTransform(), false);
    RectTransform& r = o.AddComponent<RectTransform>();
    r.SetSizeDelta(Vector2(600, 120));
    Label& label = o.AddComponent<Label>();
    MessageItem& item = o.AddComponent<MessageItem>();
    item._message = &label;
    if (scaling) {
      auto& a = o.AddComponent<ScalingAnimation>();
      a._uiRect = &r;
      a._duration = 0.5f;
      item._animation = &a;
    } else {
      auto& a = o.AddComponent<FloatingAnimation>();
      a._uiRect = &r;
      a._messageTxt = &label;
      a._type = type;
      a._rectPosition = Vector2(0, 200);
      item._animation = &a;
    }
    byName[name] = &o;
  }
  static int Spawned() { return Pools::Get(MessageReceiver::MessagePool).SpawnedCount(); }

  SceneObject* templates = nullptr;
  Transform* canvasTransform = nullptr;
  SceneObject* lastMade = nullptr;
  std::map<std::string, SceneObject*> byName;
};

TEST_F(MessageTest, FloatingMessagesLastTheirTimeWhileTheGameIsHeld) {
  Time::SetTimeScale(0);
  for (const std::string& name :
       {MessageReceiver::FloatingMessage, MessageReceiver::FloatingMessage2}) {
    SCOPED_TRACE(name);
    MessageReceiver::SendMessage(MessageConfig("not-enough-money", Color(1, 0, 0, 1)), name);
    EXPECT_EQ(Spawned(), 1);
    Frame(0.1f, 14);
    EXPECT_EQ(Spawned(), 1);  // 1.5 s in all
    Frame(0.1f, 2);
    EXPECT_EQ(Spawned(), 0);
  }
}

TEST_F(MessageTest, TextAndColourReachTheLabel) {
  auto last = [this]() -> Label& { return *lastMade->GetComponent<Label>(); };
  MessageReceiver::SendMessage(MessageConfig("Day 3", Color(1, 1, 1, 0.5f)),
                               MessageReceiver::ScalingMessage);
  EXPECT_EQ(last().text(), "Day 3");
  EXPECT_FLOAT_EQ(last().color.a, 0.5f);  // only the scaling message keeps the colour's alpha
  MessageReceiver::SendMessage(MessageConfig("Refused", Color(1, 0, 0, 1)),
                               MessageReceiver::FloatingMessage2);
  EXPECT_EQ(last().text(), "Refused");
  EXPECT_EQ(last().color.r, 1);
  EXPECT_FLOAT_EQ(last().color.a, 0);
  EXPECT_EQ(Spawned(), 2);
}

TEST_F(MessageTest, WrongDataAndUnknownTemplatesFail) {
  MessageItem& item = *byName[MessageReceiver::FloatingMessage]->GetComponent<MessageItem>();
  EXPECT_THROW(item.Play(std::any(42)), std::bad_any_cast);
  EXPECT_ANY_THROW(MessageReceiver::SendMessage(MessageConfig("x", Color::white), "Nope"));
}

}  // namespace
}  // namespace WidgetTesting
