/*
 * Resolves what content refers to: objects in the same file through RefScope, assets and templates
 * through the store. Resolve serves single references, and ReadCalls uses it for the target of
 * each call in an event's list. WireEvent attaches such a list to an event of an engine object.
 * Object references only find what already stands in the scope, so the objects must be made before
 * members are read.
 */
#include "engine/scene/content_refs.h"

#include <nlohmann/json.hpp>

#include "engine/scene/content_errors.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

using json = nlohmann::ordered_json;

// A set root means template rules and `roots` is ignored; otherwise the path starts with the name
// of a root.
SceneObject* RefScope::Find(const std::string& path) const {
  if (root) {
    if (path.empty() || path == ".") return root;
    Transform* found = root->GetTransform().Find(path);
    return found ? &found->Owner() : nullptr;
  }
  // "Menu/Title" splits into "Menu" and "Title". Without a slash, substr up to npos takes the
  // whole path.
  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  // Roots may share a name. If the first match has no child at the rest of the path, the search
  // moves on to the next root of that name.
  for (SceneObject* candidate : roots) {
    if (!candidate->Alive() || candidate->Name() != first) continue;
    if (slash == std::string::npos) return candidate;
    if (Transform* found = candidate->GetTransform().Find(path.substr(slash + 1)))
      return &found->Owner();
  }
  return nullptr;
}

namespace ContentRefs {

namespace {

void Fail(const ReadContext& context, const std::string& path, const std::string& message) {
  ContentErrors::Report(context.file, path, message);
}

// The object itself, or its first component that is a `wanted`.
Value Pick(SceneObject& object, const Type& wanted) {
  // The object is tried before its components, so when a plain Object is wanted the scene object
  // itself is the answer.
  Value self = Value::From(&object);
  if (wanted.IsAssignableFrom(self.GetType())) return self;
  for (const auto& component : object.Components()) {
    if (!component->Alive()) continue;
    Value c = Value::From(component.get());
    if (wanted.IsAssignableFrom(c.GetType())) return c;
  }
  return Value();
}

std::optional<Value> ResolveObject(const Type& expected, const json& value,
                                   const ReadContext& context, const std::string& path) {
  const std::string at = ContentReader::Child(path, "ref");
  if (!context.scope) {
    Fail(context, at, "only templates and scenes hold objects to refer to");
    return std::nullopt;
  }
  const std::string target = value["ref"].is_string() ? value["ref"].get<std::string>() : "";
  SceneObject* object = context.scope->Find(target);
  if (!object) {
    Fail(context, at, "no object at \"" + target + "\"");
    return std::nullopt;
  }
  // Normally the type of the member being set decides which component is picked; a "component"
  // entry names another type to look for, which Resolve still checks against the expected one.
  const Type* wanted = &expected;
  if (value.contains("component")) {
    const std::string name = value["component"].is_string() ? value["component"].get<std::string>()
                                                            : value["component"].dump();
    wanted = ContentReader::FindType(name, context, ContentReader::Child(path, "component"));
    if (!wanted) return std::nullopt;
  }
  Value found = Pick(*object, *wanted);
  if (found.IsNull()) {
    Fail(context, at, "no " + wanted->FullName() + " on \"" + target + "\"");
    return std::nullopt;
  }
  return found;
}

}  // namespace

bool IsReference(const json& value) {
  // "template" counts as a reference only when alone. With further keys, as in {"template":
  // "button", "name": "ok"}, the object is an instance with overrides.
  return value.is_object() && (value.contains("ref") || value.contains("asset") ||
                               (value.contains("template") && value.size() == 1));
}

std::optional<Value> Resolve(const Type& expected, const json& value, const ReadContext& context,
                             const std::string& path) {
  std::optional<Value> found;
  if (value.contains("ref")) {
    found = ResolveObject(expected, value, context, path);
  } else {
    const bool asset = value.contains("asset");
    const std::string key = asset ? "asset" : "template";
    const std::string name = value[key].is_string() ? value[key].get<std::string>() : "";
    // An asset is named by its full path in the store, a template without its folder:
    // "popups/frame" loads "templates/popups/frame".
    Value loaded = Resources::LoadValue(asset ? name : "templates/" + name);
    if (loaded.IsNull()) {
      Fail(context, ContentReader::Child(path, key),
           asset ? "no asset \"" + name + "\" (no such file, or no loader for its kind)"
                 : "unknown template \"" + name + "\"");
      return std::nullopt;
    }
    found = loaded;
  }
  if (!found) return std::nullopt;
  // Assets and templates are loaded by name alone, so this is where their type is first compared
  // with the expected one.
  if (!expected.IsAssignableFrom(found->GetType())) {
    Fail(context, path, "a " + found->GetType()->FullName() + " is not a " + expected.FullName());
    return std::nullopt;
  }
  return found;
}

// Gives nullopt only when the value is not a list. A bad entry is reported and left out, so three
// entries with one bad give two calls, and a list of bad ones gives an empty list.
std::optional<Value> ReadCalls(const json& value, std::size_t arity, const ReadContext& context,
                               const std::string& path) {
  if (!value.is_array()) {
    Fail(context, path, "expected a list of calls");
    return std::nullopt;
  }
  PersistentCallList list;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const json& entry = value[i];
    const std::string at = ContentReader::Child(path, i);
    if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
        !entry["method"].is_string()) {
      Fail(context, at, "a call needs a \"target\" and a \"method\"");
      continue;
    }
    // Any engine object will do at this point; whether it has the method is decided below.
    std::optional<Value> target =
        Resolve(TypeOf<Object>(), entry["target"], context, ContentReader::Child(at, "target"));
    if (!target) continue;
    PersistentCall call;
    call.method = entry["method"].get<std::string>();
    const bool hasArgument = entry.contains("argument");
    const Member* member =
        PersistentCall::FindTarget(*target->GetType(), call.method, hasArgument, arity);
    // A scene object without the method stands for its first component that has it.
    if (auto* object = target->TryGet<SceneObject>(); object && !member) {
      // Components are tried in order and the first with a match becomes the target. If none
      // matches, `target` stays the scene object, and the error names its type.
      for (const auto& component : object->Components()) {
        Value c = Value::From(component.get());
        member = PersistentCall::FindTarget(*c.GetType(), call.method, hasArgument, arity);
        if (member) {
          target = c;
          break;
        }
      }
    }
    // Must follow the search above, which may have replaced the scene object with one of its
    // components.
    call.target = target->As<Ref<Object>>();
    const Type& type = *target->GetType();
    if (!member) {
      Fail(context, ContentReader::Child(at, "method"),
           "no method or member \"" + call.method + "\" of " + type.FullName() +
               (hasArgument ? " that takes one argument" : " to call with these arguments"));
      continue;
    }
    if (hasArgument) {
      // The argument is read as the type of the method's first parameter, or of the member itself
      // when it is not a method, so enums, records and references work here too.
      const Type* parameter =
          member->Kind() == MemberKind::Method ? member->Parameters()[0].type : member->ValueType();
      std::optional<Value> argument = ContentReader::ReadValue(
          *parameter, entry["argument"], context, ContentReader::Child(at, "argument"));
      // The error is already reported; the call is dropped, not kept without its argument.
      if (!argument) continue;
      call.argument = *argument;
    }
    list.calls.push_back(std::move(call));
  }
  return Value::From(std::move(list));
}

void WireEvent(const Value& target, const Member& event, const json& value,
               const ReadContext& context, const std::string& path) {
  // A record has no engine object behind it, and Wire needs one as the source.
  Object* source = target.GetObject();
  if (!source) {
    Fail(context, path, "only events of engine objects can be wired");
    return;
  }
  // One generic argument is not counted as a passed value, so three give an arity of 2. There must
  // be at least one, as the subtraction is unsigned and would wrap.
  const std::size_t arity = event.ValueType()->GenericArguments().size() - 1;
  std::optional<Value> calls = ReadCalls(value, arity, context, path);
  // An empty list is still passed on to Wire; only a value that was no list at all leaves the
  // event untouched.
  if (calls) WiredEvents::Wire(*source, event, calls->As<PersistentCallList>());
}

}  // namespace ContentRefs

}  // namespace Engine
