/*
 * Renders a complete interface through GL and checks both how well it batches and what its pixels
 * look like. SVG strings are rasterized into one atlas, sprites from it go onto images under a
 * single canvas, and UiRenderer turns that canvas into a Frame that Screenshot captures. The draw
 * counts depend on all the pictures sharing one atlas page. The pixel checks use positions worked
 * out by hand from the layout, so moving or resizing an element means moving its probe as well.
 */
#include <cstdlib>
#include <fstream>

#include "engine/render/atlas.h"
#include "engine/render/gl_fixture.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/svg_rasterizer.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_renderer.h"
#include "ui_fixture.h"

namespace {

using namespace Engine;
using UiTesting::UiTest;

// The first two are byte colours because they are compared with pixels read back from the picture;
// the brown is a float colour for the labels.
const Color32 kCream(0xFF, 0xF4, 0xE0, 255), kSky(0xA8, 0xDD, 0xF0, 255);
const Color kBrown = Color32(0x5B, 0x37, 0x24, 255);

// A rounded cream card with a soft shadow below it; the border keeps the corners and shadow.
const char* kPanel = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160">
  <defs><filter id="s" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur stdDeviation="6"/></filter></defs>
  <rect x="18" y="24" width="124" height="124" rx="40" fill="#5B3724" opacity="0.28"
        filter="url(#s)"/>
  <rect x="16" y="14" width="128" height="128" rx="40" fill="#FFF4E0"/>
</svg>)svg";
// A chunky button: a darker lip below a lighter face.
const char* kButton = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120">
  <rect x="4" y="10" width="112" height="106" rx="36" fill="#5E9A45"/>
  <rect x="4" y="4" width="112" height="98" rx="36" fill="#8CC56B"/>
  <rect x="20" y="14" width="80" height="16" rx="8" fill="#FFFFFF" opacity="0.35"/>
</svg>)svg";
const char* kCup = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <rect x="44" y="4" width="8" height="30" rx="3" fill="#F47C8B"/>
  <rect x="18" y="22" width="60" height="12" rx="6" fill="#B79CE0"/>
  <path d="M22 34 L74 34 L66 90 L30 90 Z" fill="#D9A877" stroke="#5B3724" stroke-width="4"
        stroke-linejoin="round"/>
  <circle cx="38" cy="78" r="6" fill="#5B3724"/><circle cx="52" cy="80" r="6" fill="#5B3724"/>
  <circle cx="46" cy="68" r="6" fill="#5B3724"/><circle cx="59" cy="70" r="5" fill="#5B3724"/>
</svg>)svg";
// White, so that the image's own colour tints it: the slider's track and its fill share this one
// shape. With borders of 30 on a width of 64, a strip 4 wide is left to stretch.
const char* kPill = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect x="0" y="0" width="64" height="64" rx="32" fill="#FFFFFF"/></svg>)svg";
const char* kKnob = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <circle cx="48" cy="50" r="42" fill="#5B3724" opacity="0.25"/>
  <circle cx="48" cy="46" r="42" fill="#FFFFFF"/>
  <circle cx="48" cy="46" r="32" fill="#FFC845"/></svg>)svg";
// White for the same reason as the pill; the cooldown image gives it its colour.
const char* kDisc = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
  <circle cx="64" cy="64" r="62" fill="#FFFFFF"/></svg>)svg";

// Saves the picture for a person to look at, and does nothing unless the environment variable
// names a folder. The folder must already exist, since opening the file does not create it; a
// failed write is not reported and does not fail the test.
void Keep(const Texture2D& shot, const char* name) {
  const char* folder = std::getenv("MIROU_TEST_SHOTS");
  if (!folder) return;
  std::vector<std::uint8_t> png = shot.EncodeToPNG();
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

// Takes its GL set-up from GlFixture and borrows UiTest's static helpers without deriving from it,
// so it has to reset the scenes and the screen size itself. GL comes up first and goes down last,
// which means the scene objects are cleared before the GL fixture ends.
class UiDraw : public RenderTest::GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    Scenes::ResetAll();
    // The layout below is written in units of half a pixel, so a 720 unit track is 360 pixels wide
    // here. The capture must use this same size for the pixel checks to hold.
    UiScreen::Set(Vector2Int{540, 960});
  }
  void TearDown() override {
    Scenes::ResetAll();
    UiScreen::Reset();
    GlFixture::TearDown();
  }
};

// Gives the caller its own Sprite copied from the atlas entry. The name must have been added to
// the builder, because the result of the lookup is dereferenced at once.
std::shared_ptr<Sprite> Find(const Atlas& atlas, const char* name) {
  return std::make_shared<Sprite>(*atlas.Find(name));
}

// Places a label in a box centred at an offset from its parent's centre, and returns it so that
// the caller can set more, such as the bold style.
Label& Text(Component& parent, const char* name, Vector2 at, Vector2 size, const char* text,
            int fontSize, Color color) {
  RectTransform& r = UiTest::Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  Label& l = r.Owner().AddComponent<Label>();
  l.SetText(text);
  l.fontSize = fontSize;
  l.color = color;
  return l;
}

// A settings-like card: a nine-slice panel, a title, a chunky button with an icon and a label,
// a slider, a cooldown disc, and labels in Thai, Arabic and Japanese.
TEST_F(UiDraw, APanelDrawsInAFewBatchesAndLooksRight) {
  AtlasBuilder builder;
  // The last four numbers are the borders that slicing leaves unstretched. The card's left corners
  // end at 16 + 40 = 56 texels, inside the border of 64, so they keep their shape while the middle
  // 32 texels stretch.
  builder.Add("panel", SvgRasterizer::Rasterize(kPanel, 1), {0.5f, 0.5f}, 100, {64, 64, 64, 64});
  builder.Add("button", SvgRasterizer::Rasterize(kButton, 1), {0.5f, 0.5f}, 100, {44, 44, 44, 44});
  builder.Add("cup", SvgRasterizer::Rasterize(kCup, 1));
  builder.Add("pill", SvgRasterizer::Rasterize(kPill, 1), {0.5f, 0.5f}, 100, {30, 30, 30, 30});
  builder.Add("knob", SvgRasterizer::Rasterize(kKnob, 1));
  builder.Add("disc", SvgRasterizer::Rasterize(kDisc, 1));
  Atlas atlas = builder.Build();
  // Checked before anything is drawn, because a second page would split the pictures into more
  // draws and make the count below meaningless.
  ASSERT_EQ(atlas.Pages().size(), 1u);

  Canvas& canvas = UiTest::MakeCanvas("Canvas");
  Image& panel = UiTest::Panel(canvas, "Panel", {0, 0}, {940, 1240});
  panel.sprite = Find(atlas, "panel");
  panel.type = Image::Type::Sliced;
  Text(panel, "Title", {0, 500}, {760, 110}, "<b>Mirou</b> Tea", 72, kBrown);

  Image& face = UiTest::Panel(panel, "Start", {0, 300}, {520, 170});
  face.sprite = Find(atlas, "button");
  face.type = Image::Type::Sliced;
  face.Owner().AddComponent<Button>().transition = Selectable::Transition::Sink;
  Image& icon = UiTest::Panel(face, "Icon", {-150, 6}, {110, 110});
  icon.sprite = Find(atlas, "cup");
  icon.preserveAspect = true;
  Text(face, "Label", {60, 6}, {300, 110}, "Start", 60, Color::white).fontStyle = FontStyle::Bold;

  Image& track = UiTest::Panel(panel, "Sugar", {0, 90}, {720, 56});
  track.sprite = Find(atlas, "pill");
  track.type = Image::Type::Sliced;
  track.color = Color32(0xD9, 0xA8, 0x77, 255);
  Slider& slider = track.Owner().AddComponent<Slider>();
  // Anchored to the track's left edge with no width of its own, so whatever width it shows comes
  // from the slider's value.
  RectTransform& fill = UiTest::Box(track, "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
  Image& fillImage = fill.Owner().AddComponent<Image>();
  fillImage.sprite = Find(atlas, "pill");
  fillImage.type = Image::Type::Sliced;
  fillImage.color = Color32(0xB7, 0x9C, 0xE0, 255);
  RectTransform& handle = UiTest::Box(track, "Handle", {0, 0.5f}, {0, 0.5f}, {0, 0}, {120, 120});
  handle.Owner().AddComponent<Image>().sprite = Find(atlas, "knob");
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetValue(0.6f);

  Image& cooldown = UiTest::Panel(panel, "Cooldown", {300, -80}, {150, 150});
  cooldown.sprite = Find(atlas, "disc");
  cooldown.color = Color32(0xF4, 0x7C, 0x8B, 255);
  cooldown.type = Image::Type::Filled;
  cooldown.fillOrigin = int(Image::Origin360::Top);
  // Clockwise from the top, 0.65 covers 234 degrees and leaves the upper left open.
  cooldown.SetFillAmount(0.65f);

  Text(panel, "Thai", {-100, -60}, {600, 90}, "ชานมไข่มุก หวานน้อย", 48, kBrown);
  Text(panel, "Arabic", {-100, -200}, {600, 90}, "شاي بالحليب واللؤلؤ", 48, kBrown);
  Text(panel, "Japanese", {0, -360}, {760, 90}, "タピオカミルクティー", 48, kBrown);

  Renderer renderer(*device_);
  UiRenderer ui;
  Frame frame;
  Camera world;  // the sky behind the interface
  world.backgroundColor = Color(kSky);
  // A mask of 0 lets no layer through, so this camera adds the background colour and no draws.
  world.cullingMask = 0;
  frame.cameras.push_back(world);
  ui.AppendTo(frame);
  Texture2D shot = Screenshot::Capture(renderer, frame, 540, 960);
  Keep(shot, "ui_panel.png");

  // Every picture comes from one atlas page and none lies over a label: one draw for them all,
  // then one for each of the five labels' own textures.
  EXPECT_EQ(ui.LastDrawCount(), 6);
  EXPECT_LE(renderer.Stats().drawCalls, 6);
  // Compares the three colour channels separately and ignores alpha.
  auto near = [](Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  };
  EXPECT_TRUE(near(shot.GetPixel32(5, 5), kSky, 2)) << shot.GetPixel32(5, 5);
  // Pixels count up from the bottom left, so a point at (x, y) units from the centre is at (270 +
  // x / 2, 480 + y / 2). This one is 420 units left of the centre, inside the card's half width of
  // 470; the one above it lies outside the card.
  EXPECT_TRUE(near(shot.GetPixel32(60, 480), kCream, 3)) << shot.GetPixel32(60, 480);
  // The button's face is matcha, its label white ink somewhere over it.
  Color32 button = shot.GetPixel32(270 + 105, 480 + 150 - 8);
  EXPECT_TRUE(near(button, Color32(0x8C, 0xC5, 0x6B, 255), 6)) << button;
  // The slider's fill is taro left of the handle, milk tea right of it.
  float split = 270 + (-360 + 0.6f * 720) / 2;
  // The split is at 270 + 72 / 2 = 306. The knob is 60 pixels wide, so probes 60 to either side
  // clear its radius of 30.
  EXPECT_TRUE(near(shot.GetPixel32(int(split) - 60, 480 + 45), Color32(0xB7, 0x9C, 0xE0, 255), 6));
  EXPECT_TRUE(near(shot.GetPixel32(int(split) + 60, 480 + 45), Color32(0xD9, 0xA8, 0x77, 255), 6));
  // The cooldown disc: filled clockwise from the top, so the left of its top is still empty.
  EXPECT_TRUE(
      near(shot.GetPixel32(270 + 150 + 20, 480 - 40 + 20), Color32(0xF4, 0x7C, 0x8B, 255), 8));
  // The disc's centre is at (420, 440) with a radius of about 36 pixels. This probe is about 32
  // away, so it is within the disc's outline and shows the card through the open part.
  EXPECT_TRUE(near(shot.GetPixel32(270 + 150 - 20, 480 - 40 + 25), kCream, 8));
}

}  // namespace
