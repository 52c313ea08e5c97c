/*
 * Puts the signals of a customer's data parts on screen: a part view subscribes to its own part in
 * OnSetup, then answers with tweens, animations, particles, sounds or a despawn. The views meet
 * through the shared data rather than by direct calls. CustomerVisualView instantiates the model
 * and announces it through InvokeChangeVisual; CustomerAnimationView hears OnChangeVisual and
 * takes its animator from there, so it has to be subscribed before the model is made. Because the
 * objects are pooled, whatever setup adds or shows is removed again in OnTeardown.
 */
#include "game/customer_views/customer_view.h"

#include "engine/animation/animator.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer_component.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/runtime/component_extension.h"
#include "framework/core/runtime/factory_object.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "game/data/game_sound.h"
#include "game/day/booster_controller.h"

using namespace Engine;

namespace Mirou {

void CustomerView::Describe(TypeBuilder<CustomerView>& type) {
  type.Base<Lumora::View<Customer>>().Constructor<>();
}

// Walking.

void CustomerMoveView::OnSetup() {
  Subscribe(Data()->OnStartMoving, &CustomerMoveView::Data_OnStartMoving);
}

void CustomerMoveView::Data_OnStartMoving(std::function<void()> onCompleted) {
  // The walk under way is dropped first, so two tweens never pull the body towards different
  // waypoints.
  moveTween.Kill(false);
  std::shared_ptr<CustomerMove> move = Data();
  if (move->IsPlayAnimation)
    move->Customer().Animation->ChangeAnimationState(Lumora::AnimationState::Move, 1);
  // Without a body no tween starts, so SetMoving is not reached and onCompleted is not called,
  // though the Move animation may already have been requested.
  if (!_targetMove) return;
  Transform& body = *_targetMove;
  // The turn takes 0.2 however long the walk lasts. Both tweens are linked to the owner so that
  // they do not outlive the object they move.
  Tweens::LookAt(body, move->TargetWaypoint, 0.2f).SetLink(Owner());
  // Linear easing keeps the pace even, which callers rely on when they work out Duration as
  // distance divided by speed. The callback holds move by shared pointer, so the data is still
  // there on arrival.
  moveTween = Tweens::Move(body, move->TargetWaypoint, move->Duration)
                  .SetEase(Ease::Linear)
                  .SetLink(Owner())
                  .OnComplete([move, onCompleted = std::move(onCompleted)] {
                    // The moving state is cleared before the callback runs. A callback may start
                    // the next walk at once, and clearing afterwards would mark that new walk as
                    // finished.
                    move->SetMoving(false, true);
                    if (onCompleted) onCompleted();
                  });
}

void CustomerMoveView::Describe(TypeBuilder<CustomerMoveView>& type) {
  type.Base<Lumora::View<CustomerMove>>().Constructor<>().Field("_targetMove",
                                                                &CustomerMoveView::_targetMove);
}

// Animating.

void CustomerAnimationView::OnSetup() {
  Subscribe(Data()->OnStateChanged, &CustomerAnimationView::Data_OnStateChanged);
  Subscribe(Data()->OnPauseAnim, &CustomerAnimationView::Data_OnPauseAnim);
  Subscribe(Data()->OnResumeAnim, &CustomerAnimationView::Data_OnResumeAnim);
  Subscribe(Data()->OnResumeReverseAnim, &CustomerAnimationView::Data_OnResumeReverseAnim);
  // This signal belongs to the customer's Visual part, not to the animation data: it is how a
  // newly made model reaches this view.
  Subscribe(Data()->Customer().Visual->OnChangeVisual, &CustomerAnimationView::Data_OnChangeVisual);
}

// A state without an animation changes nothing: the current clip and the animator's speed stay as
// they are.
void CustomerAnimationView::Data_OnStateChanged(AnimationState state, float speed) {
  Lumora::CharacterAnimation* animation = _animations.Get(state);
  if (!animation) return;
  animation->Play();
  // The value works as a stretch of time, not a rate: 2 plays at half speed, 0.5 at double. It
  // must not be zero. It applies to the whole animator and stays until the next state change.
  if (_animator) _animator->speed = 1 / speed;
}

void CustomerAnimationView::Data_OnPauseAnim(AnimationState state) {
  if (auto* animation = _animations.Get(state)) animation->Pause();
}

void CustomerAnimationView::Data_OnResumeAnim(AnimationState state) {
  if (auto* animation = _animations.Get(state)) animation->Resume();
}

void CustomerAnimationView::Data_OnResumeReverseAnim(AnimationState state, bool reverse) {
  if (auto* animation = _animations.Get(state)) animation->Reverse(reverse);
}

void CustomerAnimationView::Data_OnChangeVisual(Lumora::CharacterVisualConfig* visual) {
  _animator = visual ? visual->Animator() : nullptr;
  // The animations still refer to the previous model's animator, so each one is bound again. A
  // null visual binds them to null.
  for (auto& [state, animation] : _animations.entries)
    if (animation) animation->Initialize(_animator.Get());
}

// OnSetup does not subscribe this one; it is registered by name in Describe. Without an animator
// the controller is dropped, not kept for a later model.
void CustomerAnimationView::Data_OnChangeAnimator(AnimatorController* controller) {
  if (_animator) _animator->SetController(controller);
}

void CustomerAnimationView::Describe(TypeBuilder<CustomerAnimationView>& type) {
  type.Base<Lumora::View<CustomerAnimation>>()
      .Constructor<>()
      .Field("_animations", &CustomerAnimationView::_animations)
      .Field("_animator", &CustomerAnimationView::_animator)
      .Method("Data_OnChangeAnimator", &CustomerAnimationView::Data_OnChangeAnimator);
}

// Emotions.

void CustomerEmotionView::OnSetup() {
  Subscribe(Data()->OnEmotionChange, &CustomerEmotionView::Data_OnEmotionChange);
}

// Particles come first and decide about the sound: an emotion beyond the list, or one with an
// empty slot, is silent as well.
void CustomerEmotionView::Data_OnEmotionChange(CustomerEmotionType emotion) {
  const int position = static_cast<int>(emotion);
  if (position >= _emotions.Count()) return;
  const Ref<ParticleSystem>& effect = _emotions[emotion];
  if (!effect) return;
  effect->Play();
  struct Sound {
    const char* format;
    int variants;  // 0: the name has no number
    float delay;
  };
  Sound sound{nullptr, 0, 0};
  switch (emotion) {
    case CustomerEmotionType::Happy:
      sound = {"sfx-status-happy-{0}", 5, 0.4f};
      break;
    case CustomerEmotionType::Like:
      sound = {"sfx-status-like-{0}", 5, 0.4f};
      break;
    case CustomerEmotionType::Dislike:
      sound = {"sfx-status-dislike-{0}", 5, 0.4f};
      break;
    case CustomerEmotionType::Puke:
      sound = {"sfx-status-puke-{0}", 3, 0.4f};
      break;
    case CustomerEmotionType::Angry:
      // This name already carries its number, so variants is 0 and the text is used unformatted.
      sound = {"sfx-status-angry-0", 0, 0.6f};
      break;
    // Other emotions show their particles without a sound.
    default:
      return;
  }
  // Range leaves out its upper bound: 5 variants give the suffixes 0 to 4, and puke's 3 give 0 to
  // 2.
  const std::string name = sound.variants > 0
                               ? Format(sound.format, Random::Range(0, sound.variants))
                               : std::string(sound.format);
  GameSound::PlaySFX(name, 0.35f, sound.delay, 0);
}

void CustomerEmotionView::Describe(TypeBuilder<CustomerEmotionView>& type) {
  type.Base<Lumora::View<CustomerEmotion>>().Constructor<>().Field("_emotions",
                                                                   &CustomerEmotionView::_emotions);
}

// Leaving.

void CustomerLeftView::OnSetup() {
  Subscribe(Data()->OnCustomerLeft, &CustomerLeftView::Data_OnCustomerLeft);
}

// The view may be destroyed before the delay is over, so the action captures a Ref, which then
// tests false, instead of a bare this.
void CustomerLeftView::Data_OnCustomerLeft(float delay) {
  Lumora::ComponentExtension::DelayAction(
      *this,
      [self = Ref<CustomerLeftView>(this)] {
        if (self) self->CustomerLeft();
      },
      delay);
}

void CustomerLeftView::CustomerLeft() {
  // A local shared pointer keeps the data alive while Teardown takes the customer's views apart,
  // this one included.
  std::shared_ptr<Mirou::CustomerLeft> left = Data();
  if (!left) return;
  CustomerViewRef root = left->Customer().View;
  if (!root) return;
  Lumora::FactoryObject::Despawn(_customerPool, root->GetTransform());
  root->Teardown();
}

void CustomerLeftView::Describe(TypeBuilder<CustomerLeftView>& type) {
  type.Base<Lumora::View<Mirou::CustomerLeft>>().Constructor<>().Method(
      "CustomerLeft", &CustomerLeftView::CustomerLeft);
}

// The plain model.

void CustomerVisualView::OnSetup() {
  // With no plain model nothing is announced, which leaves room for another view, such as the
  // courier's, to supply the model.
  Template* model = Data()->Template();
  if (!model || !_container) return;
  SceneObject& instance = Instantiate(*model, _container.Get());
  // The instance may lack a CharacterVisualConfig; the null passed on then clears the animator in
  // CustomerAnimationView.
  Data()->InvokeChangeVisual(instance.GetComponent<Lumora::CharacterVisualConfig>());
}

void CustomerVisualView::OnTeardown() {
  // The container goes back to the pool with the view. A model left inside would stand within the
  // next customer's.
  if (_container) Lumora::SceneObjectExtension::DestroyAllChildren(_container->Owner());
  View::OnTeardown();
}

void CustomerVisualView::Describe(TypeBuilder<CustomerVisualView>& type) {
  type.Base<Lumora::View<CustomerVisual>>().Constructor<>().Field("_container",
                                                                  &CustomerVisualView::_container);
}

// The booster balloon.

void CustomerBoosterView::HideAll() {
  for (const auto& balloon : _balloons)
    if (balloon) balloon->Owner().SetActive(false);
}

void CustomerBoosterView::OnSetup() {
  // Starts with no balloon showing, whatever the template or an earlier customer left active.
  HideAll();
  if (!Data()->BoosterController().IsActive || _balloons.empty()) return;
  _current = _balloons[Random::Range(0, static_cast<int>(_balloons.size()))];
  if (!_current) return;
  _current->Owner().SetActive(true);
  // With no colours listed the balloon keeps its material's own.
  if (!_colors.empty()) {
    const Color color = _colors[Random::Range(0, static_cast<int>(_colors.size()))];
    if (Material* material = _current->material()) material->SetMainColor(color);
  }
}

void CustomerBoosterView::OnTeardown() {
  HideAll();
  _current = nullptr;
  View::OnTeardown();
}

void CustomerBoosterView::Describe(TypeBuilder<CustomerBoosterView>& type) {
  type.Base<Lumora::View<CustomerBooster>>()
      .Constructor<>()
      .Field("_balloons", &CustomerBoosterView::_balloons)
      .Field("_current", &CustomerBoosterView::_current)
      .Field("_colors", &CustomerBoosterView::_colors);
}

// Only the template name depends on the type; the pool is the same for all. A type without a case
// gets the ordinary customer template.
CustomerView* CustomerFactory::GetCustomerView(CustomerType type, Transform* parent) {
  const char* name = Lumora::TagName::CustomerTemplate;
  switch (type) {
    case CustomerType::Vip:
      name = Lumora::TagName::CustomerTemplate_VIP;
      break;
    case CustomerType::Shipper:
      name = Lumora::TagName::CustomerTemplate_Shipper;
      break;
    case CustomerType::Celebs:
      name = Lumora::TagName::CustomerTemplate_Celebs;
      break;
    default:
      break;
  }
  return Lumora::FactoryObject::Spawn<CustomerView>(Lumora::TagName::CustomerPool, name, parent);
}

}  // namespace Mirou
