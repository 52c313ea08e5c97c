#pragma once
// A one-line text box: a click starts editing, typed text from the platform goes in at the caret,
// Backspace and Delete remove, Enter ends the edit. It can accept only whole or decimal numbers,
// or letters and digits, and cap the number of characters.

#include <string>

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Label;

class InputField : public Selectable,
                   public PointerClickHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public TextInputHandler {
 public:
  enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Password };

  Ref<Label> textLabel;
  // Shown while the text is empty.
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  // In characters; 0 is no limit.
  int characterLimit = 0;
  bool readOnly = false;
  float caretBlinksPerSecond = 0.85f;  // blinks a second
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  Event<std::string> onSubmit;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  bool isFocused() const { return focused_; }
  // In characters from the start.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);

  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view text) override;
  void OnKeyInput(Key key) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  static void Describe(TypeBuilder<InputField>& type);

 protected:
  // Whether the character may go in at the position, under the content type.
  virtual bool Accepts(char32_t c, const std::u32string& text, int position) const;
  void Set(std::string text, bool sendCallback);
  void UpdateLabel();

 private:
  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  bool caretVisible_ = false;
  float blinkTime_ = 0.0f;
};

}  // namespace Engine
