#pragma once
// Records that pair a payload with a tag, so that lists of them sort by the tag: a text tag in
// the culture's collation, or an enumeration tag by its number. A record without a tag cannot be
// compared and throws.

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Lumora {

class TaggedObjectBase {
 public:
  virtual ~TaggedObjectBase() = default;
  std::optional<std::string> tag;  // none until set

  // Against another record with a tag, the culture's order of the two tags; otherwise 0.
  virtual int CompareTo(const TaggedObjectBase* other) const;
  bool operator<(const TaggedObjectBase& other) const { return CompareTo(&other) < 0; }
};

template <class T>
class TaggedObject : public TaggedObjectBase {
 public:
  T obj{};
};

class EnumTaggedObjectBase {
 public:
  virtual ~EnumTaggedObjectBase() = default;

  // The tag as a number to compare; none until set.
  virtual std::optional<long long> tagValue() const { return _tagValue; }
  // Takes a whole number; anything else is ignored.
  virtual void setTagValue(const std::any& value);

  // Against another record with a tag, the order of the two numbers; otherwise 0.
  virtual int CompareTo(const EnumTaggedObjectBase* other) const;
  bool operator<(const EnumTaggedObjectBase& other) const { return CompareTo(&other) < 0; }

 private:
  std::optional<long long> _tagValue;
};

template <class K, class V>
class EnumTaggedObject : public EnumTaggedObjectBase {
  static_assert(std::is_enum_v<K>, "the tag is an enumeration");

 public:
  K tag{};
  V obj{};

  std::optional<long long> tagValue() const override { return static_cast<long long>(tag); }
  // Only a K is taken.
  void setTagValue(const std::any& value) override {
    if (const K* k = std::any_cast<K>(&value)) tag = *k;
  }
};

}  // namespace Lumora
