#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_renderer.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

std::shared_ptr<Sprite> Cut(const std::shared_ptr<Texture2D>& page, float x) {
  auto s = std::make_shared<Sprite>();
  s->texture = page;
  s->rect = Rect(x, 0, 16, 16);
  return s;
}

TEST_F(UiTest, NeighboursSharingATextureMergeAndMasksCutGeometry) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto page = std::make_shared<Texture2D>(64, 16);
  Image& a = Panel(canvas, "A", {-200, 0}, {100, 100});
  Image& b = Panel(canvas, "B", {0, 0}, {100, 100});
  a.sprite = Cut(page, 0);
  b.sprite = Cut(page, 16);
  Label& label = Box(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {400, 100})
                     .Owner()
                     .AddComponent<Label>();
  label.SetText("Mirou");
  // A masked panel with a child twice as wide as the mask, all from the same page.
  Image& view = Panel(canvas, "View", {0, -400}, {200, 200});
  view.sprite = Cut(page, 32);
  view.Owner().AddComponent<RectMask>();
  Image& wide = Panel(view, "Wide", {0, 0}, {400, 100});
  wide.sprite = Cut(page, 48);
  Image& faded = Panel(canvas, "Faded", {300, 0}, {50, 50});
  faded.Owner().AddComponent<CanvasGroup>().alpha = 0;

  UiRenderer ui;
  Frame frame;
  ui.AppendTo(frame);
  ASSERT_EQ(frame.cameras.size(), 1u);
  EXPECT_TRUE(frame.cameras[0].orthographic);
  // Nothing from the page overlaps the label, so all four images share one draw; the faded one
  // is not drawn at all.
  ASSERT_EQ(frame.items.size(), 2u);
  EXPECT_EQ(frame.items[0].material->MainTexture(), page);
  // A, B and the view 2 triangles each; the wide child's two are cut into a quad each.
  EXPECT_EQ(frame.items[0].mesh->TriangleCount(), 2 + 2 + 2 + 4);
  float right = 0;
  for (const Vector3& p : frame.items[0].mesh->Vertices()) right = std::max(right, p.x);
  EXPECT_NEAR(right, 540 + 100, 0.01f);  // the wide child ends at the mask
  EXPECT_LT(frame.items[0].sortingOrder, frame.items[1].sortingOrder);
  for (const DrawItem& item : frame.items) EXPECT_EQ(item.layer, 5);

  // An image over the label must draw after it, so it cannot join the first draw.
  Image& over = Panel(canvas, "Over", {0, 300}, {100, 100});
  over.sprite = Cut(page, 0);
  Frame again;
  ui.AppendTo(again);
  ASSERT_EQ(again.items.size(), 3u);
  EXPECT_EQ(again.items[2].material->MainTexture(), page);
  EXPECT_EQ(again.items[2].mesh->TriangleCount(), 2);
  over.Owner().SetActive(false);

  // A world-space canvas draws in the world, on its object's layer, with its depth.
  canvas.renderMode = Canvas::RenderMode::World;
  canvas.Owner().SetLayer(0);
  canvas.GetTransform().SetPosition(Vector3(0, 1, 4));
  canvas.GetTransform().SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
  canvas.GetTransform().SetEulerAngles(Vector3(0, 30, 0));
  Frame worldFrame;
  ui.AppendTo(worldFrame);
  ASSERT_FALSE(worldFrame.items.empty());
  EXPECT_EQ(worldFrame.items[0].layer, 0);
  float zMin = 1e9f, zMax = -1e9f;
  for (const Vector3& p : worldFrame.items[0].mesh->Vertices()) {
    zMin = std::min(zMin, p.z);
    zMax = std::max(zMax, p.z);
  }
  EXPECT_GT(zMax - zMin, 0.5f);  // turned, so its two images lie at different depths
}

}  // namespace
