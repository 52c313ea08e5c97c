/*
 * Describes the sample types to the reflection system, giving the members, bases, conversions and
 * enum entries that the tests look up by name. Each Describe fills in the builder for its own
 * class, and RegisterTypes starts the process for the whole module. The names given here are what
 * lookups use, so they may differ from the C++ ones, as _volume does from volume_.
 */
#include "sample_types.h"

#include "engine/reflect/type_builder.h"

namespace Sample {

int Drink::made = 0;

void Cup::Describe(TypeBuilder<Cup>& type) {
  type.Name("Sample.Cup")
      .Field("size", &Cup::size)
      .Attr("Range", 0, 10)
      .Field("fill", &Cup::fill)
      .Field("sugar", &Cup::sugar);
}

void Named::Describe(TypeBuilder<Named>& type) {
  type.Kind(Engine::TypeKind::Interface).Property("Label", &Named::Label);
}

void Priced::Describe(TypeBuilder<Priced>& type) { type.Field("price", &Priced::price); }

void Drink::Describe(TypeBuilder<Drink>& type) {
  // As a static member, Describe can take the addresses of volume_ and secret_; Protected() and
  // Private() follow the field whose C++ access they repeat. Secret has no getter and Label no
  // setter, giving a write-only and a read-only property.
  type.Base<Priced>()
      .Interface<Named>()
      .Constructor<>()
      .Field("name", &Drink::name)
      .Attr("Tooltip", "What the menu shows")
      .Field("cups", &Drink::cups)
      .Field("extras", &Drink::extras)
      .Field("stock", &Drink::stock)
      .Field("named", &Drink::named)
      .Field("prices", &Drink::prices)
      .Field("twice", &Drink::twice)
      .Field("_volume", &Drink::volume_)
      .Protected()
      .Field("_secret", &Drink::secret_)
      .Private()
      .Attr("SerializeField")
      .Field("made", &Drink::made)
      .Property("Volume", &Drink::Volume, &Drink::SetVolume)
      .Property("Secret", nullptr, &Drink::SetSecret)
      .Property("Label", &Drink::Label)
      .Method("Mix", &Drink::Mix)
      .ParameterNames({"a", "b"})
      .Method("Refill", &Drink::Refill)
      .Method("Greet", &Drink::Greet)
      .Event("OnServed", &Drink::OnServed);
}

void Tea::Describe(TypeBuilder<Tea>& type) {
  // Tea::Mix hides the non-virtual Drink::Mix, so the two are described separately: for 1 and 2.0f
  // Drink gives 12 and Tea gives -12.
  type.Base<Drink>()
      .Field("steep", &Tea::steep)
      .Field("_leaf", &Tea::leaf_)
      .Private()
      .Method("Mix", &Tea::Mix);
}

template <class T>
void Box<T>::Describe(TypeBuilder<Box<T>>& type) {
  type.Generic("Sample.Box", {&Engine::TypeOf<T>()}).Field("item", &Box::item);
}

// A template described in a .cpp is instantiated here for the arguments used elsewhere.
template void Box<Cup>::Describe(TypeBuilder<Box<Cup>>& type);

void TeaBox::Describe(TypeBuilder<TeaBox>& type) { type.Base<Box<Tea>>(); }

void Kiosk::Describe(TypeBuilder<Kiosk>& type) {
  // These member pointers have Counter's type, not Kiosk's, because Counter declares the members.
  type.Field("count", &Kiosk::count).Method("Bump", &Kiosk::Bump);
}

void Money::Describe(TypeBuilder<Money>& type) {
  // The unary plus turns each lambda into a plain function pointer. 250 cents convert to 2.5, and
  // the int 3 becomes 300 cents.
  type.Field("cents", &Money::cents)
      .ConvertTo<double>(+[](const Money& m) { return m.cents / 100.0; })
      .ConvertFrom<int>(+[](const int& units) { return Money{units * 100L}; });
}

void Shop::Describe(TypeBuilder<Shop>& type) {
  type.Base<Engine::Object>()
      .Field("level", &Shop::level)
      .Field("partner", &Shop::partner)
      .Field("special", &Shop::special)
      .Method("Close", &Shop::Close)
      .Method("Serve", &Shop::Serve);
}

void FancyShop::Describe(TypeBuilder<FancyShop>& type) {
  type.Base<Shop>().Field("stars", &FancyShop::stars);
}

void RegisterTypes() {
  // The scope must be open before the registrations below for them to count as part of Sample.
  Engine::TypeRegistry::ModuleScope module("Sample");
  TypeBuilder<Sugar>()
      .Entry("None", Sugar::None)
      .Entry("Low", Sugar::Low)
      .Entry("Half", Sugar::Half)
      .Entry("Full", Sugar::Full);
  // Flags() lets names be combined, so Pearls and Foam together read as 5.
  TypeBuilder<Topping>()
      .Flags()
      .Entry("None", Topping::None)
      .Entry("Pearls", Topping::Pearls)
      .Entry("Jelly", Topping::Jelly)
      .Entry("Foam", Topping::Foam);
  Engine::Register<Cup>();
  Engine::Register<Drink>();
  Engine::Register<Tea>();
  Engine::Register<TeaBox>();
  Engine::Register<Money>();
  Engine::Register<Shop>();
  Engine::Register<FancyShop>();
  Engine::DescribeStaticClass("Sample.ShopUtils")
      .Field("opened", &ShopUtils::opened)
      .Method("Twice", &ShopUtils::Twice);
}

}  // namespace Sample
