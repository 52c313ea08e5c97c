#include "engine/ui/ui_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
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

void Enums() {
  TypeBuilder<Canvas::RenderMode>()
      .Entry("ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay)
      .Entry("ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera)
      .Entry("WorldSpace", Canvas::RenderMode::WorldSpace);
  TypeBuilder<Canvas::ScaleMode>()
      .Entry("ConstantPixelSize", Canvas::ScaleMode::ConstantPixelSize)
      .Entry("ScaleWithScreenSize", Canvas::ScaleMode::ScaleWithScreenSize);
  TypeBuilder<Canvas::ScreenMatchMode>()
      .Entry("MatchWidthOrHeight", Canvas::ScreenMatchMode::MatchWidthOrHeight)
      .Entry("Expand", Canvas::ScreenMatchMode::Expand)
      .Entry("Shrink", Canvas::ScreenMatchMode::Shrink);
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
  TypeBuilder<TextAnchor>()
      .Entry("UpperLeft", TextAnchor::UpperLeft)
      .Entry("UpperCenter", TextAnchor::UpperCenter)
      .Entry("UpperRight", TextAnchor::UpperRight)
      .Entry("MiddleLeft", TextAnchor::MiddleLeft)
      .Entry("MiddleCenter", TextAnchor::MiddleCenter)
      .Entry("MiddleRight", TextAnchor::MiddleRight)
      .Entry("LowerLeft", TextAnchor::LowerLeft)
      .Entry("LowerCenter", TextAnchor::LowerCenter)
      .Entry("LowerRight", TextAnchor::LowerRight);
  TypeBuilder<HorizontalWrapMode>()
      .Entry("Wrap", HorizontalWrapMode::Wrap)
      .Entry("Overflow", HorizontalWrapMode::Overflow);
  TypeBuilder<VerticalWrapMode>()
      .Entry("Truncate", VerticalWrapMode::Truncate)
      .Entry("Overflow", VerticalWrapMode::Overflow);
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
      .Entry("IntegerNumber", InputField::ContentType::IntegerNumber)
      .Entry("DecimalNumber", InputField::ContentType::DecimalNumber)
      .Entry("Alphanumeric", InputField::ContentType::Alphanumeric)
      .Entry("Password", InputField::ContentType::Password);
  TypeBuilder<ScrollRect::MovementType>()
      .Entry("Unrestricted", ScrollRect::MovementType::Unrestricted)
      .Entry("Elastic", ScrollRect::MovementType::Elastic)
      .Entry("Clamped", ScrollRect::MovementType::Clamped);
  TypeBuilder<GridLayoutGroup::Corner>()
      .Entry("UpperLeft", GridLayoutGroup::Corner::UpperLeft)
      .Entry("UpperRight", GridLayoutGroup::Corner::UpperRight)
      .Entry("LowerLeft", GridLayoutGroup::Corner::LowerLeft)
      .Entry("LowerRight", GridLayoutGroup::Corner::LowerRight);
  TypeBuilder<GridLayoutGroup::Axis>()
      .Entry("Horizontal", GridLayoutGroup::Axis::Horizontal)
      .Entry("Vertical", GridLayoutGroup::Axis::Vertical);
  TypeBuilder<GridLayoutGroup::Constraint>()
      .Entry("Flexible", GridLayoutGroup::Constraint::Flexible)
      .Entry("FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount)
      .Entry("FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount);
  TypeBuilder<ContentSizeFitter::FitMode>()
      .Entry("Unconstrained", ContentSizeFitter::FitMode::Unconstrained)
      .Entry("MinSize", ContentSizeFitter::FitMode::MinSize)
      .Entry("PreferredSize", ContentSizeFitter::FitMode::PreferredSize);
}

}  // namespace

void RegisterTypes() {
  TypeRegistry::ModuleScope scope("engine.ui");
  Enums();
  Register<RectTransform>();
  Register<Canvas>();
  Register<CanvasGroup>();
  Register<GraphicRaycaster>();
  Register<Graphic>();
  Register<Image>();
  Register<Label>();
  Register<RectMask2D>();
  Register<Mask>();
  Register<ColorBlock>();
  Register<SpriteState>();
  Register<Selectable>();
  Register<Button>();
  Register<Toggle>();
  Register<ToggleGroup>();
  Register<Slider>();
  Register<InputField>();
  Register<ScrollRect>();
  Register<RectOffset>();
  Register<LayoutElement>();
  Register<LayoutGroup>();
  Register<HorizontalOrVerticalLayoutGroup>();
  Register<HorizontalLayoutGroup>();
  Register<VerticalLayoutGroup>();
  Register<GridLayoutGroup>();
  Register<ContentSizeFitter>();
}

void ResetState() {
  UiScreen::Reset();
  UiText::Renderer().ClearCache();
  UiText::Renderer().ClearMissingGlyphs();
}

}  // namespace Engine::Ui
