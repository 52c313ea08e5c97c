/*
 * Loads an asset from JSON whose classes have a member called "type", the key by which the loader
 * picks a class. The test writes the file, loads it through Resources and checks that "$type"
 * reached the member, both in the asset and in its list elements.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content_fixture.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"

namespace ContentTesting {
namespace {

// Members that carry a name the loader keeps for itself.
struct Kind {
  int type = 0;
  static void Describe(Engine::TypeBuilder<Kind>& type) {
    type.Name("Test.Kind").Constructor<>().Field("type", &Kind::type);
  }
};

class Sorter : public Engine::DataAsset {
 public:
  int type = 0;
  std::vector<Kind> kinds;
  static void Describe(Engine::TypeBuilder<Sorter>& type) {
    type.Name("Test.Sorter")
        .Base<Engine::DataAsset>()
        .Constructor<>()
        .Field("type", &Sorter::type)
        .Field("kinds", &Sorter::kinds);
  }
};

TEST_F(ContentTest, ADollarKeySetsAMemberNamedLikeAReservedKey) {
  Engine::Register<Sorter>();
  // The first element names no class and is read as the list's element type; the second gives both
  // keys, which must not be confused.
  Write("data/sorter.json", R"({"type": "Test.Sorter", "$type": 3,
                                "kinds": [{"$type": 4}, {"type": "Test.Kind", "$type": 5}]})");
  auto* sorter = Engine::Resources::Load<Sorter>("data/sorter");
  ASSERT_NE(sorter, nullptr);
  EXPECT_EQ(sorter->type, 3);
  ASSERT_EQ(sorter->kinds.size(), 2u);
  EXPECT_EQ(sorter->kinds[0].type, 4);
  EXPECT_EQ(sorter->kinds[1].type, 5);
}

}  // namespace
}  // namespace ContentTesting
