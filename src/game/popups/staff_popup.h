#pragma once
// Hiring temporary staff: a card for each staff slot and five candidates drawn once a day. The
// player may draw again for free, draw premium candidates after a rewarded ad, and open a locked
// slot after one. Hiring is free; the wage is paid at each day's end.

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Mirou {

class CandidateItem;
class StaffController;
class StaffItem;

class StaffPopup : public Lumora::PopupManager::Popup {
 public:
  static constexpr int CandidateCount = 5;

  Engine::Ref<Engine::Template> _staffItemPrefab;
  Engine::Ref<Engine::Template> _candidateItemPrefab;
  Engine::Ref<Engine::Transform> _staffsContainer;
  Engine::Ref<Engine::Transform> _candidatesContainer;

  void Initialize();
  void Refresh(bool isPremium);
  void Populate();
  void OnFreeRefresh();
  void OnPremiumRefresh();
  void CloseWithSound();

  const std::vector<Engine::Ref<StaffItem>>& StaffItems() const { return _staffItems; }
  const std::vector<Engine::Ref<CandidateItem>>& CandidateItems() const { return _candidateItems; }

  static void Describe(Engine::TypeBuilder<StaffPopup>& type);

 protected:
  void LoadData() override;

 private:
  void Hire(std::size_t index);
  void Unlock(std::size_t index);

  std::vector<Engine::Ref<StaffItem>> _staffItems;
  std::vector<Engine::Ref<CandidateItem>> _candidateItems;
  std::shared_ptr<StaffController> _staffController;
  bool _initialized = false;
  // The map day of the last draw; not saved, so the first showing after a start draws anew.
  int _currentDay = 0;
};

}  // namespace Mirou
