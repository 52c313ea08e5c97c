/*
 * Edits a line of text held as UTF-8 but indexed by character: each edit decodes it, changes the
 * characters and hands the result to Set, the one place that stores text and announces changes.
 * The label is redrawn from the text, caret and focus, and is never read back. Focus follows the
 * event system's selection in both directions, so activating and deactivating must bear being
 * re-entered.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/input/event_system.h"
#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8.h"

namespace Engine {

void InputField::Set(std::string value, bool sendCallback) {
  std::u32string chars = Utf8::Decode(value);
  // The limit cuts off the end. The content type is not applied here; it filters typed characters
  // only.
  if (characterLimit > 0 && int(chars.size()) > characterLimit) chars.resize(characterLimit);
  std::string clean = Utf8::Encode(chars);
  // Unchanged text returns before the label is redrawn, so callers that moved the caret refresh it
  // themselves.
  if (clean == text_) return;
  text_ = std::move(clean);
  caret_ = std::min(caret_, int(chars.size()));
  UpdateLabel();
  if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, int(Utf8::Decode(text_).size()));
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Graphic* p = placeholder.Get()) p->Owner().SetActive(text_.empty());
  Label* label = textLabel.Get();
  if (!label) return;
  std::u32string chars = Utf8::Decode(text_);
  // One asterisk a character keeps the caret index valid for the masked text.
  if (contentType == ContentType::Password) chars.assign(chars.size(), U'*');
  // The caret is a bar in the text; a space of the same width keeps the text still when it blinks.
  if (focused_)
    chars.insert(chars.begin() + std::min(caret_, int(chars.size())),
                 caretVisible_ ? U'|' : U'\u2009');
  // Typed tags must show as they are, not style the field.
  label->richText = false;
  label->SetText(Utf8::Encode(chars));
}

void InputField::ActivateInputField() {
  if (readOnly || !IsActive() || !IsInteractable()) return;
  // Selecting may come back through OnSelect and finish the activation in a nested call; the focus
  // check after it stops this call from repeating the work.
  if (EventSystem::Current().CurrentSelected() != &Owner())
    EventSystem::Current().SetSelected(&Owner());
  if (focused_) return;
  focused_ = true;
  caret_ = int(Utf8::Decode(text_).size());
  caretVisible_ = true;
  blinkTime_ = 0;
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event and the change of selection, so that a nested call through OnDeselect
  // returns at once and onEndEdit is raised once for each edit.
  focused_ = false;
  UpdateLabel();
  onEndEdit.Invoke(text_);
  // If something else has been selected meanwhile, that selection is left alone.
  if (EventSystem::Current().CurrentSelected() == &Owner())
    EventSystem::Current().SetSelected(nullptr);
}

void InputField::OnPointerClick(PointerData& eventData) {
  if (eventData.button == PointerButton::Left) ActivateInputField();
}
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}
void InputField::OnDisable() {
  // Turning the field off while it is being edited ends the edit, with its event.
  DeactivateInputField();
  Selectable::OnDisable();
}

bool InputField::Accepts(char32_t c, const std::u32string& text, int position) const {
  if (c < 0x20 || c == 0x7F) return false;
  bool digit = c >= U'0' && c <= U'9';
  // A minus goes in only at the front and only once: "5" can become "-5", but a second minus is
  // refused.
  bool signAllowed = position == 0 && (text.empty() || text[0] != U'-');
  switch (contentType) {
    case ContentType::Integer:
      return digit || (c == U'-' && signAllowed);
    case ContentType::Decimal:
      return digit || (c == U'-' && signAllowed) ||
             (c == U'.' && text.find(U'.') == std::u32string::npos);
    case ContentType::Alphanumeric:
      return digit || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    default:
      return true;
  }
}

void InputField::OnTextInput(std::string_view typed) {
  if (!focused_ || readOnly) return;
  std::u32string chars = Utf8::Decode(text_);
  int caret = std::min(caret_, int(chars.size()));
  for (char32_t c : Utf8::Decode(typed)) {
    if (characterLimit > 0 && int(chars.size()) >= characterLimit) break;
    // Each character is tested against the text as built so far and skipped if refused, so typing
    // "1.2.3" into an empty decimal field gives "1.23".
    if (!Accepts(c, chars, caret)) continue;
    chars.insert(chars.begin() + caret, c);
    ++caret;
  }
  // Stored before Set, which limits it to the new length. A listener that shortens the text in the
  // callback then also leaves a valid caret.
  caret_ = caret;
  caretVisible_ = true;
  blinkTime_ = 0;
  Set(Utf8::Encode(chars), true);
  UpdateLabel();
}

void InputField::OnKeyInput(Key key) {
  if (!focused_) return;
  std::u32string chars = Utf8::Decode(text_);
  int n = int(chars.size());
  switch (key) {
    case Key::Backspace:
      if (readOnly || caret_ == 0) return;
      chars.erase(chars.begin() + caret_ - 1);
      --caret_;
      break;
    case Key::Delete:
      if (readOnly || caret_ >= n) return;
      chars.erase(chars.begin() + caret_);
      break;
    case Key::Left:
      caret_ = std::max(caret_ - 1, 0);
      break;
    case Key::Right:
      caret_ = std::min(caret_ + 1, n);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = n;
      break;
    case Key::Enter:
      // Submit comes before the end of the edit. The text is read again for onEndEdit, so a
      // listener that clears the field here makes that event carry an empty string.
      onSubmit.Invoke(text_);
      DeactivateInputField();
      return;
    case Key::Escape:
    case Key::Back:
      // Leaving this way keeps what was typed and still raises onEndEdit.
      DeactivateInputField();
      return;
    default:
      return;
  }
  caretVisible_ = true;
  blinkTime_ = 0;
  // Keys that only move the caret leave the text equal, so Set does nothing and the call after it
  // draws the new position.
  Set(Utf8::Encode(chars), true);
  UpdateLabel();
}

void InputField::OnUpdate() {
  if (!focused_ || caretBlinksPerSecond <= 0) return;
  blinkTime_ += Time::UnscaledDeltaTime();
  // Visible for the first half of each period: at 0.85 blinks a second, 0.5 s gives 0.425 and
  // shows the bar, 0.7 s gives 0.595 and hides it. Unscaled time keeps it blinking when game time
  // is slowed or stopped.
  bool visible = std::fmod(blinkTime_ * caretBlinksPerSecond, 1.0f) < 0.5f;
  if (visible != caretVisible_) {
    caretVisible_ = visible;
    UpdateLabel();
  }
}

// Text set through the description uses SetText and so raises onValueChanged; isFocused has no
// setter.
void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Selectable>()
      .Field("textLabel", &InputField::textLabel)
      .Field("placeholder", &InputField::placeholder)
      .Field("contentType", &InputField::contentType)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("readOnly", &InputField::readOnly)
      .Field("caretBlinksPerSecond", &InputField::caretBlinksPerSecond)
      .Event("onValueChanged", &InputField::onValueChanged)
      .Event("onEndEdit", &InputField::onEndEdit)
      .Event("onSubmit", &InputField::onSubmit)
      .Property("text", &InputField::text, &InputField::SetText)
      .Property("isFocused", &InputField::isFocused)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace Engine
