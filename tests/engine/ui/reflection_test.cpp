/*
 * Drives widgets purely through the type registry, then checks the result on the real C++ objects.
 * It relies on the fixture's SetUp having called Ui::RegisterTypes.
 */
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

// Content builds panels by type and member name: make the component by name, set its members
// through reflection and wire its events.
TEST_F(UiTest, ContentCanBuildAndWireWidgetsByName) {
  Canvas& canvas = MakeCanvas("Canvas");
  TypeRegistry& registry = TypeRegistry::Instance();
  for (const char* name :
       {"RectTransform", "Canvas", "CanvasGroup", "CanvasRaycaster", "Image", "Label", "RectMask",
        "Mask", "Button", "Toggle", "Slider", "InputField", "ScrollRect", "HorizontalLayoutGroup",
        "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement", "ContentSizeFitter"})
    EXPECT_NE(registry.Find(name), nullptr) << name;

  SceneObject& o = SceneObject::Create("Cooldown");
  o.GetTransform().SetParent(&canvas.GetTransform(), false);
  const Type* imageType = registry.Find("Image");
  ASSERT_NE(imageType, nullptr);
  // release() gives up the first owner and the new unique_ptr takes over at once, so the object
  // has one owner on its way into the scene object. The static_cast is unchecked; the dynamic_cast
  // to Image& below throws if the type is wrong.
  Component& c = o.AddComponent(
      std::unique_ptr<Component>(static_cast<Component*>(imageType->CreateObject().release())));
  auto& image = dynamic_cast<Image&>(c);
  // The value wraps the component's address, so each Set changes the live image and not a copy.
  Value target = Value::From(&image);
  imageType->FindMember("type")->Set(target, Value::From(Image::Type::Filled));
  imageType->FindMember("fillAmount")->Set(target, Value::From(0.25f));
  imageType->FindMember("raycastTarget")->Set(target, Value::From(false));
  EXPECT_EQ(image.type, Image::Type::Filled);
  EXPECT_EQ(image.fillAmount(), 0.25f);
  EXPECT_FALSE(image.raycastTarget);
  EXPECT_NE(registry.Find("Engine.Image.Type")->FindEnum("Filled"), nullptr);

  // A slider's value is a property that clamps, and its event is a member content can wire.
  Slider& slider = o.AddComponent<Slider>();
  const Type* sliderType = registry.Find("Slider");
  // The maximum must be raised first, because the value is clamped when it is set: 9 becomes 4.
  sliderType->FindMember("maxValue")->Set(Value::From(&slider), Value::From(4.0f));
  sliderType->FindMember("value")->Set(Value::From(&slider), Value::From(9.0f));
  EXPECT_EQ(slider.value(), 4.0f);
  EXPECT_EQ(registry.Find("Button")->FindMember("onClick")->Kind(), MemberKind::Event);
  EXPECT_EQ(sliderType->FindMember("onValueChanged")->Kind(), MemberKind::Event);
}

}  // namespace
