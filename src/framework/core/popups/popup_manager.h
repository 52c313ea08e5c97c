#pragma once
// The scene's one popup manager: it keeps one instance of each popup type, made on first use
// from the template list, and shows popups at once or one at a time from a priority queue. An
// immediate show holds the queue until that popup has hidden.

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "framework/core/popups/popup_controller.h"
#include "framework/core/popups/priority_queue.h"
#include "framework/core/runtime/singleton_mono.h"

namespace Lumora::PopupManager {

using PopupQueue = Lumora::Queue::PriorityQueue<std::shared_ptr<PopupQueueConfig>>;

class PopupManager : public SingletonMono<PopupManager> {
 public:
  Engine::Ref<Engine::Transform> PopupContainer;
  Engine::Ref<PopupController> _popupHolder;

  // Shows T now and returns its instance; null when no template is a T.
  template <class T>
  T* ShowImmediately(std::any data) {
    T* popup = GetPopupInstance<T>();
    if (!popup) return nullptr;
    ShowNow(*popup, std::move(data));
    return popup;
  }
  template <class T>
  T* ShowPopupInQueue(std::any data) {
    T* popup = GetPopupInstance<T>();
    if (popup) AddToQueue(*popup, std::move(data), nullptr);
    return popup;
  }
  // Lower numbers show first.
  template <class T>
  void ShowPopupInQueuePriority(int priority, std::any data) {
    if (T* popup = GetPopupInstance<T>()) AddToQueue(*popup, std::move(data), &priority);
  }
  // Destroys the instance registered under the popup's own type and forgets it.
  template <class T>
  void InvokeCloseAndDestroyPopup(Popup& popup) {
    Release(popup);
  }
  // The same, for a popup of any type.
  void Release(Popup& popup);

  void PauseQueue() { _canShowQueue = false; }
  void ContinueQueue();

  const PopupQueue& QueueEntries() const { return *_popupQueue; }
  // The queued popup that is up now, if any.
  const std::shared_ptr<PopupQueueConfig>& CurrentQueueConfig() const {
    return currentPopupQueueConfig;
  }

  void OnCreate() override;

  static void Describe(Engine::TypeBuilder<PopupManager>& type);

 private:
  template <class T>
  T* GetPopupInstance() {
    T* source = nullptr;
    if (_popupHolder) _popupHolder->GetPopup<T>(source);
    if (!source) {
      Engine::Log::Info("Popup is not existed", this);
      return nullptr;
    }
    auto found = _popupInstance.find(std::type_index(typeid(T)));
    if (found != _popupInstance.end()) return dynamic_cast<T*>(found->second.Get());
    T& made = Engine::Instantiate(*source, PopupContainer.Get());
    Register(std::type_index(typeid(T)), made);
    return &made;
  }
  void Register(std::type_index key, Popup& made);
  void ShowNow(Popup& popup, std::any data);
  void AddToQueue(Popup& popup, std::any data, const int* priority);
  void ShowNextQueued();
  void OnQueuedPopupHidden();

  std::unique_ptr<PopupQueue> _popupQueue;
  std::unordered_map<std::type_index, Engine::Ref<Popup>> _popupInstance;
  std::shared_ptr<PopupQueueConfig> currentPopupQueueConfig;
  bool _canShowQueue = true;
  // The popups that were ever shown at once: each of their hides resumes the queue.
  std::vector<Engine::ObjectId> _resumers;
};

}  // namespace Lumora::PopupManager
