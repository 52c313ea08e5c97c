/*
 * Measures scene objects by merging the boxes of their components, and uses renderer boxes to lay
 * a group out in rows. The typed getters go through the GetBounds template, which filters with
 * CountsForBounds and, given no getter, reads each box with DefaultBounds. Accurate mesh bounds
 * take their own path, corner by corner through world space. The remaining helpers stand alone and
 * keep no state between calls.
 */
#include "framework/core/scene/object_bounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_system.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/transform.h"
#include "framework/util/box_extensions.h"

namespace Lumora::ObjectUtils {

Engine::Bounds DefaultBounds(Engine::Component& c) {
  if (auto* collider = dynamic_cast<Engine::Collider*>(&c)) return collider->bounds();
  if (auto* collider2d = dynamic_cast<Engine::Collider2D*>(&c)) return collider2d->bounds();
  if (auto* renderer = dynamic_cast<Engine::RendererComponent*>(&c)) return renderer->bounds();
  // GetBounds still adds this zero box to its list, so a component of another kind needs a getter
  // to contribute a real one.
  return {};
}

bool CountsForBounds(Engine::Component& c, bool includeInactive) {
  // Every component carries its own enabled flag here, scripts included.
  return includeInactive || c.Enabled();
}

Engine::Bounds GetRendererBounds(Engine::SceneObject& go, bool includeInactive) {
  return GetBounds<Engine::RendererComponent>(go, includeInactive);
}
Engine::Bounds GetColliderBounds(Engine::SceneObject& go, bool includeInactive) {
  return GetBounds<Engine::Collider>(go, includeInactive);
}
Engine::Bounds GetCollider2DBounds(Engine::SceneObject& go, bool includeInactive) {
  return GetBounds<Engine::Collider2D>(go, includeInactive);
}

Engine::Bounds GetAccurateLocalMeshBounds(Engine::SceneObject& go, bool includeInactive) {
  std::vector<Engine::Vector3> points;
  const Engine::Transform& space = go.GetTransform();
  for (Engine::RendererComponent* r :
       go.GetComponentsInChildren<Engine::RendererComponent>(includeInactive)) {
    if (!dynamic_cast<Engine::MeshRenderer*>(r)) continue;
    const Engine::MeshFilter* filter = r->Owner().GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->Alive() || !filter->sharedMesh) continue;
    const Engine::Transform& holder = filter->GetTransform();
    // Every corner has to travel, because a rotated box is not bounded by its old minimum and
    // maximum. Turn a box spanning -1 to 1 in x and y by 45 degrees: those two corners both land
    // on x = 0, while the other two reach about -1.41 and 1.41.
    for (Engine::Vector3 corner : MathExtensions::GetCorners(filter->sharedMesh->GetBounds()))
      points.push_back(space.InverseTransformPoint(holder.TransformPoint(corner)));
  }
  return Math3DUtils::GetBounds(points);
}

namespace Detail {

void DistributeTransforms(const std::vector<Engine::Transform*>& items, Engine::Transform& parent,
                          Engine::Vector2 spacing, float minRowX) {
  float sum = 0;
  for (Engine::Transform* t : items) {
    sum += 2 * GetRendererBounds(t->Owner(), true).extents.x + spacing.x;
  }
  // Four items 3 wide with spacing x 1 sum to 16, so the limit is 4 and each gets its own row; a
  // minRowX of 8 would fit two per row.
  const float rowLimit = std::max(std::sqrt(sum), minRowX);
  float cursorX = 0, rowY = 0, tallest = 0;
  for (Engine::Transform* t : items) {
    const Engine::Bounds box = GetRendererBounds(t->Owner(), true);
    const float width = 2 * box.extents.x;
    // The very first item can open a new row too, leaving the first one empty.
    if (cursorX + width + spacing.x > rowLimit) {
      rowY += tallest + spacing.y;
      cursorX = 0;
      tallest = 0;
    }
    // Moving by the gap from the box's minimum corner lets the pivot lie anywhere: an item at x =
    // 5 whose box starts at 4 goes to x = 1 when cursorX is 0.
    t->SetPosition(t->position() + (Engine::Vector3(cursorX, rowY, 0) - box.min()));
    cursorX += width + spacing.x;
    tallest = std::max(tallest, 2 * box.extents.y);
  }
  if (items.empty()) return;
  // The parent's box is final only once the rows stand. One shared shift keeps the gaps between
  // items.
  const Engine::Vector3 shift = parent.position() - GetRendererBounds(parent.Owner(), true).center;
  for (Engine::Transform* t : items) t->SetPosition(t->position() + shift);
}

}  // namespace Detail

std::vector<Engine::Color> GetTexturePixelsSafe(const Engine::Texture& texture) {
  const Engine::Texture2D* readable = dynamic_cast<const Engine::Texture2D*>(&texture);
  // Declared outside the branch because readable may point at it until the pixels are converted.
  Engine::Texture2D copy(1, 1);
  if (!readable) {
    const auto* target = dynamic_cast<const Engine::RenderTexture*>(&texture);
    if (!target) throw std::invalid_argument("GetTexturePixelsSafe: a texture of unknown kind");
    Engine::RenderSystem::Device().ReadPixels(target, {0, 0, texture.Width(), texture.Height()},
                                              copy);
    readable = &copy;
  }
  std::vector<Engine::Color> pixels;
  pixels.reserve(readable->GetPixels32().size());
  for (Engine::Color32 p : readable->GetPixels32()) pixels.push_back(Engine::Color(p));
  return pixels;
}

// A null obj fails both casts and so gives null.
Engine::SceneObject* GetSceneObject(Engine::Object* obj) {
  if (auto* go = dynamic_cast<Engine::SceneObject*>(obj)) return go;
  if (auto* c = dynamic_cast<Engine::Component*>(obj)) return &c->Owner();
  return nullptr;
}

// Settings only: no velocity or pose is written.
void CopyRigidbody(const Engine::Rigidbody& from, Engine::Rigidbody& to) {
  to.SetMass(from.mass());
  to.SetDrag(from.drag());
  to.SetAngularDrag(from.angularDrag());
  to.SetConstraints(from.constraints());
  to.SetFreezeRotation(from.freezeRotation());
  to.SetUseGravity(from.useGravity());
  to.SetIsKinematic(from.isKinematic());
  to.SetCollisionDetectionMode(from.collisionDetectionMode());
}

}  // namespace Lumora::ObjectUtils
