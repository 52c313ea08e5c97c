/*
 * Switches, restarts, ranks and adjusts other engine objects from settings held in small
 * components that share no state with one another. ObjectToggler, InheritSorting, CollisionIgnorer
 * and ShadowDistanceChanger act when created, enabled or disabled, ReEnabler and SiblingIndexer
 * work only when called, and TextureRunner works every frame. References are tested for null and
 * for being alive before use, and one that fails is skipped or replaced by a fallback. A Bool3
 * setting that is neither true nor false leaves things as they are. Each Describe registers its
 * component's members under string names.
 */
#include "framework/components/objects/object_components.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/quality_settings.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/tools/render_utils.h"

namespace Lumora {

namespace {
// Every component carries an enabled flag, but on the ones that only place an object or hold its
// mesh it does nothing; a list that names one of them most likely meant its object.
bool HasSwitch(const Engine::Object& component) {
  return !dynamic_cast<const Engine::Transform*>(&component) &&
         !dynamic_cast<const Engine::RectTransform*>(&component) &&
         !dynamic_cast<const Engine::MeshFilter*>(&component);
}
}  // namespace

// Without a value each entry is inverted from its own state, not set to a common one: a list that
// is on, off becomes off, on. Toggling therefore keeps a mixed list mixed, while SetAll makes it
// uniform.
void ObjectToggler::Apply(std::optional<bool> b) {
  // A switch may change the list; walk what is there by index.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    Engine::Object* o = objects[i].Get();
    // Empty and destroyed entries are passed over without a log line; only live entries of an
    // unsuitable kind are reported.
    if (!o || !o->Alive()) continue;
    if (auto* object = dynamic_cast<Engine::SceneObject*>(o)) {
      // ActiveSelf is the object's own flag, so an object that is hidden only because its parent
      // is inactive still counts as on and is switched off by a toggle.
      object->SetActive(b.value_or(!object->ActiveSelf()));
    } else if (auto* component = dynamic_cast<Engine::Component*>(o); component && HasSwitch(*o)) {
      component->SetEnabled(b.value_or(!component->Enabled()));
    } else if (component) {
      Engine::Log::Error(o->LogName() + " does not have enabled property", o);
    } else {
      Engine::Log::Error(o->LogName() + " can not be toggled", o);
    }
  }
}

void ObjectToggler::SetInit() {
  if (initValue.IsTrue())
    SetAll(true);
  else if (initValue.IsFalse())
    SetAll(false);
}

void ObjectToggler::OnCreate() {
  if (initOnAwake) SetInit();
}

// The initial value goes first and the toggle then inverts its result: with both options on and
// initValue true, the entries are set on and then turned off again.
void ObjectToggler::OnEnable() {
  if (initOnEnable) SetInit();
  if (toggleOnEnable) Toggle();
}

// The registered names are strings separate from the C++ identifiers, so renaming a member in code
// does not rename it here.
void ObjectToggler::Describe(Engine::TypeBuilder<ObjectToggler>& type) {
  type.Name("Lumora.ObjectToggler")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("initOnAwake", &ObjectToggler::initOnAwake)
      .Field("initOnEnable", &ObjectToggler::initOnEnable)
      .Field("initValue", &ObjectToggler::initValue)
      .Field("toggleOnEnable", &ObjectToggler::toggleOnEnable)
      .Field("objects", &ObjectToggler::objects)
      .Method("Toggle", &ObjectToggler::Toggle)
      .Method("SetAll", &ObjectToggler::SetAll)
      .Method("SetInit", &ObjectToggler::SetInit);
}

// One frame mark serves both ReEnable and ReActive, so with oncePerFrame whichever runs first
// blocks the other until the next frame. Without oncePerFrame the mark is still written but not
// consulted.
bool ReEnabler::ShouldRe() const {
  return !oncePerFrame || LastReFrame < Engine::Time::FrameCount();
}
void ReEnabler::PreRe() { LastReFrame = Engine::Time::FrameCount(); }

void ReEnabler::ReEnable() {
  if (!ShouldRe()) return;
  // The frame is marked before the switching, because handlers run by the switch may call back
  // into this component; with oncePerFrame such a nested call finds the mark and returns instead
  // of recursing.
  PreRe();
  Engine::Component* mono = targetMono.Get();
  if (!mono || !mono->Alive()) return;
  mono->SetEnabled(false);
  mono->SetEnabled(true);
}

void ReEnabler::ReActive() {
  if (!ShouldRe()) return;
  PreRe();
  Engine::SceneObject* object = targetObject.Get();
  // With no live targetObject the component restarts the object it sits on, which also takes this
  // component through the deactivation and back.
  if (!object || !object->Alive()) object = &Owner();
  object->SetActive(false);
  object->SetActive(true);
}

void ReEnabler::Describe(Engine::TypeBuilder<ReEnabler>& type) {
  type.Name("Lumora.ReEnabler")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("targetMono", &ReEnabler::targetMono)
      .Field("targetObject", &ReEnabler::targetObject)
      .Field("oncePerFrame", &ReEnabler::oncePerFrame)
      .Field("LastReFrame", &ReEnabler::LastReFrame)
      .Attr("Transient")
      .Method("ReEnable", &ReEnabler::ReEnable)
      .Method("_ReEnable", &ReEnabler::_ReEnable)
      .Method("ReActive", &ReEnabler::ReActive)
      .Method("_ReActive", &ReEnabler::_ReActive)
      .Method("ShouldRe", &ReEnabler::ShouldRe)
      .Method("PreRe", &ReEnabler::PreRe);
}

// Ranks this indexer by collecting the indexers on all siblings, itself included, and sorting them
// by value. For siblings with values 2, 0, 2 the sorted order is second, first, third, so their
// indexes are 1, 0 and 2. Nothing is cached: each call gathers and sorts again, so a changed value
// or sibling order shows at the next call.
int SiblingIndexer::Index() const {
  std::vector<const SiblingIndexer*> candidates;
  auto collect = [&](const Engine::SceneObject& sibling) {
    for (const SiblingIndexer* s : sibling.GetComponents<SiblingIndexer>()) candidates.push_back(s);
  };
  if (const Engine::Transform* parent = GetTransform().parent()) {
    for (int i = 0; i < parent->childCount(); ++i) collect(parent->GetChild(i).Owner());
  } else {
    // An object without a parent has the scene's root objects as its siblings; until the scene is
    // loaded that list is not consulted and the index is 0.
    const Engine::Scene& scene = Owner().GetScene();
    if (!scene.IsLoaded()) return 0;
    for (const Engine::SceneObject* root : scene.RootObjects()) collect(*root);
  }
  // Gathered in sibling order, so a stable sort by value keeps that order among equals.
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const SiblingIndexer* a, const SiblingIndexer* b) { return a->value < b->value; });
  const auto self = std::find(candidates.begin(), candidates.end(), this);
  return static_cast<int>(self - candidates.begin());
}

// An object without an indexer gives 0, the same as one in first place, so a caller cannot tell
// the two apart from the result.
int SiblingIndexer::GetIndex(const Engine::SceneObject& object) {
  const SiblingIndexer* indexer = object.GetComponent<SiblingIndexer>();
  return indexer ? indexer->Index() : 0;
}

void SiblingIndexer::Describe(Engine::TypeBuilder<SiblingIndexer>& type) {
  type.Name("Lumora.SiblingIndexer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("value", &SiblingIndexer::value)
      .Field("includeInactive", &SiblingIndexer::includeInactive)
      .Property("CalculatingValue", &SiblingIndexer::CalculatingValue)
      .Property("Index", &SiblingIndexer::Index);
}

void InheritSorting::Inherit() {
  // The source's values are copied before any target is written, so a source that is also among
  // the targets does not shift the numbers for those after it. With a source order of 5 and
  // offsetOrder 2, each live target gets 7.
  int layer = 0, order = 0;
  if (parentType == ParentType::Renderer) {
    auto* source = dynamic_cast<Engine::RendererComponent*>(manualParent.Get());
    // A manualParent that is empty or of another kind than parentType asks for falls back to the
    // search through the parents.
    if (!source) source = Owner().GetComponentInParent<Engine::RendererComponent>(true);
    if (!source || !source->Alive()) return;
    layer = source->sortingLayerID;
    order = source->sortingOrder;
  } else if (parentType == ParentType::Canvas) {
    auto* source = dynamic_cast<Engine::Canvas*>(manualParent.Get());
    if (!source) source = Owner().GetComponentInParent<Engine::Canvas>(true);
    // A canvas that does not draw apart is not used as a source; the targets then keep the sorting
    // they had.
    if (!source || !source->Alive() || !source->DrawsApart()) return;
    layer = source->sortingLayerID;
    order = source->sortingOrder;
  } else {
    return;
  }
  std::vector<Engine::RendererComponent*> targets;
  for (const auto& r : manualRenderers) targets.push_back(r.Get());
  // The test is on the list's length, not on its entries: a list holding only empty references
  // still prevents the search, and nothing is written.
  if (manualRenderers.empty())
    targets = Owner().GetComponentsInChildren<Engine::RendererComponent>(false);
  for (Engine::RendererComponent* target : targets) {
    if (!target || !target->Alive()) continue;
    target->sortingLayerID = layer + offsetLayer;
    target->sortingOrder = order + offsetOrder;
  }
}

void InheritSorting::Describe(Engine::TypeBuilder<InheritSorting>& type) {
  type.Name("Lumora.InheritSorting")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("parentType", &InheritSorting::parentType)
      .Field("offsetLayer", &InheritSorting::offsetLayer)
      .Field("offsetOrder", &InheritSorting::offsetOrder)
      .Field("manualParent", &InheritSorting::manualParent)
      .Field("manualRenderers", &InheritSorting::manualRenderers)
      .Method("Inherit", &InheritSorting::Inherit);
}

// Goes through the full product of the two lists, so 2 and 3 live colliders make 6 calls. Pairs
// within one list are not touched, and a pair with an empty or destroyed side is skipped.
void CollisionIgnorer::ToggleIgnore(bool b) {
  for (const auto& first : colliders1) {
    for (const auto& second : colliders2) {
      Engine::Collider* a = first.Get();
      Engine::Collider* c = second.Get();
      if (a && c && a->Alive() && c->Alive()) Engine::Physics::IgnoreCollision(*a, *c, b);
    }
  }
}

void CollisionIgnorer::OnCreate() {
  if (ignoreOnAwake.IsTrue())
    SetIgnore();
  else if (ignoreOnAwake.IsFalse())
    SetAllow();
}

void CollisionIgnorer::Describe(Engine::TypeBuilder<CollisionIgnorer>& type) {
  type.Name("Lumora.CollisionIgnorer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("colliders1", &CollisionIgnorer::colliders1)
      .Field("colliders2", &CollisionIgnorer::colliders2)
      .Field("ignoreOnAwake", &CollisionIgnorer::ignoreOnAwake)
      .Method("ToggleIgnore", &CollisionIgnorer::ToggleIgnore)
      .Method("SetIgnore", &CollisionIgnorer::SetIgnore)
      .Method("SetAllow", &CollisionIgnorer::SetAllow);
}

void ShadowDistanceChanger::OnEnable() {
  // The current distance must be saved before the new one is set, or OnDisable would restore this
  // component's own value.
  cachedDistance = Engine::QualitySettings::shadowDistance();
  Engine::QualitySettings::SetShadowDistance(distance);
}

void ShadowDistanceChanger::OnDisable() {
  // The setting is restored only while it still equals this component's distance. With 50 before
  // and 100 set here, disabling brings back 50; if other code has set 80 meanwhile, 80 stays.
  if (cachedDistance && Engine::QualitySettings::shadowDistance() == distance)
    Engine::QualitySettings::SetShadowDistance(*cachedDistance);
}

void ShadowDistanceChanger::Describe(Engine::TypeBuilder<ShadowDistanceChanger>& type) {
  type.Name("Lumora.ShadowDistanceChanger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("distance", &ShadowDistanceChanger::distance);
}

Engine::RendererComponent* TextureRunner::Target() {
  // The manual target is tested at every call, so it takes over as soon as it is set and live,
  // even after a search has stored another renderer.
  if (Engine::RendererComponent* manual = manualTarget.Get(); manual && manual->Alive())
    return manual;
  Engine::RendererComponent* found = _target.Get();
  if (!found || !found->Alive()) {
    found = Owner().GetComponentInChildren<Engine::RendererComponent>(true);
    // The found renderer is kept so that the hierarchy is not searched every frame; a new search
    // happens only once it is gone, or while none has been found.
    _target = found;
  }
  return found;
}

// Takes the starting scale and offset from the material so that scrolling continues from its own
// values. A negative matIndex covers the whole renderer and has no single material, so slot 0 is
// read for it. If the slot is out of range or empty, curr keeps its initial value.
void TextureRunner::OnCreate() {
  Engine::RendererComponent* target = Target();
  if (!target) return;
  const std::vector<std::shared_ptr<Engine::Material>> materials = target->sharedMaterials();
  const std::size_t slot = matIndex >= 0 ? static_cast<std::size_t>(matIndex) : 0;
  if (slot < materials.size() && materials[slot]) curr = materials[slot]->GetVector(VecName());
}

void TextureRunner::OnUpdate() {
  Engine::RendererComponent* target = Target();
  if (!target) return;
  // Standing still writes nothing, so a runner that is stopped leaves the block to others.
  if (speed == Engine::Vector2::zero) return;
  const float dt = Engine::Time::DeltaTime();
  // Only the offset moves; the scale in x and y is written back unchanged. A speed.x of 0.5 with a
  // 0.02 second frame adds 0.01 to curr.z.
  curr.z += speed.x * dt;
  curr.w += speed.y * dt;
  PropertyBlock& block = RenderUtils::MPB();
  const int slot = matIndex >= 0 ? matIndex : -1;
  // The renderer's block is read before it is changed and written back, so that overrides of other
  // properties in it survive. Reading and writing must use the same slot.
  target->GetPropertyBlock(block, slot);
  block.SetVector(VecName(), curr);
  target->SetPropertyBlock(block, slot);
}

void TextureRunner::Describe(Engine::TypeBuilder<TextureRunner>& type) {
  type.Name("Lumora.TextureRunner")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("speed", &TextureRunner::speed)
      .Field("matIndex", &TextureRunner::matIndex)
      .Field("manualTarget", &TextureRunner::manualTarget)
      .Field("textureName", &TextureRunner::textureName)
      .Property("VecName", &TextureRunner::VecName);
}

}  // namespace Lumora
