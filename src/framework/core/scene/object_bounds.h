#pragma once
// Bounds of a scene object's renderers, colliders or meshes, a row layout of objects, pairs of
// found objects, the scene object behind an engine object, template copies, the copy of a rigid
// body's settings and a texture's pixels wherever they live.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer_component.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_object.h"
#include "framework/util/math_3d_utils.h"

namespace Lumora::ObjectUtils {

namespace Detail {
void DistributeTransforms(const std::vector<Engine::Transform*>& items, Engine::Transform& parent,
                          Engine::Vector2 spacing, float minRowX);
}  // namespace Detail

using BoundsGetter = std::function<Engine::Bounds(Engine::Component&)>;

// A 3D collider's bounds, else a 2D collider's, else a renderer's; the zero box otherwise.
Engine::Bounds DefaultBounds(Engine::Component& c);
// Colliders, renderers and scene scripts count only while enabled, unless includeInactive.
bool CountsForBounds(Engine::Component& c, bool includeInactive);

// The union of getBounds over the object's alive T (particle renderers left out), in order.
template <class T>
Engine::Bounds GetBounds(Engine::SceneObject& go, bool includeInactive,
                         const BoundsGetter& getBounds = nullptr) {
  std::vector<Engine::Bounds> boxes;
  for (T* t : go.GetComponentsInChildren<T>(includeInactive)) {
    Engine::Component& c = *t;
    if (!c.Alive() || dynamic_cast<Engine::ParticleSystem*>(&c)) continue;
    if (!CountsForBounds(c, includeInactive)) continue;
    boxes.push_back(getBounds ? getBounds(c) : DefaultBounds(c));
  }
  return Math3DUtils::UnionBounds(boxes);
}
template <class T>
Engine::Bounds GetBounds(const std::vector<Engine::SceneObject*>& objects, bool includeInactive,
                         const BoundsGetter& getBounds = nullptr) {
  std::vector<Engine::Bounds> boxes;
  for (Engine::SceneObject* go : objects)
    if (go && go->Alive()) boxes.push_back(GetBounds<T>(*go, includeInactive, getBounds));
  return Math3DUtils::UnionBounds(boxes);
}
Engine::Bounds GetRendererBounds(Engine::SceneObject& go, bool includeInactive);
Engine::Bounds GetColliderBounds(Engine::SceneObject& go, bool includeInactive);
Engine::Bounds GetCollider2DBounds(Engine::SceneObject& go, bool includeInactive);

// The box of the object's mesh renderers in the object's own local space: the corners of each
// mesh's own box carried through its object into world space and back into go's space. Other
// renderers add nothing; no mesh gives the zero box.
Engine::Bounds GetAccurateLocalMeshBounds(Engine::SceneObject& go, bool includeInactive);

// Lays the items out in rows by their renderer boxes (inactive parts included): a row is at most
// the square root of the summed widths and spacing x, and at least minRowX, wide; rows stack up
// by the tallest item plus spacing y. Then the whole group moves so that the parent's renderer
// box is centred on the parent's position.
template <class T>
void DistributeObjects(const std::vector<T*>& list, Engine::Transform& parent,
                       Engine::Vector2 spacing, float minRowX) {
  std::vector<Engine::Transform*> items;
  for (T* item : list) items.push_back(&item->GetTransform());
  Detail::DistributeTransforms(items, parent, spacing, minRowX);
}

// The texture's pixels; a render target's are read back from the graphics device.
std::vector<Engine::Color> GetTexturePixelsSafe(const Engine::Texture& texture);

// One (object, "scene") pair per active loaded T when scene is true; assets is not used.
template <class T>
std::vector<std::pair<T*, std::string>> GetObjectsOfType(bool scene, bool assets = false) {
  (void)assets;
  std::vector<std::pair<T*, std::string>> found;
  if (scene)
    for (T* t : Engine::FindObjectsOfType<T>()) found.emplace_back(t, "scene");
  return found;
}

// The object itself for a scene object, its owner for a component, else none.
Engine::SceneObject* GetSceneObject(Engine::Object* obj);

// A copy of the template under parent; connect is kept for callers that pass it.
template <class T>
T* Instantiate(const T& templ, Engine::Transform* parent, bool connect = false) {
  (void)connect;
  Engine::SceneObject& copy = Engine::Instantiate(templ.Owner(), parent);
  return copy.GetComponent<T>();
}

// Mass, drags, constraints, rotation freeze, gravity, kinematic flag and collision detection.
void CopyRigidbody(const Engine::Rigidbody& from, Engine::Rigidbody& to);

}  // namespace Lumora::ObjectUtils
