/*
 * Checks that a Ref notices when its object is destroyed, even while the C++ object still exists,
 * and that the registry of live objects agrees. The tests destroy a Thing by hand, apart from its
 * destructor, to separate these two moments.
 */
#include "engine/base/object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Thing : Engine::Object {
  void Destroy() { MarkDestroyed(); }
  int value = 3;
};

TEST(Ref, TestsFalseOnceDestroyedAndThrowsWhenUsed) {
  auto thing = std::make_unique<Thing>();
  Engine::Ref<Thing> ref = thing.get();
  Engine::Ref<Engine::Object> base = ref;
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->value, 3);
  EXPECT_TRUE(ref == base.As<Thing>());

  thing->Destroy();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW((void)ref->value, Engine::DeadObjectError);
  EXPECT_THROW((void)*Engine::Ref<Thing>(), Engine::DeadObjectError);
}

TEST(Ref, ReusedSlotDoesNotReviveAnOldHandle) {
  auto first = std::make_unique<Thing>();
  Engine::Ref<Thing> old = first.get();
  first->Destroy();
  first.reset();  // frees the slot
  // The new object takes over the freed index, so the index alone cannot tell the two apart; the
  // old handle must still test false.
  auto second = std::make_unique<Thing>();
  EXPECT_EQ(second->Id().index, old.Id().index);
  EXPECT_FALSE(old);
  EXPECT_TRUE(Engine::Ref<Thing>(second.get()));
}

TEST(Ref, LiveCountFollowsDestruction) {
  std::size_t before = Engine::Object::LiveCount();
  {
    Thing a, b;
    Thing c = a;  // a copy is an object of its own
    EXPECT_NE(c.Id(), a.Id());
    EXPECT_EQ(Engine::Object::LiveCount(), before + 3);
    b.Destroy();
    EXPECT_EQ(Engine::Object::LiveCount(), before + 2);
    const std::vector<Engine::Object*> all = Engine::Object::AllLive();
    EXPECT_EQ(all.size(), Engine::Object::LiveCount());
    EXPECT_NE(std::find(all.begin(), all.end(), &c), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), &b), all.end());
  }
  // b left the count at Destroy, so its destructor must not subtract it a second time.
  EXPECT_EQ(Engine::Object::LiveCount(), before);
}

}  // namespace
