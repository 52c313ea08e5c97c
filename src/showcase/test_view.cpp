/*
 * The text is stored before the change is announced, so whoever reads TestString in answer gets
 * this frame's value; CountValue stays 0 throughout.
 */
#include "showcase/test_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"

namespace Lumora {

void TestView::OnUpdate() {
  _testString = Engine::Value::From(Engine::Time::DeltaTime()).ToString();
  TriggerChangedAll();
}

void TestView::Describe(Engine::TypeBuilder<TestView>& type) {
  type.Base<ViewBase>()
      .Constructor<>()
      .Field("_testString", &TestView::_testString)
      .Private()
      .Property("TestString", &TestView::TestString)
      .Property("CountValue", &TestView::CountValue);
}

}  // namespace Lumora
