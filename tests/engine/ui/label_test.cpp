#include "engine/ui/label.h"

#include <functional>
#include <utility>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/mask.h"
#include "engine/ui/widget_list.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

const char* kLongVietnamese =
    "Khách hàng rất thích trà sữa trân châu đường đen của cửa hàng bạn hôm nay!";

Label& MakeLabel(Canvas& canvas, Vector2 size, const std::string& text) {
  RectTransform& r = UiTest::Box(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  Label& label = r.Owner().AddComponent<Label>();
  label.SetText(text);
  return label;
}

TEST_F(UiTest, BestFitShrinksALongLabelAndReportsWhenEvenTheSmallestSizeDoesNotFit) {
  Canvas& canvas = MakeCanvas("Canvas");
  Label& label = MakeLabel(canvas, {600, 200}, kLongVietnamese);
  label.fontSize = 72;
  label.minFontSize = 34;

  int applied = label.AppliedFontSize();
  EXPECT_LT(applied, 72);
  EXPECT_GE(applied, 34);
  EXPECT_FALSE(label.IsClipped());
  EXPECT_EQ(label.MissingGlyphs(), 0);
  Vector2 size = label.TextSize();
  EXPECT_LE(size.y, 200.5f);
  EXPECT_GT(size.y, 60.0f);  // wrapped onto more than one line
  // One size up would not have fitted: the fit is the largest.
  label.minFontSize = applied + 1;
  label.maxFontSize = applied + 1;
  EXPECT_TRUE(label.IsClipped());

  // Too small a box even at the smallest size: drawn at that size, overflowing, and flagged.
  label.minFontSize = 34;
  label.maxFontSize = 0;
  RectTransform& r = label.rectTransform();
  r.SetSizeDelta({300, 60});
  EXPECT_EQ(label.AppliedFontSize(), 34);
  EXPECT_TRUE(label.IsClipped());
  UiMesh mesh;
  label.OnPopulateMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  EXPECT_GT(mesh.vertices[1].position.y - mesh.vertices[0].position.y, 60.0f);

  // Empty text draws nothing and fits anywhere.
  label.SetText("");
  mesh.Clear();
  label.OnPopulateMesh(mesh);
  EXPECT_TRUE(mesh.indices.empty());
  EXPECT_FALSE(label.IsClipped());
  EXPECT_EQ(label.MissingGlyphs(), 0);
  label.SetText(kLongVietnamese);

  // Without best fit the size stays, and a wide enough box fits it on one line.
  label.bestFit = false;
  r.SetSizeDelta({4000, 150});
  EXPECT_EQ(label.AppliedFontSize(), 72);
  EXPECT_FALSE(label.IsClipped());
}

TEST_F(UiTest, AFittedLabelTakesItsTextsSizeAndWrapsAtAFixedWidth) {
  Canvas& canvas = MakeCanvas("Canvas");
  Label& label = MakeLabel(canvas, {10, 10}, "شاي بالحليب");  // right to left
  label.bestFit = false;
  auto& fitter = label.Owner().AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuild::Run(canvas.Owner());
  Vector2 size = label.rectTransform().rect().size();
  EXPECT_GT(size.x, 100);
  EXPECT_NEAR(size.x, label.TextSize().x, 1.0f);
  EXPECT_NEAR(size.y, label.TextSize().y, 1.0f);
  EXPECT_FALSE(label.IsClipped());

  // A fixed width and a fitted height: the long text wraps onto lines and the box grows.
  label.SetText(kLongVietnamese);
  fitter.horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
  label.rectTransform().SetSizeDelta({500, 10});
  LayoutRebuild::Run(canvas.Owner());
  EXPECT_EQ(label.rectTransform().rect().width, 500);
  EXPECT_GT(label.rectTransform().rect().height, 3 * size.y);
  EXPECT_FALSE(label.IsClipped());
}

// Layout asks a label its size every frame, and drawing asks for its fitted text: both come
// from what was measured until the text, its size or its style changes.
TEST_F(UiTest, ALabelMeasuresAgainOnlyWhenItsTextSizeOrStyleChanges) {
  Canvas& canvas = MakeCanvas("Canvas");
  Label& label = MakeLabel(canvas, {400, 100}, "Brown sugar");
  TextRenderer& text = UiText::Renderer();
  auto askAll = [&] {
    const std::uint64_t before = text.Layouts();
    const Vector2 size(label.PreferredSize(0), label.PreferredSize(1));
    label.TextSize();
    return std::pair(size, text.Layouts() - before);
  };
  const auto [first, firstLayouts] = askAll();
  EXPECT_GT(firstLayouts, 0u);
  EXPECT_EQ(askAll().second, 0u);  // asked again: nothing changes, nothing is laid out

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"text", [&] { label.SetText("Brown sugar pearls"); }},
      {"size", [&] { label.fontSize = 50; }},
      {"style", [&] { label.fontStyle = FontStyle::Bold; }},
  };
  Vector2 last = first;
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    const auto [size, layouts] = askAll();
    EXPECT_GT(layouts, 0u);
    EXPECT_GT(size.x, last.x);  // each change makes the line wider, and the answer shows it
    EXPECT_EQ(askAll().second, 0u);
    last = size;
  }
}

TEST_F(UiTest, EveryLanguageOfTheGameHasItsGlyphs) {
  Canvas& canvas = MakeCanvas("Canvas");
  const char* texts[] = {
      "Open the shop",   "Mở cửa hàng",  "가게 열기", "お店を開く",      "開店營業",
      "Apri il negozio", "Abrir a loja", "เปิดร้าน",    "Abrir la tienda", "افتح المتجر",
  };
  for (const char* text : texts) {
    Label& label = MakeLabel(canvas, {700, 100}, text);
    EXPECT_EQ(label.MissingGlyphs(), 0) << text;
    EXPECT_GT(label.TextSize().x, 50) << text;
    EXPECT_FALSE(label.IsClipped()) << text;
  }
}

TEST_F(UiTest, TheWidgetListShowsTextClippingAndMissingGlyphs) {
  Canvas& canvas = MakeCanvas("Canvas");
  Label& fits = MakeLabel(canvas, {800, 120}, "สวัสดี ชานมไข่มุก");
  fits.Owner().SetName("Thai");
  Label& tight = MakeLabel(canvas, {200, 40}, kLongVietnamese);
  tight.Owner().SetName("Tight");
  tight.rectTransform().SetAnchoredPosition({0, -400});
  Label& odd = MakeLabel(canvas, {600, 120}, "\xF3\xB0\x80\x81 tea");  // a private-use character
  odd.Owner().SetName("Odd");
  odd.rectTransform().SetAnchoredPosition({0, 400});
  Label& gone = MakeLabel(canvas, {600, 120}, "off screen");
  gone.rectTransform().SetAnchoredPosition({0, 3000});

  std::vector<WidgetInfo> widgets = WidgetList::OnScreen();
  ASSERT_EQ(widgets.size(), 3u);
  EXPECT_EQ(widgets[0].path, "Canvas/Thai");
  EXPECT_EQ(widgets[0].kind, "Label");
  EXPECT_EQ(widgets[0].text, "สวัสดี ชานมไข่มุก");
  EXPECT_FALSE(widgets[0].clipped);
  EXPECT_NEAR(widgets[0].rect.width, 800, 0.01f);
  EXPECT_TRUE(widgets[1].clipped);
  EXPECT_EQ(widgets[2].missingGlyphs, 1);
}

}  // namespace
