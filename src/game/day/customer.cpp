/*
 * Builds a customer from its parts and carries out the actions that change a part's state and tell
 * its listeners. Each part points back to its customer, and through the customer's controller it
 * reaches the level's recipe, status table and booster state; models and toppings come from the
 * universe data instead. State is written before the matching event is raised, so listeners can
 * read the new values from the part. Feedback joins the recipe's taste with the topping like,
 * which therefore has to be set beforehand.
 */
#include "game/day/customer.h"

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/template.h"
#include "framework/core/views/character_visuals.h"
#include "game/data/celebs.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"

using namespace Engine;

namespace Mirou {

namespace {

// Each link of this chain is dereferenced without a test, so the level and its configuration must
// be in place before feedback or an emotion is asked for.
CustomerStatusSO& StatusTable(const Customer& customer) {
  return *customer.Controller->LevelController().LevelManager()->Configs->CustomerStatus;
}

}  // namespace

void CustomerMove::InvokeStartMoving(Vector3 target, float duration, bool playAnimation,
                                     std::function<void()> onCompleted) {
  // Target and duration are not passed with the event, so they must be stored before it is raised;
  // listeners read them from this part. The completion callback is only handed on, never run here,
  // and IsMoving stays true until SetMoving changes it.
  IsPlayAnimation = playAnimation;
  Duration = duration;
  IsMoving = true;
  TargetWaypoint = target;
  OnStartMoving.Invoke(std::move(onCompleted));
}

// Reads the patience through the customer's controller, so that pointer must already be set when
// the order is built. Later changes to the controller's value do not reach this copy.
CustomerOrder::CustomerOrder(Mirou::Customer& customer)
    : CustomerPart(customer), WaitTime(customer.Controller->WaitTime()) {}

void CustomerOrder::InvokeWaitingOrdering(float time) {
  if (Customer().Type == CustomerType::Shipper) return;
  // The time left is not held at zero: with 0.25 seconds left, a step of 0.5 sends -0.25 to the
  // listeners, which have to treat zero and below as run out.
  WaitTime -= time;
  OnWaitingOrdering.Invoke(WaitTime);
}

// Below a taste of 60 each call draws new noise, so two calls for one customer can differ; a
// caller that needs the score again should keep the returned feedback. At 60 or above the result
// is fixed: a taste of 70 with a like of 5 gives 75. The star is looked up from the final sum, not
// from the taste alone. A like that has not been set yet counts as 0.
CustomerFeedback CustomerOrder::GetFeedback() const {
  const int taste = Customer().Controller->LevelController().ProductController->DeliciousStat();
  const int noise = taste >= 60 ? 0 : Random::Range(-2, 3);
  CustomerFeedback feedback;
  feedback.DeliciousStat = taste + noise + Customer().Topping->LikeStat;
  feedback.Star = StatusTable(Customer()).GetStar(feedback.DeliciousStat);
  return feedback;
}

// Takes the score from the caller instead of working it out, so the emotion can match a feedback
// already drawn.
CustomerEmotionType CustomerOrder::GetEmotion(int stat) const {
  return StatusTable(Customer()).GetEmotion(stat);
}

CustomerManagerSO* CustomerVisual::CustomerManager() const {
  return UniverseController::Data().CustomerManager();
}

Template* CustomerVisual::Template() const {
  return CustomerManager()->GetRandomCharacterVisualConfig();
}

// The stored model is replaced first, so a listener that reads it agrees with the event's
// argument. There is no test for the same model, so setting it again raises the event again.
void CustomerVisual::InvokeChangeVisual(Lumora::CharacterVisualConfig* visual) {
  CurrentVisualConfig = visual;
  OnChangeVisual.Invoke(visual);
}

void CustomerAnimation::ChangeAnimationState(AnimationState state, float speed) {
  // A call with the current state is dropped whole, even if its speed differs. Because State
  // changes before the event, a listener that asks for the same state again returns here instead
  // of looping.
  if (state == State) return;
  State = state;
  OnStateChanged.Invoke(state, speed);
}

CustomerManagerSO* CustomerVip::CustomerManager() const {
  return UniverseController::Data().CustomerManager();
}

// Unlike the ordinary model, which is drawn at random, this is the one template set in the
// customer configuration.
Template* CustomerVip::VipTemplate() const {
  return CustomerManager()->VIPCharacterVisualConfig.Get();
}

void CustomerVip::SetCelebsCSO(Mirou::CelebsCSO* celebrity) {
  CelebsCSO = celebrity;
  // The template follows the celebrity, so the two stay in step; passing null clears both.
  CelebsTemplate = celebrity ? celebrity->Template : nullptr;
}

CustomerManagerSO* CustomerShipper::CustomerManager() const {
  return UniverseController::Data().CustomerManager();
}

Template* CustomerShipper::ShipperTemplate() const {
  return CustomerManager()->ShipperCharacterVisualConfig.Get();
}

ToppingManagerCSO* CustomerTopping::ToppingManager() const {
  return UniverseController::Data().ToppingManager();
}

// Returns the level's own controller rather than a copy, so a customer sees the modifiers as they
// stand at the moment of reading.
BoosterController& CustomerBooster::BoosterController() const {
  return *Customer().Controller->LevelController().BoosterController;
}

// Controller is set in the initializer list because CustomerOrder reads it while being built. The
// parts are made one after another, so a part's constructor must not use a sibling created further
// down. Each part keeps a plain pointer to this object, which must therefore stay in place and
// outlive any use of that pointer, even where a part is shared elsewhere.
Customer::Customer(CustomerController& controller) : Controller(&controller) {
  Move = std::make_shared<CustomerMove>(*this);
  Order = std::make_shared<CustomerOrder>(*this);
  Visual = std::make_shared<CustomerVisual>(*this);
  Emotion = std::make_shared<CustomerEmotion>(*this);
  Animation = std::make_shared<CustomerAnimation>(*this);
  Left = std::make_shared<CustomerLeft>(*this);
  Vip = std::make_shared<CustomerVip>(*this);
  Shipper = std::make_shared<CustomerShipper>(*this);
  Topping = std::make_shared<CustomerTopping>(*this);
  Booster = std::make_shared<CustomerBooster>(*this);
}

void CustomerMove::Describe(TypeBuilder<CustomerMove>& type) {
  type.Field("TargetWaypoint", &CustomerMove::TargetWaypoint)
      .Field("IsMoving", &CustomerMove::IsMoving)
      .Field("IsPlayAnimation", &CustomerMove::IsPlayAnimation)
      .Field("Duration", &CustomerMove::Duration)
      .Event("OnStartMoving", &CustomerMove::OnStartMoving)
      .Method("SetMoving", &CustomerMove::SetMoving);
}

void CustomerOrder::Describe(TypeBuilder<CustomerOrder>& type) {
  type.Field("WaitTime", &CustomerOrder::WaitTime)
      .Field("OrderQuantity", &CustomerOrder::OrderQuantity)
      .Field("OrderReward", &CustomerOrder::OrderReward)
      .Event("OnStartOrdering", &CustomerOrder::OnStartOrdering)
      .Event("OnFinishOrdering", &CustomerOrder::OnFinishOrdering)
      .Event("OnCancelOrdering", &CustomerOrder::OnCancelOrdering)
      .Event("OnWaitingOrdering", &CustomerOrder::OnWaitingOrdering)
      .Method("InvokeWaitingOrdering", &CustomerOrder::InvokeWaitingOrdering)
      .Method("ReduceOrderQuantity", &CustomerOrder::ReduceOrderQuantity)
      .Method("SetOrderQuantity", &CustomerOrder::SetOrderQuantity)
      .Method("SetOrderReward", &CustomerOrder::SetOrderReward);
}

void CustomerVisual::Describe(TypeBuilder<CustomerVisual>& type) {
  type.Field("CurrentVisualConfig", &CustomerVisual::CurrentVisualConfig)
      .Event("OnChangeVisual", &CustomerVisual::OnChangeVisual);
}

void CustomerEmotion::Describe(TypeBuilder<CustomerEmotion>& type) {
  type.Event("OnEmotionChange", &CustomerEmotion::OnEmotionChange)
      .Method("InvokeOnEmotionChange", &CustomerEmotion::InvokeOnEmotionChange);
}

void CustomerAnimation::Describe(TypeBuilder<CustomerAnimation>& type) {
  type.Field("State", &CustomerAnimation::State)
      .Event("OnPauseAnim", &CustomerAnimation::OnPauseAnim)
      .Event("OnResumeAnim", &CustomerAnimation::OnResumeAnim)
      .Event("OnStateChanged", &CustomerAnimation::OnStateChanged)
      .Event("OnResumeReverseAnim", &CustomerAnimation::OnResumeReverseAnim)
      .Method("ChangeAnimationState", &CustomerAnimation::ChangeAnimationState);
}

void CustomerLeft::Describe(TypeBuilder<CustomerLeft>& type) {
  type.Event("OnCustomerLeft", &CustomerLeft::OnCustomerLeft)
      .Method("InvokeOnCustomerLeft", &CustomerLeft::InvokeOnCustomerLeft);
}

void CustomerVip::Describe(TypeBuilder<CustomerVip>& type) {
  type.Field("CelebsTemplate", &CustomerVip::CelebsTemplate)
      .Field("CelebsCSO", &CustomerVip::CelebsCSO);
}

void CustomerShipper::Describe(TypeBuilder<CustomerShipper>& type) {
  // Registered as a property because the template is looked up through a getter and the part
  // stores no field for it.
  type.Property("ShipperTemplate", &CustomerShipper::ShipperTemplate);
}

void CustomerTopping::Describe(TypeBuilder<CustomerTopping>& type) {
  type.Field("LikeStat", &CustomerTopping::LikeStat).Method("SetLike", &CustomerTopping::SetLike);
}

// The part has no state of its own, only a lookup, so nothing is registered.
void CustomerBooster::Describe(TypeBuilder<CustomerBooster>&) {}

// The parts are registered as fields, so reflection reaches their own members by way of the
// customer.
void Customer::Describe(TypeBuilder<Customer>& type) {
  type.Field("Type", &Customer::Type)
      .Field("Controller", &Customer::Controller)
      .Field("Move", &Customer::Move)
      .Field("Order", &Customer::Order)
      .Field("Visual", &Customer::Visual)
      .Field("Emotion", &Customer::Emotion)
      .Field("Animation", &Customer::Animation)
      .Field("Left", &Customer::Left)
      .Field("Vip", &Customer::Vip)
      .Field("Shipper", &Customer::Shipper)
      .Field("Topping", &Customer::Topping)
      .Field("Booster", &Customer::Booster)
      .Field("View", &Customer::View);
}

}  // namespace Mirou
