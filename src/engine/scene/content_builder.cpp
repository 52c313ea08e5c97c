/*
 * Builds scene objects from JSON in two passes. BuildNode and BuildTemplate create objects, and
 * Layer applies one JSON node on top of whatever an object already has, recursing through
 * Components and Children. Member values are not read on the way but queued by Defer; Finish reads
 * them once the objects exist. The queue points into the JSON, so nodes and template documents
 * must outlive Finish. Content mistakes are reported and building carries on, with a plain object
 * standing in where needed.
 */
#include "engine/scene/content_builder.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/content_errors.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

namespace Engine {

using json = nlohmann::ordered_json;

namespace {

// The keys of a node that the builder reads itself; all others are errors.
const std::vector<std::string> kNodeKeys = {"name", "template",  "include",    "active",  "layer",
                                            "tag",  "transform", "components", "children"};

// A parent's scene wins over the scene argument, which is why Children can pass a null scene.
SceneObject& NewObject(const std::string& name, Scene* scene, Transform* parent) {
  SceneObject& object = SceneObject::Create(name, parent ? &parent->Owner().GetScene() : scene);
  if (parent) object.GetTransform().SetParent(parent, false);
  return object;
}

// A name of the wrong type quietly gives the fallback here; Layer reports it when it applies the
// node.
std::string NameOf(const json& node, const std::string& fallback) {
  return node.is_object() && node.contains("name") && node["name"].is_string()
             ? node["name"].get<std::string>()
             : fallback;
}

}  // namespace

// Returns an object whatever the node holds: a node that is not an object gives an empty one, and
// an unknown template gives a plain one that still gets the node's other keys.
SceneObject& ContentBuilder::BuildNode(const json& node, const ReadContext& context,
                                       const std::string& path, Scene* scene, Transform* parent) {
  if (!node.is_object()) {
    ContentErrors::Report(context.file, path, "an object is written as {...}");
    return NewObject("Object", scene, parent);
  }
  // Layer counts "include" among the known keys, so this is the only report for it.
  if (node.contains("include"))
    ContentErrors::Report(context.file, ContentReader::Child(path, "include"),
                          "only a template file includes; an instance here is {\"template\": ...}");
  if (node.contains("template")) {
    // A value that is not text is turned into its JSON form, so that the error below can quote it.
    const std::string name = node["template"].is_string() ? node["template"].get<std::string>()
                                                          : node["template"].dump();
    if (const Template* t = Template::Find(name)) {
      SceneObject& object = BuildTemplate(*t, scene, parent);
      // The instance's own keys go over the finished template, using the outer file's context
      // rather than the template's.
      Layer(object, node, context, path);
      return object;
    }
    ContentErrors::Report(context.file, ContentReader::Child(path, "template"),
                          "unknown template \"" + name + "\"");
  }
  SceneObject& object = NewObject(NameOf(node, "Object"), scene, parent);
  Layer(object, node, context, path);
  return object;
}

SceneObject& ContentBuilder::BuildTemplate(const Template& t, Scene* scene, Transform* parent) {
  const json& document = TemplateAccess::Document(t);
  // Each build of a template gets its own reference scope, so two instances of one template do not
  // share a root.
  ReadContext context{t.FileLabel(), std::make_shared<RefScope>()};
  // building_ holds the templates now under construction, outermost first. Meeting one again,
  // through an include or through a child's template, would recurse without end, so a bare object
  // is returned instead. This return comes before the push, which keeps push and pop paired.
  if (std::find(building_.begin(), building_.end(), &t) != building_.end()) {
    ContentErrors::Report(context.file, "/include", "the template includes itself");
    return NewObject(t.Name(), scene, parent);
  }
  building_.push_back(&t);
  // The optional keeps the mute alive until the function returns, so it also covers the included
  // base and everything Layer builds.
  std::optional<ContentErrors::Mute> mute;
  if (TemplateAccess::Reported(t)) mute.emplace();
  SceneObject* object = nullptr;
  if (document.contains("template"))
    ContentErrors::Report(context.file, "/template",
                          "a template file builds on another with {\"include\": ...}");
  if (document.contains("include")) {
    const std::string name = document["include"].is_string()
                                 ? document["include"].get<std::string>()
                                 : document["include"].dump();
    if (const Template* base = Template::Find(name)) {
      // The base makes the object and this template is layered onto that same object. If A
      // includes B and B includes C, C creates it, then B's keys apply, then A's.
      object = &BuildTemplate(*base, scene, parent);
    } else {
      ContentErrors::Report(context.file, "/include", "unknown template \"" + name + "\"");
    }
  }
  // Only a template without a usable base gets its own name as fallback; otherwise the base's name
  // stays unless this document gives one.
  if (!object) object = &NewObject(NameOf(document, t.Name()), scene, parent);
  // The root is set before Layer, so nothing built or queued with this context sees a scope
  // without one.
  context.scope->root = object;
  Layer(*object, document, context, "");
  // Once popped, the same template may be built again, for instance as a sibling.
  building_.pop_back();
  used_.push_back(&t);
  return *object;
}

// Applies only the keys that are present, so anything a node leaves out keeps the value from
// earlier layers. A key with a value of the wrong type is reported and skipped without stopping
// the rest.
void ContentBuilder::Layer(SceneObject& object, const json& node, const ReadContext& context,
                           const std::string& path) {
  for (const auto& [key, value] : node.items()) {
    if (key.starts_with("//")) continue;  // a comment
    if (std::find(kNodeKeys.begin(), kNodeKeys.end(), key) == kNodeKeys.end())
      ContentErrors::Report(context.file, ContentReader::Child(path, key),
                            "unknown key \"" + key + "\" of an object");
  }
  auto at = [&](const char* key) { return ContentReader::Child(path, key); };
  if (node.contains("name")) {
    if (node["name"].is_string())
      object.SetName(node["name"].get<std::string>());
    else
      ContentErrors::Report(context.file, at("name"), "a name is text");
  }
  if (node.contains("tag")) {
    if (node["tag"].is_string())
      object.SetTag(node["tag"].get<std::string>());
    else
      ContentErrors::Report(context.file, at("tag"), "a tag is text");
  }
  if (node.contains("layer")) {
    if (node["layer"].is_number_integer())
      object.SetLayer(node["layer"].get<int>());
    else
      ContentErrors::Report(context.file, at("layer"), "a layer is a whole number");
  }
  if (node.contains("transform")) {
    if (node["transform"].is_object())
      Defer(object.GetTransform(), node["transform"], context, at("transform"));
    else
      ContentErrors::Report(context.file, at("transform"), "a transform is written as {...}");
  }
  if (node.contains("components"))
    Components(object, node["components"], context, at("components"));
  if (node.contains("children")) Children(object, node["children"], context, at("children"));
  // Comes last, so the active state is switched when this layer's components and children are
  // already attached.
  if (node.contains("active")) {
    if (node["active"].is_boolean())
      object.SetActive(node["active"].get<bool>());
    else
      ContentErrors::Report(context.file, at("active"), "active is true or false");
  }
}

void ContentBuilder::Components(SceneObject& object, const json& list, const ReadContext& context,
                                const std::string& path) {
  if (!list.is_array()) {
    ContentErrors::Report(context.file, path, "components are a list");
    return;
  }
  // An entry overrides the n-th component of its type that the object had before this layer,
  // and adds a component when there is none left to override (or when it says "add").
  std::vector<Component*> before;
  for (const auto& c : object.Components())
    if (c->Alive()) before.push_back(c.get());
  // Runs parallel to before, so each earlier component is overridden at most once per layer. With
  // components A, B, A and three entries of type A, the first two entries take the first and third
  // components and the last entry adds a new one.
  std::vector<bool> taken(before.size(), false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = ContentReader::Child(path, i);
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      ContentErrors::Report(context.file, at, "a component needs a \"type\"");
      continue;
    }
    const Type* type = ContentReader::FindType(entry["type"].get<std::string>(), context,
                                               ContentReader::Child(at, "type"));
    if (!type) continue;
    if (!TypeOf<Component>().IsAssignableFrom(type)) {
      ContentErrors::Report(context.file, ContentReader::Child(at, "type"),
                            type->FullName() + " is not a component");
      continue;
    }
    Component* target = nullptr;
    const bool add = entry.contains("add") && entry["add"] == true;
    for (std::size_t k = 0; !add && k < before.size() && !target; ++k) {
      // The types must be equal: an entry naming a base class does not claim a component of a
      // derived class.
      if (!taken[k] && Value::From(before[k]).GetType() == type) {
        taken[k] = true;
        target = before[k];
      }
    }
    // A Transform entry with nothing left to match, or with "add", still lands on the object's own
    // transform, so a second one is never added.
    if (!target && type == &TypeOf<Transform>()) target = &object.GetTransform();
    if (!target) {
      if (!type->Operations().newObject || type->IsAbstract()) {
        ContentErrors::Report(context.file, ContentReader::Child(at, "type"),
                              type->FullName() + " cannot be made from content");
        continue;
      }
      // made owns the new object until the cast has succeeded; if it fails, the object is freed on
      // the way out. After release, ownership passes straight to the pointer given to
      // AddComponent.
      std::unique_ptr<Object> made = type->CreateObject();
      auto* component = dynamic_cast<Component*>(made.get());
      if (!component) continue;
      made.release();
      target = &object.AddComponent(std::unique_ptr<Component>(component));
    }
    // New and overridden components are treated alike from here: the whole entry is queued, and a
    // member it does not mention is not part of the override.
    Defer(*target, entry, context, at);
  }
}

void ContentBuilder::Children(SceneObject& object, const json& list, const ReadContext& context,
                              const std::string& path) {
  if (!list.is_array()) {
    ContentErrors::Report(context.file, path, "children are a list");
    return;
  }
  // A child entry with the name of a child the object had before this layer overrides it.
  std::vector<Transform*> before;
  for (int i = 0; i < object.GetTransform().childCount(); ++i)
    before.push_back(&object.GetTransform().GetChild(i));
  // The list of earlier children is fixed before any entry is built, so two new entries with the
  // same name make two children. If two children named Lamp already exist, the first Lamp entry
  // takes the first and the second entry the second.
  std::vector<bool> taken(before.size(), false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string at = ContentReader::Child(path, i);
    SceneObject* existing = nullptr;
    // An entry with a template always makes a new child, even when its name matches an existing
    // one.
    if (entry.is_object() && !entry.contains("template") && entry.contains("name")) {
      for (std::size_t k = 0; k < before.size() && !existing; ++k) {
        if (!taken[k] && before[k]->Owner().Name() == NameOf(entry, "")) {
          taken[k] = true;
          existing = &before[k]->Owner();
        }
      }
    }
    // Entries that are not objects also go to BuildNode, which reports them and adds an empty
    // child.
    if (existing)
      Layer(*existing, entry, context, at);
    else
      BuildNode(entry, context, at, nullptr, &object.GetTransform());
  }
}

void ContentBuilder::Defer(Object& target, const json& members, const ReadContext& context,
                           const std::string& path) {
  // The mute state is recorded now because the mute scopes of BuildTemplate have ended by the time
  // Finish reads the entry.
  pending_.push_back({Ref<Object>(&target), &members, context, path, ContentErrors::Muted()});
}

void ContentBuilder::Finish() {
  // Members may build more (a list of template references loads those templates), so walk by
  // index.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    // Copied, not referenced: reading members can append to pending_ and move its elements.
    Pending p = pending_[i];
    Object* target = p.target.Get();
    // The target may have been destroyed since it was queued; its members are then skipped.
    if (!target) continue;
    std::optional<ContentErrors::Mute> mute;
    if (p.muted) mute.emplace();
    ContentReader::ReadMembers(Value::From(target), *p.members, p.context, p.path, {"type", "add"});
  }
  pending_.clear();
  // Marked only after all members are read, so errors in a template's members are still reported
  // in its first run; BuildTemplate mutes it from then on.
  for (const Template* t : used_) TemplateAccess::SetReported(*t);
  used_.clear();
}

}  // namespace Engine
