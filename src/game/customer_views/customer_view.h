#pragma once
// The pooled scene object that shows one customer: the root view CustomerView and the part
// views that walk, animate, show emotions, swap the model, show the booster balloon and send the
// customer away. The root view sets its parts up in the order of its sub-view list.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/tween/tween.h"
#include "framework/core/views/character_visuals.h"
#include "framework/core/views/enum_dictionary.h"
#include "framework/core/views/typed_view.h"
#include "game/day/customer.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
class RendererComponent;
class Transform;
}  // namespace Engine

namespace Mirou {

class CustomerView : public Lumora::View<Customer> {
 public:
  static void Describe(Engine::TypeBuilder<CustomerView>& type);
};

class CustomerMoveView : public Lumora::View<CustomerMove> {
 public:
  // The body that is moved and turned: the customer view's own transform.
  Engine::Ref<Engine::Transform> _targetMove;

  void Data_OnStartMoving(std::function<void()> onCompleted);

  static void Describe(Engine::TypeBuilder<CustomerMoveView>& type);

 protected:
  void OnSetup() override;

 private:
  Engine::Tween moveTween;
};

class CustomerAnimationView : public Lumora::View<CustomerAnimation> {
 public:
  using AnimationState = Lumora::AnimationState;

  Lumora::CharacterAnimationDictionary _animations;
  Engine::Ref<Engine::Animator> _animator;

  void Data_OnStateChanged(AnimationState state, float speed);
  void Data_OnPauseAnim(AnimationState state);
  void Data_OnResumeAnim(AnimationState state);
  void Data_OnResumeReverseAnim(AnimationState state, bool reverse);
  void Data_OnChangeVisual(Lumora::CharacterVisualConfig* visual);
  void Data_OnChangeAnimator(Engine::AnimatorController* controller);

  static void Describe(Engine::TypeBuilder<CustomerAnimationView>& type);

 protected:
  void OnSetup() override;
};

class CustomerEmotionView : public Lumora::View<CustomerEmotion> {
 public:
  Lumora::EnumDictionary<CustomerEmotionType, Engine::Ref<Engine::ParticleSystem>> _emotions;

  void Data_OnEmotionChange(CustomerEmotionType emotion);

  static void Describe(Engine::TypeBuilder<CustomerEmotionView>& type);

 protected:
  void OnSetup() override;
};

class CustomerLeftView : public Lumora::View<CustomerLeft> {
 public:
  static inline const std::string _customerPool = "Customer";

  void Data_OnCustomerLeft(float delay);
  // Back to the pool, then the whole customer view is torn down.
  void CustomerLeft();

  static void Describe(Engine::TypeBuilder<CustomerLeftView>& type);

 protected:
  void OnSetup() override;
};

class CustomerVisualView : public Lumora::View<CustomerVisual> {
 public:
  Engine::Ref<Engine::Transform> _container;

  static void Describe(Engine::TypeBuilder<CustomerVisualView>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;
};

class CustomerBoosterView : public Lumora::View<CustomerBooster> {
 public:
  std::vector<Engine::Ref<Engine::RendererComponent>> _balloons;
  Engine::Ref<Engine::RendererComponent> _current;
  std::vector<Engine::Color> _colors;

  static void Describe(Engine::TypeBuilder<CustomerBoosterView>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;

 private:
  void HideAll();
};

namespace CustomerFactory {
// A pooled view of the template named for the type, under parent.
CustomerView* GetCustomerView(CustomerType type, Engine::Transform* parent);
}  // namespace CustomerFactory

}  // namespace Mirou
