/*
 * Clones a subtree in three passes. MakeTree builds the objects and bare components and records
 * each original with its copy, CopyMembers then fills the components through reflection, and the
 * active states are set at the end. The map has to be complete before members are copied, because
 * a member may refer to an object that comes later in the tree. A reference that the map does not
 * know is kept as it is.
 */
#include "engine/scene/object_clone.h"

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::ObjectClone {

namespace {

using Map = std::unordered_map<const Object*, Object*>;
// The originals and their copies in the order they were made; the map is for look-ups only.
using Pairs = std::vector<std::pair<const Object*, Object*>>;

// Decides which members take part: fields, and properties that can be both read and written, as
// the value is read from the source and set on the copy.
bool Copied(const Member& member) {
  if (member.IsStatic() || member.FindAttribute("Transient")) return false;
  if (member.Kind() == MemberKind::Field) return true;
  return member.Kind() == MemberKind::Property && member.CanRead() && member.CanWrite();
}

// A deep copy of a member's value: lists, dictionaries and records are made anew, objects inside
// the cloned subtree become their copies.
Value Copy(const Value& value, const Map& map) {
  if (value.IsNull()) return value;
  const Type& type = *value.GetType();
  switch (type.Kind()) {
    // A reference to a child of the cloned object becomes one to the copied child; a reference to
    // an object elsewhere in the scene still points there.
    case TypeKind::Object: {
      auto it = map.find(value.GetObject());
      return it == map.end() ? value : Value::From(it->second);
    }
    case TypeKind::List: {
      Value list = type.Create();
      for (std::size_t i = 0; i < type.Count(value); ++i)
        type.Add(list, Copy(type.Element(value, i), map));
      return list;
    }
    case TypeKind::Dictionary: {
      Value dictionary = type.Create();
      type.ForEach(value, [&](const Value& key, const Value& item) {
        type.Put(dictionary, key, Copy(item, map));
        return true;
      });
      return dictionary;
    }
    case TypeKind::Struct:
    case TypeKind::Class: {
      // A shared asset (a sprite, a mesh) keeps what its members do not hold: share it.
      if (type.FindAttribute("SharedAsset")) return value;
      std::vector<const Member*> members;
      for (const Member* m : type.GetMembersAndBasePrivates(Instance | Public | NonPublic))
        if (Copied(*m)) members.push_back(m);
      // With no member to copy, or no way to create a new record, the value itself is passed on.
      if (members.empty() || !type.CanCreate()) return value;
      Value record = type.Create();
      // Copy runs on each member's value in turn, so references deep inside nested records and
      // lists are remapped too.
      for (const Member* m : members) m->Set(record, Copy(m->Get(value), map));
      return record;
    }
    default:
      return value;
  }
}

void CopyMembers(const Object& from, Object& to, const Map& map) {
  Value source = Value::From(const_cast<Object*>(&from));
  Value target = Value::From(&to);
  for (const Member* m :
       source.GetType()->GetMembersAndBasePrivates(Instance | Public | NonPublic)) {
    if (!Copied(*m) || m->Name() == "name") continue;
    // Guarded member by member, so one setter that throws is logged and the rest are still copied.
    try {
      m->Set(target, Copy(m->Get(source), map));
    } catch (const std::exception& e) {
      Log::Error("cloning " + m->Name() + ": " + e.what(), &from);
    }
  }
  WiredEvents::CopyWiring(from, to, [&map](Object* o) {
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  });
}

// Makes the copy of one object, then calls itself for the children, so pairs lists a parent before
// its descendants. Component values are not copied yet.
SceneObject& MakeTree(const SceneObject& source, Scene* scene, Transform* parent, Map& map,
                      Pairs& pairs) {
  SceneObject& copy = SceneObject::Create(source.Name(), scene);
  if (parent) copy.GetTransform().SetParent(parent, false);
  copy.SetLayer(source.Layer());
  copy.SetTag(source.Tag());
  copy.SetFlags(source.Flags() & ~static_cast<unsigned>(ObjectFlags::DontDestroyOnLoad));
  map[&source] = &copy;
  // The transform comes with the new object, so it is entered by hand and left out of the
  // component loop below.
  map[&source.GetTransform()] = &copy.GetTransform();
  pairs.emplace_back(&source, &copy);
  pairs.emplace_back(&source.GetTransform(), &copy.GetTransform());
  for (const auto& component : source.Components()) {
    if (!component->Alive() || component.get() == &source.GetTransform()) continue;
    const Type& type = *Value::From(component.get()).GetType();
    std::unique_ptr<Object> made =
        type.Operations().newObject && !type.IsAbstract() ? type.CreateObject() : nullptr;
    auto* made_component = dynamic_cast<Component*>(made.get());
    if (!made_component) {
      Log::Error("cannot clone a component of type " + type.FullName(), component.get());
      continue;
    }
    // made and made_component point to the same object. Ownership must leave made before the new
    // unique_ptr takes it, or both would delete it. The pointer stays usable below because the
    // copy now owns the component.
    made.release();
    map[component.get()] = &copy.AddComponent(std::unique_ptr<Component>(made_component));
    pairs.emplace_back(component.get(), made_component);
  }
  for (int i = 0; i < source.GetTransform().childCount(); ++i) {
    MakeTree(source.GetTransform().GetChild(i).Owner(), nullptr, &copy.GetTransform(), map, pairs);
  }
  return copy;
}

}  // namespace

// Opens no LoadingScope itself. The callers in instantiate.cpp hold one, which keeps hooks from
// running on copies whose members are not filled in.
SceneObject& Clone(const SceneObject& source, Transform* parent) {
  Map map;
  Pairs pairs;
  SceneObject& copy = MakeTree(source, nullptr, parent, map, pairs);
  for (const auto& [from, to] : pairs) {
    // Scene objects are passed over, since MakeTree has already set their name, layer, tag and
    // flags.
    if (dynamic_cast<const Component*>(from)) CopyMembers(*from, *to, map);
  }
  // Activation last, so the copies' moments follow the source's state.
  for (const auto& [from, to] : pairs) {
    if (auto* object = dynamic_cast<const SceneObject*>(from))
      static_cast<SceneObject*>(to)->SetActive(object->ActiveSelf());
  }
  return copy;
}

}  // namespace Engine::ObjectClone
