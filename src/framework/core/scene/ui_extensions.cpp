/*
 * Computes centres, bounds and corner points of UI rectangles, sprites, box colliders and camera
 * views, and makes small changes to anchors, pivots and alpha. The functions share no state; the
 * world corners of a collider build on its local ones, and full-parent layout builds on the anchor
 * step. The rectangle setters return their argument so that calls can be chained.
 */
#include "framework/core/scene/ui_extensions.h"

#include <algorithm>
#include <limits>

#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "framework/util/rect_extensions.h"

namespace Lumora::ObjectExtensions {

Engine::Vector3 GetWorldCenter(const Engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even when the
  // rectangle is rotated.
  return (corners[0] + corners[2]) * 0.5f;
}

Engine::Bounds GetWorldBounds(const Engine::RectTransform& rect) {
  // The limits start inverted so that the first corner replaces both. The upper one uses -max
  // because min() of a float is the smallest positive normal value, not the most negative.
  constexpr float big = std::numeric_limits<float>::max();
  Engine::Vector3 lo{big, big, big}, hi{-big, -big, -big};
  for (const Engine::Vector3& c : rect.GetWorldCorners()) {
    lo = Engine::Vector3::Min(lo, c);
    hi = Engine::Vector3::Max(hi, c);
  }
  return Engine::Bounds((lo + hi) * 0.5f, hi - lo);
}

Engine::Rect GetScreenRect(const Engine::RectTransform& rect) {
  const Engine::Canvas* canvas = rect.Owner().GetComponentInParent<Engine::Canvas>(true);
  if (!canvas || canvas->renderMode == Engine::Canvas::RenderMode::World) return {};
  // Camera canvases draw as overlays do, so both read the world corners directly.
  const auto corners = rect.GetWorldCorners();
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// Moves the anchors only; SetFullParent also zeroes the offsets, which puts the edges on the
// parent's.
Engine::RectTransform& SetFullParentAnchor(Engine::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  return rect;
}

Engine::RectTransform& SetFullParent(Engine::RectTransform& rect) {
  SetFullParentAnchor(rect);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  rect.SetPivot({0.5f, 0.5f});
  return rect;
}

Engine::RectTransform& SetPivot(Engine::RectTransform& rect, float x, float y) {
  rect.SetPivot({x, y});
  return rect;
}

// The sprite must have a texture. One at x = 128 and 64 wide on a 256 wide texture gives x 0.5 and
// width 0.25.
Engine::Rect LocalTextureRect(const Engine::Sprite& sprite) {
  const float w = static_cast<float>(sprite.texture->Width());
  const float h = static_cast<float>(sprite.texture->Height());
  return {sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h};
}

Engine::Vector2 ObjectSize(const Engine::Sprite& sprite) {
  return Engine::Vector2(sprite.rect.width, sprite.rect.height) / sprite.pixelsPerUnit;
}

void SetAlpha(Engine::Graphic& graphic, float a) { graphic.color.a = a; }

// The renderer's colour is reached through a getter and setter, so a copy is changed and written
// back with red, green and blue intact.
void SetAlpha(Engine::SpriteRenderer& renderer, float a) {
  Engine::Color c = renderer.color();
  c.a = a;
  renderer.SetColor(c);
}

std::array<Engine::Vector2, 4> GetLocalCorners(const Engine::BoxCollider2D& box) {
  Engine::Vector2 size = box.size();
  if (box.autoTiling)
    if (const auto* sprite = box.Owner().GetComponent<Engine::SpriteRenderer>())
      size = sprite->size();
  // The offset is the centre of the rectangle: offset (1, 0) with size (2, 4) spans x 0 to 2 and y
  // -2 to 2.
  const Engine::Rect r = MathExtensions::FromCenter(Engine::Rect{}, box.offset(), size);
  const auto corners = MathExtensions::GetCorners(r);
  return {corners[0], corners[1], corners[2], corners[3]};
}

std::array<Engine::Vector2, 4> GetWorldCorners(const Engine::BoxCollider2D& box) {
  std::array<Engine::Vector2, 4> corners = GetLocalCorners(box);
  for (Engine::Vector2& c : corners) {
    // Corners are placed on the collider's local z = 0 plane, and the world z is dropped
    // afterwards.
    const Engine::Vector3 w = box.GetTransform().TransformPoint({c.x, c.y, 0});
    c = {w.x, w.y};
  }
  return corners;
}

std::array<Engine::Vector3, 4> GetWorldCorners(const Engine::CameraComponent& camera,
                                               float distance) {
  return {
      camera.ViewportToWorldPoint({0, 0, distance}), camera.ViewportToWorldPoint({0, 1, distance}),
      camera.ViewportToWorldPoint({1, 1, distance}), camera.ViewportToWorldPoint({1, 0, distance})};
}

}  // namespace Lumora::ObjectExtensions
