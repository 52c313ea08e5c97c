/*
 * Runs the two lines of customers: it creates customers through the day, gives each a slot, serves
 * the one in front and moves the others up. The shared base keeps the slot positions and the list
 * of waiting views, while each subclass says where its line starts and hands the list to the
 * controller. The shop view spawns, then either takes a customer into its own line or passes it to
 * the barista's view through an event. InitQueue must run before anyone joins, since joining reads
 * both the slots and the list.
 */
#include "game/customer_views/customer_queue_views.h"

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/pool.h"
#include "engine/scene/pools.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "engine/tween/transform_tweens.h"
#include "game/customer_views/customer_view.h"
#include "game/data/level_utils.h"
#include "game/day/booster_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day/ui_controller.h"

using namespace Engine;

namespace Mirou {

namespace {

// A factor on walking speed in the queues: 2 halves the time of a walk.
float SpeedModifier(const CustomerController& controller) {
  return static_cast<float>(controller.LevelController().BoosterController->SpeedModifier);
}

}  // namespace

// Shared by both queues.

void CustomerQueueViewBase::OnSetup() {
  // Both subclasses call this first in their own OnSetup; without it their line would not hear of
  // customers who leave it.
  Subscribe(Data()->OnCustomerLeftQueue, &CustomerQueueViewBase::Data_OnCustomerLeftQueue);
}

MapConfig* CustomerQueueViewBase::LiveMap() const {
  return Data()->LevelController().MapController->MapConfigView.Get();
}

void CustomerQueueViewBase::InitQueue() {
  _queuePosition.clear();
  // A new list replaces the old one instead of clearing it, so it has to be handed over again.
  // View and controller then share it, and a customer erased through one is gone for the other.
  _waitingQueue = std::make_shared<CustomerQueue>();
  HandToController(_waitingQueue);
  const Vector3 anchor = QueueAnchor();
  // Slots lie half a unit apart towards negative z: an anchor at z = 4 gives 4, 3.5 and 3. There
  // is one for each customer of the day, so even a line holding all of them has enough, as long as
  // the total does not grow after this.
  for (int i = 0; i < Data()->RuntimeTotalCustomers(); ++i)
    _queuePosition.push_back(anchor + Vector3(0, 0, -0.5f * static_cast<float>(i)));
}

// slotIndex must lie within the slots made by InitQueue.
void CustomerQueueViewBase::MoveToQueue(int slotIndex, Customer& customer, float duration,
                                        std::function<void()> onCompleted) {
  customer.Move->InvokeStartMoving(_queuePosition[slotIndex], duration, true,
                                   std::move(onCompleted));
}

void CustomerQueueViewBase::Join(Customer& customer) {
  Data()->InvokeCustomerJoinQueue();
  // The size before the push is the index of the newcomer's slot: with two waiting it is 2.
  const int slot = static_cast<int>(_waitingQueue->size());
  _waitingQueue->push_back(customer.View);
  const Vector3 from = customer.View->GetTransform().position();
  // Distance over speed, where the speed is 1.2 times the booster and level factors: 6 units with
  // both factors at 1 take 5 seconds. Neither factor may be 0.
  const float duration = Vector3::Distance(from, _queuePosition[slot]) / 1.2f /
                         SpeedModifier(*Data()) / LevelUtils::LevelSpeed();
  CustomerViewRef view = customer.View;
  std::shared_ptr<Customer> who = view->Data();
  // The callback's who keeps the customer alive until arrival, but the view may be gone by then
  // and is tested first. Ordering starts only once the slot is reached.
  MoveToQueue(slot, customer, duration, [who, view] {
    if (!view) return;
    Transform& body = view->GetTransform();
    // The walk can leave the body turned, so it is straightened on arrival; the link ends the
    // tween with the view's object.
    if (!(body.eulerAngles() == Vector3(0, 0, 0)))
      Tweens::Rotate(body, Vector3(0, 0, 0), 0.2f).SetLink(view->Owner());
    who->Order->InvokeOnStartOrdering();
  });
}

void CustomerQueueViewBase::ServeFront() {
  if (_waitingQueue->empty()) return;
  CustomerViewRef front = _waitingQueue->front();
  if (!front || !front->Data()) return;
  Customer& customer = *front->Data();
  customer.Order->ReduceOrderQuantity();
  // An order for 3 takes three calls: the first two stop here and the customer keeps its place.
  if (customer.Order->OrderQuantity > 0) return;
  customer.Order->InvokeFinishOrdering();
  // The served customer has to be out of the list before the sorting, or it would be sent back to
  // slot 0.
  _waitingQueue->erase(_waitingQueue->begin());
  SortingQueue();
}

// Gives each customer the slot that matches its present index, measured from where it stands now,
// so one still on its way in gets a new walk as well. The speed lacks the 1.2 used in Join: moving
// up half a unit takes 0.5 seconds with both factors at 1.
void CustomerQueueViewBase::SortingQueue() {
  const float speed = SpeedModifier(*Data()) * LevelUtils::LevelSpeed();
  for (std::size_t p = 0; p < _waitingQueue->size(); ++p) {
    CustomerViewRef view = (*_waitingQueue)[p];
    if (!view || !view->Data()) continue;
    const float d = Vector3::Distance(view->GetTransform().position(), _queuePosition[p]) / speed;
    // d is a duration, and 0 means the customer already stands on its slot. Skipping it avoids an
    // empty walk and a second start of its ordering.
    if (d == 0) continue;
    std::shared_ptr<Customer> who = view->Data();
    MoveToQueue(static_cast<int>(p), *who, d, [who] { who->Order->InvokeOnStartOrdering(); });
  }
}

// Only the mood changes; the list stays as it is, because Data_OnBackToHome uses it to send the
// same customers away.
void CustomerQueueViewBase::Data_OnEndLevel(EndLevelType) {
  for (const CustomerViewRef& view : *_waitingQueue)
    if (view && view->Data())
      view->Data()->Emotion->InvokeOnEmotionChange(CustomerEmotionType::Sad);
}

void CustomerQueueViewBase::Data_OnBackToHome() {
  for (const CustomerViewRef& view : *_waitingQueue)
    if (view && view->Data()) view->Data()->Left->InvokeOnCustomerLeft(0);
}

// Draws nothing until InitQueue has filled the slots.
void CustomerQueueViewBase::OnDrawGizmos() {
  DebugDraw::SetGizmoColor(Color::yellow);
  for (const Vector3& slot : _queuePosition) DebugDraw::GizmoWireSphere(slot, 0.25f);
}

void CustomerQueueViewBase::Describe(TypeBuilder<CustomerQueueViewBase>& type) {
  // Abstract because the anchor and the hand-over come from the subclasses.
  type.Base<Lumora::View<CustomerController>>()
      .Abstract()
      .Field("_queuePosition", &CustomerQueueViewBase::_queuePosition)
      .Field("_waitingQueue", &CustomerQueueViewBase::_waitingQueue)
      .Method("InitQueue", &CustomerQueueViewBase::InitQueue)
      .Method("SortingQueue", &CustomerQueueViewBase::SortingQueue);
}

// The shop queue and the spawner.

void CustomerControllerView::OnSetup() {
  CustomerQueueViewBase::OnSetup();
  LevelController& level = Data()->LevelController();
  Subscribe(level.OnStartLevel, &CustomerControllerView::Data_OnStartLevel);
  // Data_OnDayEnd calls the base's Data_OnEndLevel itself, so subscribing that one too would run
  // it twice.
  Subscribe(level.OnEndLevel, &CustomerControllerView::Data_OnDayEnd);
  Subscribe(level.ShopkeeperController->OnFinishOrder, &CustomerControllerView::Data_OnFinishOrder);
  Subscribe(level.UIController->OnBackToHome, &CustomerQueueViewBase::Data_OnBackToHome);
}

Vector3 CustomerControllerView::QueueAnchor() const {
  MapConfig* map = LiveMap();
  // Without a live map the line starts at the world's origin.
  return map ? map->QueuePosition() : Vector3{};
}

void CustomerControllerView::HandToController(std::shared_ptr<CustomerQueue> queue) {
  Data()->SetQueue(std::move(queue));
}

void CustomerControllerView::Data_OnStartLevel() {
  // Slots and list come before the spawning, whose first customer may join this line.
  InitQueue();
  // The day's crowd is built from its template now, before the first frame, so that a spawn
  // mid-day only takes an instance that waits. The plain customer is the most of any crowd; the
  // few of the other kinds are still made when they come.
  if (Engine::Pool* pool = Engine::Pools::TryGet(Lumora::TagName::CustomerPool))
    pool->Prewarm(Lumora::TagName::CustomerTemplate, Data()->RuntimeTotalCustomers());
  // A cancelled source stays cancelled, so each day's spawning gets its own.
  spawnToken = CancellationSource();
  SpawnCustomersTask(spawnToken.Token()).Forget(this);
}

void CustomerControllerView::Data_OnDayEnd(EndLevelType type) {
  // Spawning is stopped before the report takes the number of customers still in this line; the
  // moods change after that.
  spawnToken.Cancel();
  Data()->LevelController().ReportController->SetQueue(static_cast<int>(_waitingQueue->size()));
  Data_OnEndLevel(type);
}

// The barista's view answers this event by calling Join on its own line.
void CustomerControllerView::AddInQueueStaff(Customer& customer) {
  Data()->InvokeCustomerJoinQueueStaff(&customer);
}

Task<> CustomerControllerView::SpawnCustomersTask(CancellationToken token) {
  std::shared_ptr<CustomerController> controller = Data();
  // Puts the first spawn after the current round of OnStartLevel handlers.
  co_await Delay(0.1f);
  for (int i = 0;; ++i) {
    if (i >= controller->RuntimeTotalCustomers() || controller->LevelController().EndOfTheDay)
      break;
    // The crowd owns nothing: a customer lives as long as its view holds it.
    auto customer = std::make_shared<Customer>(*controller);
    controller->InvokeOnCustomerSpawned(i, customer.get());
    CustomerView* view = CustomerFactory::GetCustomerView(customer->Type, _customerContainer.Get());
    // Without a view nothing holds the customer, so it ends with this pass, though it still counts
    // towards the day's total.
    if (view) {
      MapConfig* map = LiveMap();
      if (map)
        view->GetTransform().SetPosition(customer->Type == CustomerType::Shipper
                                             ? map->ShipperPosition()
                                             : map->SpawnerPosition());
      // Position, View and Setup all come before the join: Join measures the walk from the view's
      // position, puts View in the list and takes the shared customer from the view's data.
      customer->View = view;
      view->Setup(customer);
      if (controller->ShouldGotoStaffQueue())
        AddInQueueStaff(*customer);
      else
        AddInQueue(*customer);
    }
    // A cancelled wait ends quietly at the next frame; the check above then stops the loop.
    co_await Try(Delay(controller->SpawnTime(), token));
  }
}

void CustomerControllerView::Describe(TypeBuilder<CustomerControllerView>& type) {
  type.Base<CustomerQueueViewBase>().Constructor<>().Field(
      "_customerContainer", &CustomerControllerView::_customerContainer);
}

// The barista's queue.

void CustomerControllerView_Barista::OnSetup() {
  CustomerQueueViewBase::OnSetup();
  LevelController& level = Data()->LevelController();
  Subscribe(level.OnStartLevel, &CustomerControllerView_Barista::Data_OnStartLevel);
  // The base's handler is enough here, as this view has no spawning to stop and files no report.
  Subscribe(level.OnEndLevel, &CustomerQueueViewBase::Data_OnEndLevel);
  Subscribe(level.ShopkeeperController->OnBaristaFinishOrder,
            &CustomerControllerView_Barista::Data_OnBaristaFinishOrder);
  Subscribe(level.UIController->OnBackToHome, &CustomerQueueViewBase::Data_OnBackToHome);
  Subscribe(Data()->OnCustomerJoinQueueStaff,
            &CustomerControllerView_Barista::Data_OnCustomerJoinQueueStaff);
}

Vector3 CustomerControllerView_Barista::QueueAnchor() const {
  MapConfig* map = LiveMap();
  return map ? map->Queue2Position() : Vector3{};
}

void CustomerControllerView_Barista::HandToController(std::shared_ptr<CustomerQueue> queue) {
  Data()->SetQueueStaff(std::move(queue));
}

void CustomerControllerView_Barista::Data_OnCustomerJoinQueueStaff(Customer* customer) {
  // The raw pointer is needed only during this call; Join takes shared ownership through the
  // customer's view.
  if (customer) Join(*customer);
}

void CustomerControllerView_Barista::Describe(TypeBuilder<CustomerControllerView_Barista>& type) {
  type.Base<CustomerQueueViewBase>().Constructor<>();
}

}  // namespace Mirou
