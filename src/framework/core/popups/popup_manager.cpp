#include "framework/core/popups/popup_manager.h"

#include <algorithm>

#include "engine/base/log_format.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"

namespace Lumora::PopupManager {

using namespace Engine;

void PopupManager::OnCreate() {
  SingletonMono<PopupManager>::OnCreate();
  _popupQueue = std::make_unique<PopupQueue>();
}

void PopupManager::Register(std::type_index key, Popup& made) {
  made.GetTransform().SetLocalScale(Vector3::one);
  made.Owner().SetActive(false);
  _popupInstance[key] = &made;
}

void PopupManager::ShowNow(Popup& popup, std::any data) {
  popup.InitPopup(std::move(data));
  popup.ShowPopup();
  PauseQueue();
  popup.OnHideCompleteAction.Remove(this, &PopupManager::ContinueQueue);
  popup.OnHideCompleteAction.Add(this, &PopupManager::ContinueQueue);
  if (std::find(_resumers.begin(), _resumers.end(), popup.Id()) == _resumers.end())
    _resumers.push_back(popup.Id());
}

void PopupManager::AddToQueue(Popup& popup, std::any data, const int* priority) {
  if (!_popupQueue) _popupQueue = std::make_unique<PopupQueue>();
  auto entry = std::make_shared<PopupQueueConfig>();
  entry->Popup = &popup;
  entry->Data = std::move(data);
  if (priority)
    _popupQueue->Enqueue(entry, *priority);
  else
    _popupQueue->Enqueue(entry);
  if (!currentPopupQueueConfig) ShowNextQueued();
}

void PopupManager::ContinueQueue() {
  _canShowQueue = true;
  if (!currentPopupQueueConfig) ShowNextQueued();
}

void PopupManager::ShowNextQueued() {
  if (!_canShowQueue) return;
  if (!_popupQueue || _popupQueue->Count() == 0) {
    currentPopupQueueConfig = nullptr;
    return;
  }
  Log::InfoFormat("Popup Queue Count: {0}", _popupQueue->Count());
  currentPopupQueueConfig = _popupQueue->Dequeue();
  Popup* popup = currentPopupQueueConfig->Popup.Get();
  if (!popup) {
    // Its instance was destroyed while it waited: it can never hide, so it must not hold the
    // entries behind it.
    currentPopupQueueConfig = nullptr;
    ShowNextQueued();
    return;
  }
  popup->InitPopup(currentPopupQueueConfig->Data);
  popup->ShowPopup();
  popup->OnHideCompleteAction.Remove(this, &PopupManager::OnQueuedPopupHidden);
  popup->OnHideCompleteAction.Add(this, &PopupManager::OnQueuedPopupHidden);
  Log::Info("Popup Show: " + popup->Owner().Name(), this);
}

void PopupManager::OnQueuedPopupHidden() {
  currentPopupQueueConfig = nullptr;
  ShowNextQueued();
}

void PopupManager::Release(Popup& popup) {
  auto found = _popupInstance.find(std::type_index(typeid(popup)));
  if (found == _popupInstance.end()) return;
  Popup* instance = found->second.Get();
  _popupInstance.erase(found);
  if (!instance) return;
  // The destroyed popup never finishes its hide, so what that hide would have done to the queue
  // is done here, and no more: a popup once shown at once resumes the queue, and a queued slot
  // it held is free. Another immediate popup that is up keeps holding the queue.
  instance->OnHideCompleteAction.Remove(this, &PopupManager::ContinueQueue);
  instance->OnHideCompleteAction.Remove(this, &PopupManager::OnQueuedPopupHidden);
  const auto resumer = std::find(_resumers.begin(), _resumers.end(), instance->Id());
  const bool resumes = resumer != _resumers.end();
  if (resumes) _resumers.erase(resumer);
  const bool heldSlot = currentPopupQueueConfig && currentPopupQueueConfig->Popup.Get() == instance;
  if (heldSlot) currentPopupQueueConfig = nullptr;
  Destroy(&instance->Owner());
  if (resumes)
    ContinueQueue();
  else if (heldSlot)
    ShowNextQueued();
}

void PopupManager::Describe(TypeBuilder<PopupManager>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("PopupContainer", &PopupManager::PopupContainer)
      .Field("_popupHolder", &PopupManager::_popupHolder)
      .Field("_canShowQueue", &PopupManager::_canShowQueue)
      .Private()
      .Method("PauseQueue", &PopupManager::PauseQueue)
      .Method("ContinueQueue", &PopupManager::ContinueQueue);
}

}  // namespace Lumora::PopupManager
