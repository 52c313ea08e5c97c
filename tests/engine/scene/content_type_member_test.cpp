// A record whose own member is called "type" takes it as "$type", while "type" still picks a
// derived class, in records of both kinds side by side.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"

namespace ContentTesting {
namespace {

struct Shape {
  std::string type;
  int sides = 0;
  static void Describe(Engine::TypeBuilder<Shape>& t) {
    t.Name("Test.Shape").Constructor<>().Field("type", &Shape::type).Field("sides", &Shape::sides);
  }
};

class Drawing : public Engine::DataAsset {
 public:
  Shape shape;
  std::shared_ptr<Note> note;
  static void Describe(Engine::TypeBuilder<Drawing>& t) {
    t.Name("Test.Drawing")
        .Base<Engine::DataAsset>()
        .Constructor<>()
        .Field("shape", &Drawing::shape)
        .Field("note", &Drawing::note);
  }
};

using ContentTypeMemberTest = ContentTest;

TEST_F(ContentTypeMemberTest, ARecordsOwnTypeMemberIsWrittenWithADollar) {
  Engine::Register<Shape>();
  Engine::Register<Drawing>();
  Write("data/drawing.json", R"({"type": "Test.Drawing",
      "shape": {"$type": "Triangle", "sides": 3},
      "note": {"type": "Test.LongNote", "text": "still picks"}})");
  auto* drawing = Engine::Resources::Load<Drawing>("data/drawing");
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->shape.type, "Triangle");
  EXPECT_EQ(drawing->shape.sides, 3);
  EXPECT_NE(dynamic_cast<LongNote*>(drawing->note.get()), nullptr);
}

}  // namespace
}  // namespace ContentTesting
