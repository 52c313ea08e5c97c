/*
 * Fills the celebrity collection with one card per entry in the customer manager's list. Every
 * showing goes through LoadData, which has Initialize build the cards on the first pass and then
 * hands each card the entry at its own index. Cards and entries are matched by position, and an
 * entry's unlocked flag decides how its card looks.
 */
#include "game/popups/celebs_popup.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "game/data/celebs.h"
#include "game/data/level_tables.h"
#include "game/data/universe_controller.h"
#include "game/popups/popup_cards.h"
#include "game/popups/popup_sound.h"

using namespace Engine;

namespace Mirou {

namespace {

const std::vector<Ref<CelebsCSO>>& Celebs() {
  return UniverseController::Data().CustomerManager()->CelebsManager->Celebs;
}

// Switches the image's whole scene object, not just its picture; a missing image is ignored.
void Show(const Ref<Image>& image, bool visible) {
  if (image) image->Owner().SetActive(visible);
}

}  // namespace

void CelebsItem::Initialize(const CelebsCSO& celebs) {
  if (_icon) _icon->sprite = celebs.Avatar;
  if (_authograph) _authograph->sprite = celebs.Authorgraph;
  const bool unlocked = celebs.Unlocked;
  // With fewer than two sprites the background keeps the one it has.
  if (_background && _bgState.size() >= 2) _background->sprite = _bgState[unlocked ? 0 : 1];
  if (_note) _note->SetActive(!unlocked);
  Show(_icon, unlocked);
  Show(_authograph, unlocked);
}

void CelebsItem::Describe(TypeBuilder<CelebsItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_bgState", &CelebsItem::_bgState)
      .Field("_background", &CelebsItem::_background)
      .Field("_icon", &CelebsItem::_icon)
      .Field("_authograph", &CelebsItem::_authograph)
      .Field("_note", &CelebsItem::_note);
}

void CelebsPopup::LoadData() {
  Initialize();
  // The cards are made once and filled again at every showing, so that a celebrity met since
  // the first showing is shown unlocked.
  const std::vector<Ref<CelebsCSO>>& celebs = Celebs();
  // Stops at the shorter list: with 5 cards and 7 entries, the last 2 entries are not drawn.
  for (std::size_t i = 0; i < _celebsItems.size() && i < celebs.size(); ++i)
    if (_celebsItems[i] && celebs[i]) _celebsItems[i]->Initialize(*celebs[i]);
}

void CelebsPopup::Initialize() {
  // Without this guard every showing would append another full set of cards to the container.
  if (_initialized) return;
  _initialized = true;
  for (std::size_t i = 0; i < Celebs().size(); ++i)
    if (Ref<CelebsItem> item = PopupCards::Make<CelebsItem>(_celebsItemPrefab, _container))
      _celebsItems.push_back(item);
}

void CelebsPopup::CloseWithSound() { PopupSound::CloseWithSound(*this); }

void CelebsPopup::Describe(TypeBuilder<CelebsPopup>& type) {
  // The card list is private, so it is registered as a property through its getter and not as a
  // field.
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_celebsItemPrefab", &CelebsPopup::_celebsItemPrefab)
      .Field("_container", &CelebsPopup::_container)
      .Property("_celebsItems", &CelebsPopup::Items)
      .Method("CloseWithSound", &CelebsPopup::CloseWithSound);
}

}  // namespace Mirou
