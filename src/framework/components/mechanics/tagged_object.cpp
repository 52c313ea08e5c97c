/*
 * Orders tagged records by sign, treating the two sides unequally: a missing tag on the calling
 * record throws std::logic_error, while a null or untagged other record compares as 0.
 */
#include "framework/components/mechanics/tagged_object.h"

#include "engine/base/culture.h"

namespace Lumora {

namespace {
[[noreturn]] void NoTag() { throw std::logic_error("a tagged record without a tag"); }
}  // namespace

int TaggedObjectBase::CompareTo(const TaggedObjectBase* other) const {
  if (!tag) NoTag();
  if (!other || !other->tag) return 0;
  return Engine::CultureInfo::Current().Compare(*tag, *other->tag);
}

void EnumTaggedObjectBase::setTagValue(const std::any& value) {
  // any_cast matches exact types only, so a short or an unsigned leaves the old tag standing.
  if (const int* i = std::any_cast<int>(&value)) _tagValue = *i;
  if (const long long* l = std::any_cast<long long>(&value)) _tagValue = *l;
}

int EnumTaggedObjectBase::CompareTo(const EnumTaggedObjectBase* other) const {
  const std::optional<long long> mine = tagValue();
  if (!mine) NoTag();
  const std::optional<long long> theirs = other ? other->tagValue() : std::nullopt;
  if (!theirs) return 0;
  // Compared, not subtracted, as the difference of two long long values can overflow.
  return *mine < *theirs ? -1 : *mine > *theirs ? 1 : 0;
}

}  // namespace Lumora
