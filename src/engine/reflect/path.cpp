/*
 * Splits a path into steps and walks them from the root, the result of one step being the start of
 * the next. Reading and writing share the parser and the single-step function; writing stops one
 * step early and then changes the owner it has reached. Members are looked up with the private
 * ones of base classes included. Failures surface as ReflectionError, with the path and the step
 * in the message where the walk itself finds them.
 */
#include "engine/reflect/path.h"

#include <charconv>
#include <vector>

namespace Engine {
namespace {

// The flag keeps [Sugar] and .Sugar apart, since both store the text Sugar.
struct Step {
  std::string name;  // a member, or the text between brackets
  bool index = false;
};

// "cups[2].size" gives the member cups, the index 2 and the member size. An empty path gives no
// steps.
std::vector<Step> Parse(std::string_view path) {
  std::vector<Step> steps;
  std::size_t i = 0;
  while (i < path.size()) {
    if (path[i] == '.') {
      // A dot must stand between two steps, so one at the very start or end is refused.
      if (steps.empty() || i + 1 >= path.size())
        throw ReflectionError("bad path " + std::string(path));
      ++i;
    }
    if (path[i] == '[') {
      // The text runs to the first closing bracket, so a key may contain dots but no ].
      const std::size_t close = path.find(']', i);
      if (close == std::string_view::npos)
        throw ReflectionError("unclosed [ in " + std::string(path));
      steps.push_back(Step{std::string(path.substr(i + 1, close - i - 1)), true});
      i = close + 1;
      continue;
    }
    const std::size_t end = path.find_first_of(".[", i);
    const std::size_t stop = end == std::string_view::npos ? path.size() : end;
    // An empty name, as in "a..b", where the second dot stands right where a name should begin.
    if (stop == i) throw ReflectionError("bad path " + std::string(path));
    steps.push_back(Step{std::string(path.substr(i, stop - i)), false});
    i = stop;
  }
  return steps;
}

// The key text as a value of the dictionary's key type: numbers are parsed, anything else (a
// string, an enum name) is converted by the dictionary itself.
Value Key(const Type& dictionary, const std::string& text) {
  const Type* key = dictionary.KeyType();
  if (key && key->IsNumber()) {
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    auto [p, error] = std::from_chars(text.data(), end, whole);
    // Both parses must use up the whole text. "12" becomes an integer; "2.5" stops at the dot and
    // is read again as a double, as is a whole number too large for 64 bits.
    if (error == std::errc() && p == end) return Value::From(whole);
    double number = 0;
    auto [q, failure] = std::from_chars(text.data(), end, number);
    if (failure == std::errc() && q == end) return Value::From(number);
    throw ReflectionError("[" + text + "] is not a number");
  }
  return Value::From(text);
}

std::string Where(std::string_view path, const Step& step) {
  return std::string(path) + ": " + (step.index ? "[" + step.name + "]" : step.name);
}

// One step: by address for fields, elements and entries; by value for properties and methods.
Value Follow(const Value& from, const Step& step, std::string_view path) {
  // Must come before the type is dereferenced on the next line.
  if (from.IsNull()) throw ReflectionError(Where(path, step) + " on null");
  const Type& type = *from.GetType();
  if (step.index) {
    if (type.Kind() == TypeKind::List) {
      std::size_t index = 0;
      const char* end = step.name.data() + step.name.size();
      // Parsing into an unsigned type refuses a minus sign, so "-1" is reported as no index, like
      // "2x". Whether the number is in range is left to Element.
      auto [p, error] = std::from_chars(step.name.data(), end, index);
      if (error != std::errc() || p != end)
        throw ReflectionError(Where(path, step) + " is no index");
      return type.Element(from, index);
    }
    if (type.Kind() == TypeKind::Dictionary) {
      Value found = type.Lookup(from, Key(type, step.name));
      if (found.GetType() == nullptr) throw ReflectionError(Where(path, step) + " is not there");
      return found;
    }
    throw ReflectionError(Where(path, step) + ": " + type.FullName() + " has no elements");
  }
  const Member* member = type.FindMemberOrBasePrivate(step.name);
  if (!member) throw ReflectionError(Where(path, step) + ": no such member of " + type.FullName());
  switch (member->Kind()) {
    case MemberKind::Field:
      return member->Address(from);
    case MemberKind::Property:
      return member->Get(from);
    case MemberKind::Method:
      return member->Invoke(from, std::span<const Value>());
    // Constructors and events end here, as they give no value to go on from.
    default:
      throw ReflectionError(Where(path, step) + " cannot be followed");
  }
}

}  // namespace

Value FollowPath(const Value& root, std::string_view path) {
  Value current = root;
  // The loop keeps the temporary vector alive until it ends. With no steps the root comes back
  // unchanged.
  for (const Step& step : Parse(path)) current = Follow(current, step, path);
  return current;
}

void SetPath(const Value& root, std::string_view path, const Value& value) {
  const std::vector<Step> steps = Parse(path);
  if (steps.empty()) throw ReflectionError("an empty path names nothing to set");
  Value owner = root;
  // Stops before the last step, so a path of one step leaves the root as the owner.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) owner = Follow(owner, steps[i], path);
  const Step& last = steps.back();
  if (owner.IsNull()) throw ReflectionError(Where(path, last) + " on null");
  const Type& type = *owner.GetType();
  if (last.index && type.Kind() == TypeKind::Dictionary) {
    // Goes straight to Put without Follow, which would throw on a key that is not there yet.
    type.Put(owner, Key(type, last.name), value);
  } else if (last.index) {
    // Follow also throws if the owner is not a list or the text is not a number, so std::stoul
    // below sees digits only.
    Follow(owner, last, path);  // checks the index
    type.SetElement(owner, std::stoul(last.name), value);
  } else {
    const Member* member = type.FindMemberOrBasePrivate(last.name);
    if (!member)
      throw ReflectionError(Where(path, last) + ": no such member of " + type.FullName());
    if (member->Kind() == MemberKind::Method) {
      // A method as the last step is called with the value as its one argument, so "door.SetWidth"
      // works as a setter.
      member->Invoke(owner, std::span<const Value>(&value, 1));
    } else {
      member->Set(owner, value);
    }
  }
}

}  // namespace Engine
