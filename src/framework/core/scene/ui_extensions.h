#pragma once
// Extensions on UI rectangles, graphics, sprites, 2D box colliders and cameras: centres, bounds
// and screen rectangles, full-parent anchoring, alpha changes and corner points.

#include <array>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/rect.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Lumora::ObjectExtensions {

// The midpoint of the bottom-left and top-right world corners.
Engine::Vector3 GetWorldCenter(const Engine::RectTransform& rect);
Engine::Bounds GetWorldBounds(const Engine::RectTransform& rect);
// Under an overlay or camera canvas, the world corners' x and y; the zero rectangle without a
// canvas or under a world-space one.
Engine::Rect GetScreenRect(const Engine::RectTransform& rect);
Engine::RectTransform& SetFullParentAnchor(Engine::RectTransform& rect);
Engine::RectTransform& SetFullParent(Engine::RectTransform& rect);
Engine::RectTransform& SetPivot(Engine::RectTransform& rect, float x, float y);

// The sprite's rectangle as fractions of its texture.
Engine::Rect LocalTextureRect(const Engine::Sprite& sprite);
// Pixel size over pixels per unit.
Engine::Vector2 ObjectSize(const Engine::Sprite& sprite);
void SetAlpha(Engine::Graphic& graphic, float a);
void SetAlpha(Engine::SpriteRenderer& renderer, float a);

// (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin) around the offset; a tiled collider
// takes its sprite renderer's drawn size.
std::array<Engine::Vector2, 4> GetLocalCorners(const Engine::BoxCollider2D& box);
std::array<Engine::Vector2, 4> GetWorldCorners(const Engine::BoxCollider2D& box);
// Bottom-left, top-left, top-right, bottom-right of the view at that distance.
std::array<Engine::Vector3, 4> GetWorldCorners(const Engine::CameraComponent& camera,
                                               float distance);

}  // namespace Lumora::ObjectExtensions
