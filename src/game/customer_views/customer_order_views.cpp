/*
 * Carries a customer from waiting to being served or giving up by answering the events of its
 * order. While the day lasts, a tick takes patience from customers standing in the shop queue and
 * cancels the order of whoever runs out. Either end of an order records feedback, picks a spot on
 * the current map and starts a walk, whose arrival callback plays the closing animation and lets
 * the customer leave. The topping view listens to the same finish event to add up and show the
 * pay.
 */
#include "game/customer_views/customer_order_views.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "game/customer_views/customer_view.h"
#include "game/data/game_sound.h"
#include "game/data/level_utils.h"
#include "game/data/upgrades.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"
#include "game/day/ui_controller.h"

using namespace Engine;

namespace Mirou {

namespace {

// Follows the customer and its controller without null tests, so call it only for a part whose
// customer has its controller.
LevelController& LevelOf(const CustomerPart& part) {
  return part.Customer().Controller->LevelController();
}

// Drink and wait spots come from the current map's template; the live instance shares them.
MapConfig* MapOf(const CustomerPart& part) {
  return LevelOf(part).MapController->MapConfigView.Get();
}

}  // namespace

// The patience tick.

void CustomerControllerView_AngryCustomer::OnSetup() {
  Subscribe(Data()->LevelController().OnStartLevel,
            &CustomerControllerView_AngryCustomer::Data_OnStartLevel);
  Subscribe(Data()->LevelController().OnEndLevel,
            &CustomerControllerView_AngryCustomer::Data_OnEndLevel);
}

void CustomerControllerView_AngryCustomer::Data_OnStartLevel() {
  // Each day needs a new source, because the one cancelled at the end of the last day stays
  // cancelled and would cut the waits short.
  checkingToken = CancellationSource();
  CheckingCustomersTask(checkingToken.Token()).Forget(this);
}

void CustomerControllerView_AngryCustomer::Data_OnEndLevel(EndLevelType) { checkingToken.Cancel(); }

Task<> CustomerControllerView_AngryCustomer::CheckingCustomersTask(CancellationToken token) {
  // Held by the coroutine itself, so the controller stays alive across the waits.
  std::shared_ptr<CustomerController> controller = Data();
  while (!controller->LevelController().EndOfTheDay) {
    // Try takes in the cancellation, so the token only shortens the wait; the loop ends through
    // EndOfTheDay.
    co_await Try(Delay(1.0f, token));
    // A copy, so that leavers and the re-sorting they cause do not disturb the walk.
    const CustomerQueue queue = controller->ShopQueue ? *controller->ShopQueue : CustomerQueue{};
    for (const CustomerViewRef& view : queue) {
      if (!view || !view->Data()) continue;
      std::shared_ptr<Customer> customer = view->Data();
      // Whoever is still walking to a slot loses no patience in this tick.
      if (customer->Move->IsMoving) continue;
      // The 1 matches the one-second delay above; change both together to keep patience in real
      // seconds.
      customer->Order->InvokeWaitingOrdering(1);
      if (customer->Order->WaitTime > 0) continue;
      // The customer leaves the real queue first, so that the re-sorting set off by the next call
      // closes the gap and does not send the leaver back to a slot. Cancelling comes last, as it
      // starts the walk away. ShopQueue is set here, since without it the copy would have been
      // empty.
      std::erase(*controller->ShopQueue, view);
      controller->InvokeCustomerLeftQueue();
      customer->Order->InvokeCancelOrdering();
    }
  }
}

void CustomerControllerView_AngryCustomer::Describe(
    TypeBuilder<CustomerControllerView_AngryCustomer>& type) {
  type.Base<Lumora::View<CustomerController>>().Constructor<>();
}

// The order.

void CustomerOrderView::OnSetup() {
  Subscribe(Data()->OnStartOrdering, &CustomerOrderView::Data_OnStartOrdering);
  Subscribe(Data()->OnFinishOrdering, &CustomerOrderView::Data_OnFinishOrdering);
  Subscribe(Data()->OnCancelOrdering, &CustomerOrderView::Data_OnCancelOrdering);
  Subscribe(Data()->OnWaitingOrdering, &CustomerOrderView::Data_OnWaitingOrdering);
  // ServeFront takes one off for each serving and finishes the order at 0, so a quantity of 1 is
  // done after one serving.
  Data()->SetOrderQuantity(1);
}

void CustomerOrderView::Data_OnStartOrdering() {
  Data()->Customer().Animation->ChangeAnimationState(Lumora::AnimationState::WaitingIdle, 1);
}

void CustomerOrderView::WalkTo(Vector3 spot, float speed, std::function<void()> onArrival) {
  // Movement takes a duration, so the speed is turned into one: 6 units at speed 2 take 3 seconds.
  // The speed must not be 0.
  const float distance = Vector3::Distance(GetTransform().position(), spot);
  Data()->Customer().Move->InvokeStartMoving(spot, distance / speed, true, std::move(onArrival));
}

void CustomerOrderView::Data_OnFinishOrdering() {
  if (_payEffect) _payEffect->Play();
  std::shared_ptr<CustomerOrder> order = Data();
  const CustomerFeedback feedback = order->GetFeedback();
  LevelOf(*order).ReportController->AddFeedback(feedback);
  MapConfig* map = MapOf(*order);
  // Without a live map the customer's own position is the target, so the distance is 0 and the
  // arrival steps still go through the same walk.
  const Vector3 spot = map ? map->GetRandomDrinkSpot() : GetTransform().position();
  // The callback runs only at the end of the walk. It captures this shared pointer to keep the
  // customer alive until then, which the reference from Customer() would not do.
  std::shared_ptr<Customer> customer = order->Customer().View->Data();
  WalkTo(spot, LevelUtils::LevelSpeed(), [customer, stat = feedback.DeliciousStat] {
    customer->Animation->ChangeAnimationState(Lumora::AnimationState::Drink, 1);
    GameSound::PlaySFX("sfx-customer-drink", 0.3f);
    customer->Left->InvokeOnCustomerLeft(4);
    // The emotion is worked out on arrival but shown two seconds later; Forget lets the callback
    // return at once.
    ShowEmotionTask(customer, customer->Order->GetEmotion(stat)).Forget();
  });
  Log::Info("Data_OnFinishOrdering/Star:" + std::to_string(feedback.DeliciousStat) +
            "\tStar: " + ToString(feedback.Star));
}

Task<> CustomerOrderView::ShowEmotionTask(std::shared_ptr<Customer> customer,
                                          CustomerEmotionType emotion) {
  co_await Delay(2.0f);
  customer->Emotion->InvokeOnEmotionChange(emotion);
}

void CustomerOrderView::Data_OnWaitingOrdering(float) {
  // The exact comparison makes the mood change at one tick instead of at each tick from 3 down. It
  // relies on WaitTime passing through whole numbers: 5, 4, 3 meets it, while 4.5, 3.5, 2.5 would
  // step past.
  if (Data()->WaitTime != 3.0f) return;
  Data()->Customer().Animation->ChangeAnimationState(Lumora::AnimationState::WaitingUncomfortable,
                                                     1);
  Data()->Customer().Emotion->InvokeOnEmotionChange(CustomerEmotionType::Mad);
}

void CustomerOrderView::Data_OnCancelOrdering() {
  std::shared_ptr<CustomerOrder> order = Data();
  // Giving up records a fixed one-star rating and does not ask GetFeedback.
  CustomerFeedback angry;
  angry.Star = 1;
  angry.DeliciousStat = 0;
  LevelOf(*order).ReportController->AddFeedback(angry);
  MapConfig* map = MapOf(*order);
  const Vector3 spot = map ? map->GetRandomWaitSpot() : GetTransform().position();
  std::shared_ptr<Customer> customer = order->Customer().View->Data();
  // Walks off 1.2 times as fast as a served customer: at level speed 2, 6 units take 6 / 2.4 = 2.5
  // seconds instead of 3.
  WalkTo(spot, 1.2f * LevelUtils::LevelSpeed(), [customer] {
    customer->Animation->ChangeAnimationState(Lumora::AnimationState::WaitingAngry, 1);
    customer->Emotion->InvokeOnEmotionChange(CustomerEmotionType::Angry);
    customer->Left->InvokeOnCustomerLeft(4);
  });
}

void CustomerOrderView::Describe(TypeBuilder<CustomerOrderView>& type) {
  type.Base<Lumora::View<CustomerOrder>>().Constructor<>().Field("_payEffect",
                                                                 &CustomerOrderView::_payEffect);
}

// The toppings and the pay shown.

void CustomerToppingView::OnSetup() {
  // Cleared at set-up because the finish handler adds to _totalPay; a view set up again would
  // otherwise start from the last customer's sum.
  _totalPay = 0;
  _likeStat = 0;
  Subscribe(Data()->Customer().Order->OnFinishOrdering,
            &CustomerToppingView::Data_OnFinishOrdering);
}

void CustomerToppingView::Data_OnFinishOrdering() {
  std::shared_ptr<CustomerTopping> topping = Data();
  LevelController& level = LevelOf(*topping);
  ToppingManagerCSO* toppings = topping->ToppingManager();
  // A cup at 20 with toppings worth 5 adds 25. Without a topping manager only the cup counts, and
  // the like value is 0.
  _totalPay += level.ProductController->BusinessController->PricePerCup +
               (toppings ? toppings->GetToppingPay() : 0);
  const int like = toppings ? toppings->GetTotalLike() : 0;
  _likeStat = like;
  topping->SetLike(like);
  // The map's text needs a live map; the currency display is told of the sum either way.
  if (MapConfig* map = level.MapController->MapConfigView.Get()) map->SetProfitText(_totalPay);
  level.UIController->InvokeSetCurrencyVisual(_totalPay);
}

void CustomerToppingView::Describe(TypeBuilder<CustomerToppingView>& type) {
  type.Base<Lumora::View<CustomerTopping>>()
      .Constructor<>()
      .Field("_totalPay", &CustomerToppingView::_totalPay)
      .Field("_likeStat", &CustomerToppingView::_likeStat);
}

}  // namespace Mirou
