/*
 * Checks that character animation components drive an animator: binding, fading to a state,
 * pausing, and turning direction through the animator's speed. The fixture's rig has an Idle and a
 * Walk state, and a component has to be given the animator through Initialize before it can
 * control it.
 */
#include "framework/core/views/character_animation.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_fixture.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/views/character_visuals.h"

namespace CharacterTesting {

using namespace AnimationTesting;

// Sets the protected state name as content would.
class Walker : public Lumora::CharacterAnimation {
 public:
  void Name(std::string state) { _stateName = std::move(state); }
};

class CharacterAnimationTest : public AnimatorTest {
 protected:
  Engine::Animator& Figure() {
    return Rig({&Line("Idle", "Body/ArmL", "localPosition.x", 0, 0),
                &Line("Walk", "Body/ArmL", "localPosition.x", 0, 4)});
  }
};

TEST_F(CharacterAnimationTest, PlayFadesToTheStateAtNormalSpeed) {
  Engine::Animator& animator = Figure();
  Walker& walk = figure->AddComponent<Walker>();
  walk.Name("Walk");
  walk.Play();  // not bound yet: nothing happens
  // Stays 0 until Initialize, which sets it to 1.
  EXPECT_EQ(walk._speedOrigin, 0);
  // Without an animator Play quietly does nothing, whereas Pause throws.
  EXPECT_THROW(walk.Pause(), std::logic_error);

  walk.Initialize(&animator);
  EXPECT_EQ(walk._speedOrigin, 1);
  walk.Pause();
  EXPECT_EQ(animator.speed, 0);
  // Pause left the speed at 0, so Play has to restore it as well as start the fade.
  walk.Play();
  EXPECT_EQ(animator.speed, 1);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("Walk"));
  // Passing true gives speed 1 and passing false gives -1.
  for (auto [reverse, speed] : {std::pair{true, 1.0f}, {false, -1.0f}}) {
    walk.Reverse(reverse);
    EXPECT_EQ(animator.speed, speed);
  }
  // The loop ends with the speed at -1, and Resume brings it back to 1.
  walk.Resume();
  EXPECT_EQ(animator.speed, 1);
}

TEST_F(CharacterAnimationTest, RandomWithOneStatePlaysIt) {
  Engine::Animator& animator = Figure();
  auto& random = figure->AddComponent<Lumora::CharacterAnimationRandom>();
  random._randomStates = {"Walk"};
  random.Initialize(&animator);
  // With one candidate the random choice can only be Walk, which keeps the test repeatable.
  random.Play();
  EXPECT_EQ(random.StateName(), "Walk");
  EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("Walk"));

  Lumora::CharacterAnimationDictionary table;
  table.entries.Add(Lumora::AnimationState::Move, &random);
  EXPECT_EQ(table.Get(Lumora::AnimationState::Move), &random);
  // A kind without an entry gives null instead of throwing.
  EXPECT_EQ(table.Get(Lumora::AnimationState::Drink), nullptr);
}

}  // namespace CharacterTesting
