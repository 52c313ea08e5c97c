/*
 * Gives the interface's enums and types their entries in the reflection registry, and resets the
 * interface's global state. RegisterTypes opens a module scope, describes the enums through Enums
 * and then registers the types one by one. ResetState is independent of that: it touches the
 * screen and the text renderer and leaves the registered types alone.
 */
#include "engine/ui/ui_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycaster.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_screen.h"

namespace Engine::Ui {
namespace {

// Pairs a text with each enumerator. The lists are written by hand and nothing here checks them
// against the enums, so a new enumerator needs its own Entry. The texts now match the C++
// spellings, but renaming an enumerator does not rename its text, and content that uses a text
// depends on its staying the same.
void Enums() {
  // UiRenderer tells only World apart: Overlay and Camera canvases are both drawn in screen
  // pixels.
  TypeBuilder<Canvas::RenderMode>()
      .Entry("Overlay", Canvas::RenderMode::Overlay)
      .Entry("Camera", Canvas::RenderMode::Camera)
      .Entry("World", Canvas::RenderMode::World);
  TypeBuilder<Canvas::ScaleMode>()
      .Entry("Fixed", Canvas::ScaleMode::Fixed)
      .Entry("Reference", Canvas::ScaleMode::Reference);
  // Not the same type as ContentSizeFitter::FitMode, described last in this function; the two
  // share a name but no values.
  TypeBuilder<Canvas::FitMode>()
      .Entry("MatchWidthOrHeight", Canvas::FitMode::MatchWidthOrHeight)
      .Entry("Expand", Canvas::FitMode::Expand)
      .Entry("Shrink", Canvas::FitMode::Shrink);
  TypeBuilder<Image::Type>()
      .Entry("Simple", Image::Type::Simple)
      .Entry("Sliced", Image::Type::Sliced)
      .Entry("Tiled", Image::Type::Tiled)
      .Entry("Filled", Image::Type::Filled);
  TypeBuilder<Image::FillMethod>()
      .Entry("Horizontal", Image::FillMethod::Horizontal)
      .Entry("Vertical", Image::FillMethod::Vertical)
      .Entry("Radial90", Image::FillMethod::Radial90)
      .Entry("Radial180", Image::FillMethod::Radial180)
      .Entry("Radial360", Image::FillMethod::Radial360);
  TypeBuilder<BoxAlignment>()
      .Entry("TopLeft", BoxAlignment::TopLeft)
      .Entry("Top", BoxAlignment::Top)
      .Entry("TopRight", BoxAlignment::TopRight)
      .Entry("Left", BoxAlignment::Left)
      .Entry("Center", BoxAlignment::Center)
      .Entry("Right", BoxAlignment::Right)
      .Entry("BottomLeft", BoxAlignment::BottomLeft)
      .Entry("Bottom", BoxAlignment::Bottom)
      .Entry("BottomRight", BoxAlignment::BottomRight);
  TypeBuilder<LabelWrap>().Entry("Wrap", LabelWrap::Wrap).Entry("Overflow", LabelWrap::Overflow);
  // Overflow is an entry of this enum and of LabelWrap as well. The two are separate settings, so
  // the text means something only together with the enum it is read for.
  TypeBuilder<LabelOverflow>()
      .Entry("Truncate", LabelOverflow::Truncate)
      .Entry("Overflow", LabelOverflow::Overflow);
  TypeBuilder<FontStyle>()
      .Entry("Normal", FontStyle::Normal)
      .Entry("Bold", FontStyle::Bold)
      .Entry("Italic", FontStyle::Italic)
      .Entry("BoldAndItalic", FontStyle::BoldAndItalic);
  TypeBuilder<Selectable::Transition>()
      .Entry("None", Selectable::Transition::None)
      .Entry("ColorTint", Selectable::Transition::ColorTint)
      .Entry("SpriteSwap", Selectable::Transition::SpriteSwap)
      .Entry("Sink", Selectable::Transition::Sink);
  TypeBuilder<Slider::Direction>()
      .Entry("LeftToRight", Slider::Direction::LeftToRight)
      .Entry("RightToLeft", Slider::Direction::RightToLeft)
      .Entry("BottomToTop", Slider::Direction::BottomToTop)
      .Entry("TopToBottom", Slider::Direction::TopToBottom);
  TypeBuilder<InputField::ContentType>()
      .Entry("Standard", InputField::ContentType::Standard)
      .Entry("Integer", InputField::ContentType::Integer)
      .Entry("Decimal", InputField::ContentType::Decimal)
      .Entry("Alphanumeric", InputField::ContentType::Alphanumeric)
      .Entry("Password", InputField::ContentType::Password);
  TypeBuilder<ScrollRect::MovementType>()
      .Entry("Unrestricted", ScrollRect::MovementType::Unrestricted)
      .Entry("Elastic", ScrollRect::MovementType::Elastic)
      .Entry("Clamped", ScrollRect::MovementType::Clamped);
  // These four texts also occur in BoxAlignment, but the types are distinct and a value of one
  // cannot stand in for the other.
  TypeBuilder<GridLayoutGroup::Corner>()
      .Entry("TopLeft", GridLayoutGroup::Corner::TopLeft)
      .Entry("TopRight", GridLayoutGroup::Corner::TopRight)
      .Entry("BottomLeft", GridLayoutGroup::Corner::BottomLeft)
      .Entry("BottomRight", GridLayoutGroup::Corner::BottomRight);
  TypeBuilder<GridLayoutGroup::Axis>()
      .Entry("Horizontal", GridLayoutGroup::Axis::Horizontal)
      .Entry("Vertical", GridLayoutGroup::Axis::Vertical);
  TypeBuilder<GridLayoutGroup::Constraint>()
      .Entry("Flexible", GridLayoutGroup::Constraint::Flexible)
      .Entry("FixedColumns", GridLayoutGroup::Constraint::FixedColumns)
      .Entry("FixedRows", GridLayoutGroup::Constraint::FixedRows);
  TypeBuilder<ContentSizeFitter::FitMode>()
      .Entry("Unconstrained", ContentSizeFitter::FitMode::Unconstrained)
      .Entry("MinSize", ContentSizeFitter::FitMode::MinSize)
      .Entry("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);
}

}  // namespace

// A new component or value type of the interface needs a Register line here, since the list is
// explicit.
void RegisterTypes() {
  // A named local lives until the function returns, so the scope spans Enums and every Register
  // call. An unnamed temporary would end at its own semicolon, before the first of them.
  TypeRegistry::ModuleScope scope("engine.ui");
  Enums();
  Register<RectTransform>();
  Register<Canvas>();
  Register<CanvasGroup>();
  Register<CanvasRaycaster>();
  // Keep the more general types ahead of the more specific ones when adding to the list, as it
  // stands now: Graphic comes before Image and Label, Selectable before Button and Toggle, and
  // LayoutGroup before the linear and grid groups.
  Register<Graphic>();
  Register<Image>();
  Register<Label>();
  Register<RectMask>();
  Register<Mask>();
  Register<StateColors>();
  Register<StateSprites>();
  Register<Selectable>();
  Register<Button>();
  Register<Toggle>();
  Register<Slider>();
  Register<InputField>();
  Register<ScrollRect>();
  Register<Padding>();
  Register<LayoutElement>();
  Register<LayoutGroup>();
  Register<LinearLayoutGroup>();
  Register<HorizontalLayoutGroup>();
  Register<VerticalLayoutGroup>();
  Register<GridLayoutGroup>();
  Register<ContentSizeFitter>();
}

// Layouts run after this use 1080 x 1920 until UiScreen::Set is called again. The missing glyphs
// are cleared by a call of their own, next to the one for the cache. Batches and materials belong
// to each UiRenderer object and are not affected.
void ResetState() {
  UiScreen::Reset();
  UiText::Renderer().ClearCache();
  UiText::Renderer().ClearMissingGlyphs();
}

}  // namespace Engine::Ui
