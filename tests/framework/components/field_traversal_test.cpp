// Walking every field reachable from a root, and reading one named field.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "framework/components/mechanics/field_traversal.h"

namespace FieldTesting {

// Tests the walk over all fields reachable from a root and the lookup of one field by name, on
// small types described to the reflection layer. One object of type A offers a plain field, a
// nested object, a list and a way back to itself, which gives the walk each kind of place to
// record or to stop at. The derived pair gives the finder two fields under one name. Results
// follow the names registered in Describe, not the C++ member names.
struct B {
  int x = 4;
  static void Describe(Engine::TypeBuilder<B>& type) {
    type.Name("FieldTesting.B").Constructor<>().Field("x", &B::x);
  }
};

struct A {
  int a = 1;
  std::shared_ptr<B> b = std::make_shared<B>();
  std::vector<int> arr{2, 3};
  std::shared_ptr<A> self;
  static void Describe(Engine::TypeBuilder<A>& type) {
    type.Name("FieldTesting.A")
        .Constructor<>()
        .Field("a", &A::a)
        .Field("b", &A::b)
        .Field("arr", &A::arr)
        .Field("self", &A::self)
        .Private();
  }
};

struct Base {
  virtual ~Base() = default;
  int shared = 10;
  static void Describe(Engine::TypeBuilder<Base>& type) {
    type.Name("FieldTesting.Base").Field("shared", &Base::shared).Private();
  }
};
struct Derived : Base {
  int shared2 = 20;
  static void Describe(Engine::TypeBuilder<Derived>& type) {
    type.Name("FieldTesting.Derived")
        .Base<Base>()
        .Constructor<>()
        .Field("shared", &Derived::shared2);
  }
};

TEST(FieldTraversal, RecordsEveryPlaceOfTheTypeOnceAndStopsAtCycles) {
  auto root = std::make_shared<A>();
  root->self = root;
  Lumora::FieldTraversal<int> ints(Engine::Value::From(root), nullptr);
  std::vector<int> values = ints.GetValues().ToVector();
  // The 4 inside b comes last although b is registered before arr: the root's own fields and
  // elements come ahead of what lies within its children.
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ints.Count(), 4);
  const auto entries = ints.GetEntries().ToVector();
  // Entries 1 and 2 are the elements of arr: they carry their index and share its field. A plain
  // field has index -1.
  EXPECT_EQ(entries[1].arrayIndex, 0);
  EXPECT_EQ(entries[2].fieldInfo->Name(), "arr");
  EXPECT_EQ(entries[0].arrayIndex, -1);
  int sum = 0;
  ints.Traverse([&](int v) { sum += v; });
  EXPECT_EQ(sum, 10);

  // The back reference is recorded as a place of its type, and the walk ends there.
  Lumora::FieldTraversal<std::shared_ptr<A>> selves(Engine::Value::From(root), nullptr);
  EXPECT_EQ(selves.Count(), 1);
  EXPECT_EQ(selves.GetValues().ToVector()[0], root);

  // A child the predicate turns down keeps its own entry but is not walked into.
  Lumora::FieldTraversal<std::shared_ptr<B>> pruned(
      Engine::Value::From(root), [](const Engine::Value& v) { return !v.Is<B>(); });
  EXPECT_EQ(pruned.Count(), 1);
  Lumora::FieldTraversal<int> notIntoB(Engine::Value::From(root),
                                       [](const Engine::Value& v) { return !v.Is<B>(); });
  // Without x inside b, the values 1, 2 and 3 remain.
  EXPECT_EQ(notIntoB.Count(), 3);

  root->self.reset();  // no cycle left behind
  Lumora::FieldTraversal<int> none(Engine::Value(), nullptr);
  EXPECT_EQ(none.Count(), 0);
  EXPECT_TRUE(none.GetValues().ToVector().empty());
}

TEST(FieldFinder, ReadsTheFirstFittingFieldOfTheNameBaseClassFirst) {
  Lumora::FieldFinder<Derived, int> finder;
  EXPECT_FALSE(finder.IsValid());
  finder.fieldName = "shared";
  EXPECT_TRUE(finder.IsValid());
  Derived d;
  // The base field's 10 wins over the derived 20.
  EXPECT_EQ(finder.Find(&d), 10);
  // A null object, an unknown name and a field of another type all give zero, so the result alone
  // does not tell a miss from a stored 0.
  EXPECT_EQ(finder.Find(nullptr), 0);
  finder.fieldName = "missing";
  EXPECT_EQ(finder.Find(&d), 0);
  Lumora::FieldFinder<A, float> wrongType;
  wrongType.fieldName = "b";
  A a;
  EXPECT_EQ(wrongType.Find(&a), 0.0f);
}

}  // namespace FieldTesting
