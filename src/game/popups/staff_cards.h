#pragma once
// The staff popup's two cards: a slot card (locked, free or holding hired staff) and a candidate
// card that offers one drawn staff member for hire.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "game/data/staff.h"

namespace Engine {
class Button;
class Image;
class Label;
struct Sprite;
}  // namespace Engine

namespace Mirou {

namespace StaffCards {
// The staff type's name, which is also its text key.
std::string TypeKey(StaffType type);
void ShowStars(const std::vector<Engine::Ref<Engine::Image>>& stars,
               const std::vector<std::shared_ptr<Engine::Sprite>>& starStatus, int count);
}  // namespace StaffCards

class StaffItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> _background;
  Engine::Ref<Engine::Image> _avatar;
  Engine::Ref<Engine::Button> _unlockButton;
  std::vector<Engine::Ref<Engine::Image>> _stars;
  // [0] an empty star, [1] a full one.
  std::vector<std::shared_ptr<Engine::Sprite>> _starStatus;
  // [0] an open slot, [1] a locked one.
  std::vector<std::shared_ptr<Engine::Sprite>> _bgStatus;
  Engine::Ref<Engine::Label> _titleTxt;
  Engine::Ref<Engine::Label> _lockTxt;
  Engine::Ref<Engine::Label> _dayTxt;
  const std::string _xDays = "x-day";
  const std::string _unlock = "unlock-at-lv-x";
  const std::string _available = "available";

  void Initialize(Engine::Ref<StaffSlotCSO> slot, std::shared_ptr<Engine::Sprite> avatar,
                  std::function<void()> callback);
  void Populate();
  StaffSlotCSO* Slot() const { return _slot.Get(); }

  static void Describe(Engine::TypeBuilder<StaffItem>& type);

 private:
  Engine::Ref<StaffSlotCSO> _slot;
};

class CandidateItem : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::Image>> _stars;
  std::vector<std::shared_ptr<Engine::Sprite>> _starStatus;
  Engine::Ref<Engine::Button> _hireButton;
  Engine::Ref<Engine::Label> _titleTxt;
  Engine::Ref<Engine::Label> _dayTxt;
  Engine::Ref<Engine::Label> _priceTxt;
  const std::string _xDays = "x-day";

  void Initialize(std::shared_ptr<ActiveStaff> activeStaff, std::function<void()> callback);
  void Populate();
  const std::shared_ptr<ActiveStaff>& Staff() const { return _activeStaff; }

  static void Describe(Engine::TypeBuilder<CandidateItem>& type);

 private:
  std::shared_ptr<ActiveStaff> _activeStaff;
};

}  // namespace Mirou
