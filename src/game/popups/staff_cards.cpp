/*
 * Draws the staff popup's slot and candidate cards from the staff data they point at. Initialize
 * stores the data, draws it and binds the button; Populate redraws from the same data, so the
 * popup can change a slot and call it again without rebinding. The cards carry out no hire or
 * unlock themselves: their clicks run callbacks supplied by the popup.
 */
#include "game/popups/staff_cards.h"

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/value.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/localization.h"
#include "game/data/staff.h"
#include "game/data/universe_controller.h"
#include "game/popups/popup_cards.h"

using namespace Engine;

namespace Mirou {

namespace {

std::string Localized(const std::string& key) {
  return LocalizeManagerExtensions::GetLocalizeValue(key);
}

void Show(const Ref<Label>& label, bool visible) {
  if (label) label->Owner().SetActive(visible);
}

void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

namespace StaffCards {

std::string TypeKey(StaffType type) { return Value::From(type).ToString(); }

// Lights the first count stars: with five images and a count of 3, indexes 0 to 2 get the full
// sprite and 3 and 4 the empty one. A count of zero or less leaves them empty, which is why the
// index is compared as a signed int, and a count beyond the row fills it.
void ShowStars(const std::vector<Ref<Image>>& stars,
               const std::vector<std::shared_ptr<Sprite>>& starStatus, int count) {
  if (starStatus.size() < 2) return;
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->sprite = starStatus[static_cast<int>(i) < count ? 1 : 0];
}

}  // namespace StaffCards

void StaffItem::Initialize(Ref<StaffSlotCSO> slot, std::shared_ptr<Sprite> avatar,
                           std::function<void()> callback) {
  // Populate returns at once without a slot, so the slot is stored first.
  _slot = slot;
  if (_avatar) _avatar->sprite = std::move(avatar);
  Populate();
  PopupCards::ReplaceClick(_unlockButton, this, std::move(callback));
}

// Three states come out of this: locked shows the lock text and unlock button, free shows the
// available title, and hired adds days, avatar and stars.
void StaffItem::Populate() {
  if (!_slot) return;
  const StaffSlotCSO& slot = *_slot;
  const bool unlocked = slot.Unlocked;
  if (!unlocked) SetText(_lockTxt, Format(Localized(_unlock), slot.LevelUnlocked));
  Show(_lockTxt, !unlocked);
  if (_background && _bgStatus.size() >= 2) _background->sprite = _bgStatus[unlocked ? 0 : 1];
  Show(_titleTxt, unlocked);
  if (_unlockButton) _unlockButton->Owner().SetActive(!unlocked);

  // Both are needed, as the staff pointer is dereferenced below.
  const bool hired = slot.Hired && slot.CurrentActiveStaff;
  Show(_dayTxt, hired);
  if (_avatar) _avatar->Owner().SetActive(hired);
  for (const Ref<Image>& star : _stars)
    if (star) star->Owner().SetActive(hired);
  if (hired) {
    const ActiveStaff& staff = *slot.CurrentActiveStaff;
    SetText(_titleTxt, Localized(StaffCards::TypeKey(staff.StaffType)));
    SetText(_dayTxt, Format(Localized(_xDays), staff.ActiveDay));
    // Fetched again at each redraw of a hired slot, since the staff in it may have changed since
    // Initialize.
    if (_avatar) _avatar->sprite = UniverseController::Data().StaffManager()->GetAvatarSprite(slot);
    StaffCards::ShowStars(_stars, _starStatus, staff.StaffStar);
  } else {
    // A locked slot without staff gets this text too, but its title is hidden above.
    SetText(_titleTxt, Localized(_available));
  }
}

void StaffItem::Describe(TypeBuilder<StaffItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_background", &StaffItem::_background)
      .Field("_avatar", &StaffItem::_avatar)
      .Field("_unlockButton", &StaffItem::_unlockButton)
      .Field("_stars", &StaffItem::_stars)
      .Field("_starStatus", &StaffItem::_starStatus)
      .Field("_bgStatus", &StaffItem::_bgStatus)
      .Field("_titleTxt", &StaffItem::_titleTxt)
      .Field("_lockTxt", &StaffItem::_lockTxt)
      .Field("_dayTxt", &StaffItem::_dayTxt)
      .Property("_slot", &StaffItem::Slot)
      .Method("Populate", &StaffItem::Populate);
}

// Runs again with newly drawn staff at each refresh, so the click is replaced rather than added.
void CandidateItem::Initialize(std::shared_ptr<ActiveStaff> activeStaff,
                               std::function<void()> callback) {
  _activeStaff = std::move(activeStaff);
  Populate();
  PopupCards::ReplaceClick(_hireButton, this, std::move(callback));
}

void CandidateItem::Populate() {
  if (!_activeStaff) return;
  const ActiveStaff& staff = *_activeStaff;
  SetText(_titleTxt, Localized(StaffCards::TypeKey(staff.StaffType)));
  // The second item of StaffInfo is shown as the price, so 250 reads 250$.
  SetText(_priceTxt, Format("{0}$", staff.StaffInfo.Item2));
  SetText(_dayTxt, Format(Localized(_xDays), staff.ActiveDay));
  StaffCards::ShowStars(_stars, _starStatus, staff.StaffStar);
}

void CandidateItem::Describe(TypeBuilder<CandidateItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_stars", &CandidateItem::_stars)
      .Field("_starStatus", &CandidateItem::_starStatus)
      .Field("_hireButton", &CandidateItem::_hireButton)
      .Field("_titleTxt", &CandidateItem::_titleTxt)
      .Field("_dayTxt", &CandidateItem::_dayTxt)
      .Field("_priceTxt", &CandidateItem::_priceTxt)
      .Property("_activeStaff", &CandidateItem::Staff)
      .Method("Populate", &CandidateItem::Populate);
}

}  // namespace Mirou
