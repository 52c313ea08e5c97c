#pragma once
// One customer of the business day: a bundle of ten small parts, each holding one aspect of the
// customer (walking, order, model, emotion, animation, leaving, VIP or celebrity, toppings,
// delivery, booster) as fields and events. Views listen to the parts and act; controllers and
// other views change the fields and raise the events through the parts' Invoke operations.

#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/character_animation.h"
#include "framework/core/views/typed_view.h"
#include "game/data/game_enums.h"
#include "game/data/level_utils.h"

namespace Engine {
class Template;
}
namespace Lumora {
class CharacterVisualConfig;
}

namespace Mirou {

class Customer;
class CustomerController;
class CustomerManagerSO;
class ToppingManagerCSO;
class CelebsCSO;
class BoosterController;

// The scene side of a customer. The day's rules keep it only as a view of a Customer; the
// customer views know it as their own root view.
using CustomerViewRef = Engine::Ref<Lumora::View<Customer>>;

enum class CustomerType { Normal = 0, Vip = 1, Shipper = 2, Celebs = 3 };

// What every part keeps: the customer it belongs to.
class CustomerPart {
 public:
  explicit CustomerPart(Mirou::Customer& customer) : _customer(&customer) {}
  Mirou::Customer& Customer() const { return *_customer; }

 protected:
  Mirou::Customer* _customer;
};

class CustomerMove : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  Engine::Vector3 TargetWaypoint;
  bool IsMoving = false;
  bool IsPlayAnimation = false;  // walk with the walking animation
  float Duration = 0;            // seconds of game time
  // The argument runs on arrival; it may be empty.
  Engine::Event<std::function<void()>> OnStartMoving;

  void InvokeStartMoving(Engine::Vector3 target, float duration, bool playAnimation,
                         std::function<void()> onCompleted);
  void SetMoving(bool moving, bool playAnimation) {
    IsMoving = moving;
    IsPlayAnimation = playAnimation;
  }

  static void Describe(Engine::TypeBuilder<CustomerMove>& type);
};

class CustomerOrder : public CustomerPart {
 public:
  // Takes the controller's patience, which already divides by the game speed.
  explicit CustomerOrder(Mirou::Customer& customer);

  float WaitTime = 0;     // seconds of patience left
  int OrderQuantity = 0;  // cups still owed
  int OrderReward = 0;    // a delivery's coins
  Engine::Event<> OnStartOrdering;
  Engine::Event<> OnFinishOrdering;
  Engine::Event<> OnCancelOrdering;
  Engine::Event<float> OnWaitingOrdering;

  // A courier's patience never runs: for one this does nothing at all.
  void InvokeWaitingOrdering(float time);
  void InvokeOnStartOrdering() { OnStartOrdering.Invoke(); }
  void InvokeFinishOrdering() { OnFinishOrdering.Invoke(); }
  void InvokeCancelOrdering() { OnCancelOrdering.Invoke(); }
  void ReduceOrderQuantity() { --OrderQuantity; }
  void SetOrderQuantity(int quantity) { OrderQuantity = quantity; }
  void SetOrderReward(int reward) { OrderReward = reward; }
  // The recipe's taste, a little noise below a perfect score, and the toppings' like.
  CustomerFeedback GetFeedback() const;
  CustomerEmotionType GetEmotion(int stat) const;

  static void Describe(Engine::TypeBuilder<CustomerOrder>& type);
};

class CustomerVisual : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  Engine::Ref<Lumora::CharacterVisualConfig> CurrentVisualConfig;
  Engine::Event<Lumora::CharacterVisualConfig*> OnChangeVisual;

  CustomerManagerSO* CustomerManager() const;
  // A model drawn anew on every read.
  Engine::Template* Template() const;
  void InvokeChangeVisual(Lumora::CharacterVisualConfig* visual);

  static void Describe(Engine::TypeBuilder<CustomerVisual>& type);
};

class CustomerEmotion : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  Engine::Event<CustomerEmotionType> OnEmotionChange;
  void InvokeOnEmotionChange(CustomerEmotionType emotion) { OnEmotionChange.Invoke(emotion); }

  static void Describe(Engine::TypeBuilder<CustomerEmotion>& type);
};

class CustomerAnimation : public CustomerPart {
 public:
  using AnimationState = Lumora::AnimationState;
  using CustomerPart::CustomerPart;

  AnimationState State = AnimationState::WaitingIdle;
  Engine::Event<AnimationState> OnPauseAnim;
  Engine::Event<AnimationState> OnResumeAnim;
  Engine::Event<AnimationState, float> OnStateChanged;
  Engine::Event<AnimationState, bool> OnResumeReverseAnim;

  // Nothing happens for the state already shown.
  void ChangeAnimationState(AnimationState state, float speed);
  void InvokePauseAnimation(AnimationState state) { OnPauseAnim.Invoke(state); }
  void InvokeResumeAnimation(AnimationState state) { OnResumeAnim.Invoke(state); }
  void InvokeReverseAnimation(AnimationState state, bool reverse) {
    OnResumeReverseAnim.Invoke(state, reverse);
  }

  static void Describe(Engine::TypeBuilder<CustomerAnimation>& type);
};

class CustomerLeft : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  // Seconds of game time until the customer leaves the map.
  Engine::Event<float> OnCustomerLeft;
  void InvokeOnCustomerLeft(float delay) { OnCustomerLeft.Invoke(delay); }

  static void Describe(Engine::TypeBuilder<CustomerLeft>& type);
};

class CustomerVip : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  Engine::Ref<Engine::Template> CelebsTemplate;
  Engine::Ref<Mirou::CelebsCSO> CelebsCSO;

  CustomerManagerSO* CustomerManager() const;
  Engine::Template* VipTemplate() const;
  void SetCelebsCSO(Mirou::CelebsCSO* celebrity);

  static void Describe(Engine::TypeBuilder<CustomerVip>& type);
};

class CustomerShipper : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  CustomerManagerSO* CustomerManager() const;
  Engine::Template* ShipperTemplate() const;

  static void Describe(Engine::TypeBuilder<CustomerShipper>& type);
};

class CustomerTopping : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  int LikeStat = 0;  // set once, when the order is finished

  ToppingManagerCSO* ToppingManager() const;
  void SetLike(int like) { LikeStat = like; }

  static void Describe(Engine::TypeBuilder<CustomerTopping>& type);
};

class CustomerBooster : public CustomerPart {
 public:
  using CustomerPart::CustomerPart;

  Mirou::BoosterController& BoosterController() const;

  static void Describe(Engine::TypeBuilder<CustomerBooster>& type);
};

class Customer {
 public:
  explicit Customer(CustomerController& controller);
  Customer(const Customer&) = delete;
  Customer& operator=(const Customer&) = delete;

  // Fixed once the view is chosen; the spawned-customer handlers may change it before.
  CustomerType Type = CustomerType::Normal;
  CustomerController* Controller;
  std::shared_ptr<CustomerMove> Move;
  std::shared_ptr<CustomerOrder> Order;
  std::shared_ptr<CustomerVisual> Visual;
  std::shared_ptr<CustomerEmotion> Emotion;
  std::shared_ptr<CustomerAnimation> Animation;
  std::shared_ptr<CustomerLeft> Left;
  std::shared_ptr<CustomerVip> Vip;
  std::shared_ptr<CustomerShipper> Shipper;
  std::shared_ptr<CustomerTopping> Topping;
  std::shared_ptr<CustomerBooster> Booster;
  CustomerViewRef View;

  void SetType(CustomerType type) { Type = type; }
  void SetView(Lumora::View<Mirou::Customer>* view) { View = view; }

  static void Describe(Engine::TypeBuilder<Customer>& type);
};

}  // namespace Mirou
