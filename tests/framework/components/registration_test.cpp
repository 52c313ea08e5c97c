// Every component of the module is registered under its given name and loads from content.

#include <set>
#include <string>
#include <typeindex>

#include "components_fixture.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/reflect/type.h"

namespace ComponentTesting {
namespace {

// The components content may place, each on an object of its own.
constexpr const char* kComponents[] = {"BoolTrigger",
                                       "IntTrigger",
                                       "FloatTrigger",
                                       "StringTrigger",
                                       "NumberCompareTrigger",
                                       "SimpleTrigger",
                                       "SimpleBoolTrigger",
                                       "SingleTrigger",
                                       "DirtyTrigger",
                                       "PositionPassingTrigger",
                                       "EnumTrigger",
                                       "DelayRunner",
                                       "NumberTransformer",
                                       "Locator",
                                       "StaticMappedMono",
                                       "SimpleSpawner",
                                       "FadeOverlay",
                                       "OnUpdateStage",
                                       "OnLifecycleStage",
                                       "EventCatcherPointer",
                                       "EventCatcherCollision",
                                       "EventCatcherCollision2D",
                                       "EventCatcherTrigger",
                                       "EventCatcherTrigger2D",
                                       "EventCatcherAnimation",
                                       "AnimationClipEventTeller",
                                       "AnimatorLayerState",
                                       "AnimatorLayerWeight",
                                       "AnimatorParamSetter",
                                       "AnimatorRandomOffset",
                                       "AnimatorTimeMatcher",
                                       "AnimatorMaintainState",
                                       "AnimatorWrapper",
                                       "AnimationStateEnterListener",
                                       "AnimationStateExitListener",
                                       "AnimationStateIKListener",
                                       "AnimationStateMoveListener",
                                       "AnimationStateUpdateListener",
                                       "::CameraBlender",
                                       "CameraMaintainer",
                                       "ParticlesWrapper",
                                       "MultipleParticlesListener",
                                       "ObjectToggler",
                                       "ReEnabler",
                                       "SiblingIndexer",
                                       "InheritSorting",
                                       "CollisionIgnorer",
                                       "ShadowDistanceChanger",
                                       "TextureRunner",
                                       "TweenSpeedup",
                                       "BridgeMethod",
                                       "DurationDebugger",
                                       "MonoLogger",
                                       "MonoSimpleProfiler",
                                       "PointOfInfo",
                                       "DebugOnly",
                                       "ShouldNotHaveInPlay",
                                       "ObjectLinkWarner",
                                       "SelfClearer",
                                       "SelfDestroyer",
                                       "SelfInstantiator",
                                       "DestroyWhenEmpty",
                                       "::InstancedObjectsDestroyer",
                                       "KeepOnSceneLoadSingle",
                                       "KeepOnSceneLoad",
                                       "InactiveIngame",
                                       "SceneSwitcher",
                                       "HideAndDontSaver",
                                       "NumberGrouper",
                                       "NumberGroupee"};

// The behaviours that content places on animator states.
constexpr const char* kStateBehaviours[] = {"AnimationStateEnterTeller", "AnimationStateExitTeller",
                                            "AnimationStateIKTeller", "AnimationStateMoveTeller",
                                            "AnimationStateUpdateTeller"};

// Given names are in Lumora unless they start with "::" (declared outside it).
std::string FullName(const std::string& name) {
  return name.starts_with("::") ? name.substr(2) : "Lumora." + name;
}
const Engine::Type* Named(const std::string& name) {
  return Engine::TypeRegistry::Instance().Find(FullName(name));
}

class RegistrationTest : public ComponentTest {};

TEST_F(RegistrationTest, EveryComponentLoadsFromContentByItsGivenName) {
  const Engine::Type* component = &Engine::TypeOf<Engine::Component>();
  // The list holds every component the module registers that content can make.
  std::set<std::string> listed, registered;
  for (const char* name : kComponents) listed.insert(FullName(name));
  for (const Engine::Type* type : Engine::TypeRegistry::Instance().InModule("Lumora.Components"))
    if (type->IsSubclassOf(component) && !type->IsAbstract() && type->CanCreate())
      registered.insert(type->FullName());
  EXPECT_EQ(registered, listed);

  std::string children;
  for (const char* name : kComponents) {
    const Engine::Type* type = Named(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->IsSubclassOf(component)) << name;
    EXPECT_FALSE(type->IsAbstract()) << name;
    if (!children.empty()) children += ",";
    children += R"({"name": ")" + FullName(name) + R"(", "components": [{"type": ")" +
                FullName(name) + R"("}]})";
  }
  // A template that holds them all, inactive, so that none acts on its life moments here.
  Write("templates/everything.json", R"({"active": false, "children": [)" + children + "]}");
  Engine::SceneObject& root = Make("everything");
  for (const char* name : kComponents) {
    Engine::Transform* child = root.GetTransform().Find(FullName(name));
    ASSERT_NE(child, nullptr) << name;
    int found = 0;
    for (const auto& c : child->Owner().Components())
      found += std::type_index(typeid(*c)) == Named(name)->CppType();
    EXPECT_EQ(found, 1) << name;
  }

  for (const char* name : kStateBehaviours) {
    const Engine::Type* type = Named(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->IsSubclassOf(&Engine::TypeOf<Engine::StateMachineBehaviour>())) << name;
  }
  const Engine::Type* randomizer = Named("::AnimationStateRandomizer");
  ASSERT_NE(randomizer, nullptr);
  EXPECT_TRUE(randomizer->IsSubclassOf(&Engine::TypeOf<Engine::StateMachineBehaviour>()));
}

}  // namespace
}  // namespace ComponentTesting
