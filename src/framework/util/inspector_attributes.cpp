/*
 * Does the run-time work of the annotations: colours read from text, random ids, lists of derived
 * types, labels per integer and the component type test. Unusable input is passed over, not
 * reported: bad colour text gives the default colour, and a malformed label entry or a non-enum
 * type adds no label.
 */
#include "framework/util/inspector_attributes.h"

#include <cstdio>
#include <random>
#include <typeindex>

#include "engine/base/number_text.h"

namespace Lumora {

namespace {
Engine::Color Parsed(std::string_view s) {
  Engine::Color color;
  // The reset keeps anything a failed parse may have written from showing through.
  if (!Engine::ColorUtility::TryParseHtmlString(s, color)) color = Engine::Color();
  return color;
}
}  // namespace

ColorAttribute::ColorAttribute(std::string_view s) : color(Parsed(s)) {}
GUIColorAttribute::GUIColorAttribute(std::string_view s) : color(Parsed(s)) {}

std::string GUIDAttribute::Generate() {
  // Ids must differ between runs and devices, so they do not come from the seeded generator.
  static std::random_device device;
  static std::mt19937_64 bits(std::uint64_t(device()) << 32 | device());
  std::uint64_t hi = bits(), lo = bits();
  // The first digit of the third group becomes 4.
  hi = (hi & ~0xF000ULL) | 0x4000ULL;        // version 4: random
  // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
  lo = (lo & ~(3ULL << 62)) | (2ULL << 62);  // the standard variant
  // Room for 36 characters and the terminating zero.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", unsigned(hi >> 32),
                unsigned(hi >> 16 & 0xFFFF), unsigned(hi & 0xFFFF), unsigned(lo >> 48),
                static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFULL));
  return text;
}

std::vector<const Engine::Type*> InheritedTypeStringAttribute::Types() const {
  if (!baseType) return {};
  return Engine::TypeRegistry::Instance().DerivedFrom(baseType);
}

LabeledIntsAttribute::LabeledIntsAttribute(const std::vector<std::string>& strs) {
  for (const std::string& entry : strs) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    const std::optional<std::int32_t> number = Engine::TryParseInt(entry.substr(0, colon));
    if (!number) continue;
    const std::size_t end = entry.find(':', colon + 1);
    // "3:Fire:old" has colons at 1 and 6, so 6 - 1 - 1 = 4 characters, "Fire", label 3. With no
    // second colon, npos takes the rest.
    dict[*number] = entry.substr(colon + 1, end == std::string::npos ? end : end - colon - 1);
  }
}

LabeledIntsAttribute::LabeledIntsAttribute(const Engine::Type* t) {
  if (!t || !t->IsEnum()) return;
  for (const Engine::EnumEntry& entry : t->EnumEntries()) {
    // One name per value: the one the type itself gives that value.
    dict[int(entry.value)] = t->FindEnum(entry.value)->name;
  }
}

const std::string* LabeledIntsAttribute::GetLabel(int i) const {
  const auto found = dict.find(i);
  return found == dict.end() ? nullptr : &found->second;
}

bool SelectComponentAttribute::MeetTypeRequire(const Engine::Object* o) const {
  // Comes before the liveness test, so without a required type even a null or destroyed object
  // passes.
  if ((!o && skipIfNull) || !typeRequire) return true;
  if (!o || !o->Alive()) return false;
  const Engine::Type* type = Engine::TypeRegistry::Instance().Find(std::type_index(typeid(*o)));
  // A type that the registry doesn't know fails the test.
  return type && typeRequire->IsAssignableFrom(type);
}

}  // namespace Lumora
