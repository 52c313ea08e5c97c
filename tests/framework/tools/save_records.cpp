/*
 * Describes three small record types to the reflection system and registers them after the tools'
 * own types. The names given here are the "$type" values and keys that the tests write by hand in
 * their JSON, so the two must change together.
 */
#include "save_records.h"

#include "engine/reflect/type_builder.h"
#include "framework/tools/register_types.h"

namespace SaveTesting {

void Coins::Describe(Engine::TypeBuilder<Coins>& type) {
  type.Name("SaveTesting.Coins")
      .Attr("Serializable")
      .Constructor<>()
      .Field("amount", &Coins::amount)
      .Field("label", &Coins::label);
}

void Level::Describe(Engine::TypeBuilder<Level>& type) {
  type.Name("SaveTesting.Level")
      .Attr("Serializable")
      .Constructor<>()
      .Field("day", &Level::day)
      .Field("stars", &Level::stars)
      .Field("bonus", &Level::bonus)
      .Field("next", &Level::next);
}

void Unmarked::Describe(Engine::TypeBuilder<Unmarked>& type) {
  // Without the Serializable attribute this is a known type that saving refuses.
  type.Name("SaveTesting.Unmarked").Constructor<>().Field("value", &Unmarked::value);
}

void RegisterTypes() {
  Lumora::Tools::RegisterTypes();
  Engine::Register<Coins>();
  Engine::Register<Level>();
  Engine::Register<Unmarked>();
}

}  // namespace SaveTesting
