// The hierarchy side of Transform: parents, children, sibling order and moves between scenes.

#include <algorithm>
#include <stdexcept>

#include "engine/scene/parent_changes.h"
#include "engine/scene/scene_internals.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// Divides axis by axis: (2, 3, 4) by (2, 0, 4) gives (1, 3, 1).
Vector3 Divide(Vector3 a, Vector3 b) {
  // A flattened parent axis keeps the child's scale rather than blowing it up.
  auto part = [](float x, float y) { return y == 0 ? x : x / y; };
  return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
}

// Grows by one with each actual parent change, so a caller can compare two readings to see whether
// the hierarchy was relinked in between.
std::uint64_t parentChanges = 0;

}  // namespace

// The list this transform stands in: its parent's children, or the scene's roots when it has no
// parent. It is the live list, and which one it is changes as soon as parent_ does.
std::vector<Transform*>& Transform::Siblings() const {
  return parent_ ? parent_->children_ : Owner().scene_->roots_;
}

std::uint64_t ParentChangeCount() { return parentChanges; }

// Relinks the transform, moves its subtree to the new parent's scene if needed, then restores the
// world pose when asked. Without worldPositionStays the local values stay, and the object moves
// along with its new parent.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (!parent->Alive() || !parent->Owner().Alive()))
    throw std::invalid_argument("cannot parent to a destroyed transform");
  // IsChildOf counts the transform itself, so this one test rules out both cases. A cycle would
  // make the upward walks endless.
  if (parent && parent->IsChildOf(*this))
    throw std::invalid_argument("cannot parent a transform to itself or to one of its children");
  SceneObject& owner = Owner();
  // The active state and world pose are read before the relinking, as both depend on the old
  // parent.
  bool wasActive = owner.ActiveInHierarchy();
  Vector3 worldPosition = position(), worldScale = lossyScale();
  Quaternion worldRotation = rotation();

  auto& siblings = Siblings();
  // Has to come before parent_ changes, or Siblings() would give the new list, where this
  // transform is not yet found.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = parent;
  ++parentChanges;
  if (parent) {
    parent->children_.push_back(this);
    if (parent->Owner().scene_ != owner.scene_)
      SceneInternals::SetScene(owner, *parent->Owner().scene_);
  } else {
    // The scene stays the same, so a detached object becomes the last root of the scene it was in.
    owner.scene_->roots_.push_back(this);
  }
  SceneInternals::RefreshActive(owner);
  if (worldPositionStays) {
    // Expresses the old world pose in the parent's space. For scale, a world scale of 6 under a
    // parent scaled by 2 becomes a local 3.
    localRotation_ =
        parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    localScale_ = parent ? Divide(worldScale, parent->lossyScale()) : worldScale;
  }
  Changed();
  // Comes last, when links and pose are final, and only if the move switched the object on or off
  // in the hierarchy.
  if (wasActive != owner.ActiveInHierarchy()) SceneInternals::SyncSubtree(owner);
}

// Updates the scene pointer of the whole subtree; the scenes' root lists are left to the caller.
void SceneInternals::SetScene(SceneObject& root, Scene& scene) {
  std::vector<SceneObject*> objects;
  Preorder(root, objects);
  for (SceneObject* o : objects) o->scene_ = &scene;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("child index out of range");
  return *children_[static_cast<std::size_t>(index)];
}

// Walks down one name per step, taking the first living child that matches. An empty path gives
// this transform, and a name without a match gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are passed over, so "Panel//Button" and "/Panel/Button/" both find Panel/Button.
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : at->children_)
      if (child->Owner().Alive() && child->Owner().Name() == name) {
        next = child;
        break;
      }
    at = next;
  }
  return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
  // Works on a copy, since SetParent removes each child from children_ during the loop.
  std::vector<Transform*> children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

// Walks up from this transform, starting with itself, so a transform counts as its own child.
bool Transform::IsChildOf(const Transform& parent) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &parent) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  int last = static_cast<int>(siblings.size()) - 1;
  // Out-of-range indexes go to the nearest end: in a list of four, -3 becomes 0 and 9 becomes 3.
  index = std::clamp(index, 0, last);
  auto from = std::find(siblings.begin(), siblings.end(), this);
  auto to = siblings.begin() + index;
  // Rotating moves just this entry and keeps the order of the others. In A B C D, moving A to 2
  // gives B C A D, and moving D to 1 gives A D B C.
  if (from < to)
    std::rotate(from, from + 1, to + 1);
  else if (to < from)
    std::rotate(to, from, from + 1);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

}  // namespace Engine
