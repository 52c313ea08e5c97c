#pragma once
// A small shop of described types that the reflection tests share: a struct, enums, a class
// hierarchy with multiple inheritance and hidden members, a template, records and engine objects.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Sample {

using Engine::TypeBuilder;

enum class Sugar { None = 0, Low = 1, Half = 2, Full = 3 };
enum class Topping : unsigned { None = 0, Pearls = 1, Jelly = 2, Foam = 4 };
enum class Undeclared : short { A = 7 };

struct Cup {
  int size = 0;
  float fill = 0;
  Sugar sugar = Sugar::None;
  bool operator==(const Cup&) const = default;
  static void Describe(TypeBuilder<Cup>& type);
};

class Named {
 public:
  virtual ~Named() = default;
  virtual std::string Label() const = 0;
  static void Describe(TypeBuilder<Named>& type);
};

class Priced {
 public:
  virtual ~Priced() = default;
  double price = 0;
  static void Describe(TypeBuilder<Priced>& type);
};

// Named sits after Priced, so reaching it from a Drink moves the pointer.
class Drink : public Priced, public Named {
 public:
  std::string Label() const override { return name; }
  int Volume() const { return volume_; }
  void SetVolume(int volume) { volume_ = volume; }
  void SetSecret(int secret) { secret_ = secret; }
  int Secret() const { return secret_; }
  int Mix(int a, float b) { return a * 10 + static_cast<int>(b); }
  void Refill(Cup& cup) { cup.fill = 1; }
  static std::string Greet(std::string_view who) { return "hi " + std::string(who); }

  std::string name;
  std::vector<Cup> cups;
  std::vector<std::shared_ptr<Drink>> extras;
  std::map<Sugar, int> stock;
  std::unordered_map<std::string, Cup> named;
  Engine::OrderedDictionary<std::string, int> prices;
  std::function<int(int)> twice;
  Engine::Event<int, std::string> OnServed;
  static int made;

  static void Describe(TypeBuilder<Drink>& type);

 protected:
  int volume_ = 0;

 private:
  int secret_ = 0;
};

class Tea : public Drink {
 public:
  int Mix(int a, float b) { return -(a * 10 + static_cast<int>(b)); }
  int steep = 3;
  static void Describe(TypeBuilder<Tea>& type);

 private:
  int leaf_ = 1;
};

template <class T>
class Box {
 public:
  std::shared_ptr<T> item;
  static void Describe(TypeBuilder<Box<T>>& type);
};

class TeaBox : public Box<Tea> {
 public:
  static void Describe(TypeBuilder<TeaBox>& type);
};

// A base nobody describes: the class that uses it describes its members.
struct Counter {
  int count = 0;
  int Bump() { return ++count; }
};

// Counter comes second, so its members sit at an offset in a Kiosk.
class Kiosk : public Priced, public Counter {
 public:
  static void Describe(TypeBuilder<Kiosk>& type);
};

// An amount of money: declares conversions from int and to double.
struct Money {
  long cents = 0;
  static void Describe(TypeBuilder<Money>& type);
};

class Shop : public Engine::Object {
 public:
  int level = 1;
  Engine::Ref<Shop> partner;
  Drink* special = nullptr;
  void Close() { MarkDestroyed(); }
  void Serve(int cups) { level += cups; }
  static void Describe(TypeBuilder<Shop>& type);
};

class FancyShop : public Shop {
 public:
  int stars = 5;
  static void Describe(TypeBuilder<FancyShop>& type);
};

// A static class: free functions and variables described as one type.
namespace ShopUtils {
inline int opened = 0;
inline int Twice(int n) { return 2 * n; }
}  // namespace ShopUtils

// Registers the sample module, as a module's RegisterTypes does.
void RegisterTypes();

}  // namespace Sample
