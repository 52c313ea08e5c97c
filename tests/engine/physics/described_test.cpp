#include "engine/physics/colliders_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/register_types.h"
#include "engine/reflect/type.h"
#include "engine/reflect/value.h"

namespace PhysicsTesting {
namespace {

// Adds a component by its type's name and sets its members by name, as content does.
Component& AddByName(SceneObject& object, std::string_view typeName,
                     std::initializer_list<std::pair<std::string_view, Value>> members) {
  const Type* type = TypeRegistry::Instance().Find(typeName);
  if (!type) throw std::runtime_error("no type " + std::string(typeName));
  EXPECT_TRUE(TypeOf<Component>().IsAssignableFrom(type)) << typeName;
  std::unique_ptr<Object> made = type->CreateObject();
  auto& component =
      object.AddComponent(std::unique_ptr<Component>(dynamic_cast<Component*>(made.release())));
  const Value target = Value::From<Object*>(&component);
  for (const auto& [name, value] : members) {
    const Member* member = type->FindMember(name);
    if (!member) throw std::runtime_error("no member " + std::string(name));
    member->Set(target, value);
  }
  return component;
}

TEST_F(PhysicsTest, ContentBuildsBodiesAndCollidersByMemberNames) {
  PhysicsTypes::RegisterTypes();
  SceneObject& piece = SceneObject::Create("piece");
  piece.GetTransform().SetPosition({0, 10, 0});
  AddByName(piece, "Rigidbody2D",
            {{"mass", Value::From(3.0f)},
             {"gravityScale", Value::From(0.5f)},
             {"constraints", Value::From(RigidbodyConstraints2D::FreezeRotation)}});
  AddByName(piece, "CircleCollider2D",
            {{"radius", Value::From(2.0f)}, {"offset", Value::From(Vector2(0, 1))}});
  SceneObject& cup = SceneObject::Create("cup");
  AddByName(cup, "EdgeCollider2D",
            {{"points", Value::From(std::vector<Vector2>{{-5, 0}, {5, 0}})}});
  SceneObject& box = SceneObject::Create("box");
  AddByName(box, "BoxCollider",
            {{"size", Value::From(Vector3(4, 4, 4))}, {"isTrigger", Value::From(true)}});

  auto* body = piece.GetComponent<Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->mass(), 3);
  EXPECT_TRUE(body->freezeRotation());
  RunSeconds(3);
  EXPECT_NEAR(piece.GetTransform().position().y, 1, 0.05f);  // the circle rests on the edge
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -10}, Vector3::forward), hit));
  EXPECT_NEAR(hit.distance, 8, 3e-3f);

  const Type* masks = TypeRegistry::Instance().Find("Engine.LayerMask");
  ASSERT_NE(masks, nullptr);
  EXPECT_EQ(
      masks->FindMember("NameToLayer")->Invoke(Value(), {Value::From(std::string("UI"))}).As<int>(),
      5);
}

TEST_F(PhysicsTest, LayerNamesMakeMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("NoRaycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Balloons"), -1);
  LayerMask::SetLayerName(8, "Balloons");
  EXPECT_EQ(LayerMask::GetMask({"Balloons", "UI", "nothing"}), (1 << 8) | (1 << 5));
  EXPECT_EQ(LayerMask::LayerToName(8), "Balloons");
  EXPECT_EQ(LayerMask::LayerToName(9), "");
  EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
  EXPECT_THROW(Physics::IgnoreLayerCollision(-1, 0), std::out_of_range);
  Physics::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("Balloons"), -1);
}

}  // namespace
}  // namespace PhysicsTesting
