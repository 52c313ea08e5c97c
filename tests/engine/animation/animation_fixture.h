#pragma once
// A small rig for the animator tests: a figure with a body and an arm, clips built from straight
// lines, and a controller whose states the tests name.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/base/math_near.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"

namespace AnimationTesting {

using namespace Engine;
using MathTest::Near;

class AnimatorTest : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::ResetAll();
    figure = &SceneObject::Create("Figure");
    body = &Child("Body", *figure);
    arm = &Child("ArmL", *body);
  }
  void TearDown() override { Scenes::ResetAll(); }

  static SceneObject& Child(const char* name, SceneObject& parent) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&parent.GetTransform(), false);
    return o;
  }

  // A clip whose property goes in a straight line from `from` at 0 to `to` at `length`.
  AnimationClip& Line(const char* name, const char* path, const char* property, float from,
                      float to, float length = 1, WrapMode mode = WrapMode::Loop) {
    AnimationClip& clip = *clips.emplace_back(std::make_unique<AnimationClip>());
    clip.SetName(name);
    clip.wrapMode = mode;
    clip.SetCurve(path, property, AnimationCurve::Linear(0, from, length, to));
    return clip;
  }

  // An animator on the figure, on a controller of one state a clip, named as the clips are.
  Animator& Rig(std::initializer_list<AnimationClip*> states) {
    for (AnimationClip* clip : states) controller.AddState(clip->Name(), clip);
    Animator& animator = figure->AddComponent<Animator>();
    animator.updateMode = AnimatorUpdateMode::Manual;
    animator.SetController(&controller);
    return animator;
  }

  Vector3 ArmPosition() const { return arm->GetTransform().localPosition(); }

  std::vector<std::unique_ptr<AnimationClip>> clips;
  AnimatorController controller;
  SceneObject* figure = nullptr;
  SceneObject* body = nullptr;
  SceneObject* arm = nullptr;
};

}  // namespace AnimationTesting
