// The stored hash dictionary: slot reuse and growth, errors, a seeded race against a standard
// map, and a table written from outside that is checked before it is used.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/random.h"
#include "engine/reflect/type.h"
#include "framework/components/collections/serializable_dictionary.h"
#include "support/log_capture.h"

namespace {

using Lumora::SerializableDictionary;
using Dict = SerializableDictionary<std::string, int>;

std::vector<std::string> KeysInOrder(const Dict& d) {
  std::vector<std::string> keys;
  for (auto e = d.GetEnumerator(); e.MoveNext();) keys.push_back(e.Current().first);
  return keys;
}

TEST(SerializableDictionary, GrowsThroughThePrimesAndReusesTheLastFreedSlotFirst) {
  Dict d;
  EXPECT_EQ(d.Capacity(), 3);
  for (int i = 0; i < 4; ++i) d.Add("k" + std::to_string(i), i);
  EXPECT_EQ(d.Capacity(), 7);
  for (int i = 4; i < 8; ++i) d.Add("k" + std::to_string(i), i);
  EXPECT_EQ(d.Capacity(), 17);

  Dict abc;
  abc.Add("a", 1);
  abc.Add("b", 2);
  abc.Add("c", 3);
  abc.Remove("b");
  abc.Add("d", 4);
  EXPECT_EQ(KeysInOrder(abc), (std::vector<std::string>{"a", "d", "c"}));
  abc.Remove("a");
  abc.Remove("c");
  abc.Add("e", 5);  // takes c's slot, freed last
  abc.Add("f", 6);
  EXPECT_EQ(KeysInOrder(abc), (std::vector<std::string>{"f", "d", "e"}));
  EXPECT_EQ(abc.Keys(), KeysInOrder(abc));
  EXPECT_EQ(abc.Values(), (std::vector<int>{6, 4, 5}));
  const auto copy = abc.AsDictionary();
  EXPECT_EQ(std::vector<std::string>(copy.Keys().begin(), copy.Keys().end()), KeysInOrder(abc));
}

TEST(SerializableDictionary, CallersMistakesThrowAndChangeNothing) {
  Dict d;
  d.Add("a", 1);
  try {
    d.Add("a", 2);
    FAIL();
  } catch (const Lumora::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Key already exists: a");
  }
  EXPECT_EQ(d["a"], 1);
  EXPECT_THROW(d["zz"], Lumora::KeyNotFoundError);
  EXPECT_EQ(d.Get("zz", 7), 7);
  EXPECT_THROW(Dict(-1), Lumora::ArgumentOutOfRangeError);
  EXPECT_THROW((SerializableDictionary<const char*, int>().Add(nullptr, 1)),
               Lumora::ArgumentNullError);
  EXPECT_THROW(Dict(static_cast<const std::map<std::string, int>*>(nullptr)),
               Lumora::ArgumentNullError);

  // Overwriting keeps the slot and moves the version, so a walk in progress stops.
  auto walk = d.GetEnumerator();
  d.Set("a", 3);
  EXPECT_EQ(d.Count(), 1);
  EXPECT_EQ(d["a"], 3);
  EXPECT_THROW(walk.MoveNext(), Lumora::InvalidOperationError);
  // Clearing an empty dictionary is no change at all.
  Dict empty;
  auto still = empty.GetEnumerator();
  empty.Clear();
  EXPECT_FALSE(still.MoveNext());

  std::vector<Dict::Pair> room(2);
  d.Add("b", 4);
  d.CopyTo(&room, 0);
  EXPECT_EQ(room[1], Dict::Pair("b", 4));
  std::vector<Dict::Pair> small(2);
  EXPECT_THROW(d.CopyTo(&small, 1), Lumora::ArgumentError);
  EXPECT_EQ(small[1], Dict::Pair());  // nothing written
  EXPECT_THROW(d.CopyTo(&small, 3), Lumora::ArgumentOutOfRangeError);
  EXPECT_TRUE(d.Remove(Dict::Pair("b", 99)));  // the value is not compared
  EXPECT_FALSE(d.Contains(Dict::Pair("a", 99)));
  EXPECT_THROW(Lumora::PrimeHelper::GetPrime(-1), Lumora::ArgumentError);
}

TEST(SerializableDictionary, PrimesBeyondTheTableSkipOnesAfterAMultipleOf101) {
  using namespace Lumora::PrimeHelper;
  EXPECT_EQ(GetPrime(0), 3);
  EXPECT_EQ(GetPrime(7199369), 7199369);
  const int beyond = GetPrime(7199370);
  EXPECT_TRUE(IsPrime(beyond));
  EXPECT_NE((beyond - 1) % 101, 0);
  for (int n = 7199371; n < beyond; n += 2) EXPECT_FALSE(IsPrime(n) && (n - 1) % 101 != 0) << n;
  EXPECT_EQ(ExpandPrime(1100000000), 2146435069);
}

TEST(SerializableDictionary, AgreesWithAStandardMapOverSeededRandomOperations) {
  for (int seed : {1, 2, 3}) {
    Engine::Random::InitState(seed);
    SerializableDictionary<int, int> d;
    std::map<int, int> reference;
    for (int step = 0; step < 4000; ++step) {
      const int key = Engine::Random::Range(0, 300);
      switch (Engine::Random::Range(0, 4)) {
        case 0:
          d.Set(key, step);
          reference[key] = step;
          break;
        case 1:
          EXPECT_EQ(d.Remove(key), reference.erase(key) == 1);
          break;
        case 2:
          if (reference.contains(key)) {
            EXPECT_THROW(d.Add(key, step), Lumora::ArgumentError);
          } else {
            d.Add(key, step);
            reference[key] = step;
          }
          break;
        default:
          if (step % 997 == 0) {
            d.Clear();
            reference.clear();
          }
      }
      int value = -1;
      ASSERT_EQ(d.TryGetValue(key, value), reference.contains(key)) << seed << "/" << step;
      if (reference.contains(key)) {
        ASSERT_EQ(value, reference[key]);
      }
      ASSERT_EQ(d.Count(), static_cast<int>(reference.size()));
    }
    std::map<int, int> walked;
    for (auto e = d.GetEnumerator(); e.MoveNext();) walked.insert(e.Current());
    EXPECT_EQ(walked, reference);
  }
}

TEST(SerializableDictionary, AStoredTableIsUsedAsItIsOrRebuiltWhenItDoesNotHoldTogether) {
  const Engine::Type& type = Engine::TypeOf<Dict>();
  ASSERT_TRUE(type.GenericDefinition());
  EXPECT_EQ(type.GenericDefinition()->FullName(), "Lumora.SerializableDictionary<,>");
  Dict saved;
  for (const char* key : {"pearl", "jelly", "foam", "ice"}) saved.Add(key, int(saved.Count()));
  saved.Remove("jelly");

  // Every stored field copied across, as loading does: the same table, slot for slot.
  Dict loaded;
  Engine::Value from = Engine::Value::Borrow(saved), to = Engine::Value::Borrow(loaded);
  for (const char* field : {"_Buckets", "_HashCodes", "_Next", "_Count", "_Version", "_FreeList",
                            "_FreeCount", "_Keys", "_Values"})
    type.FindMember(field)->Set(to, type.FindMember(field)->Get(from));
  EXPECT_EQ(KeysInOrder(loaded), KeysInOrder(saved));
  loaded.Add("taro", 9);
  EXPECT_EQ(KeysInOrder(loaded), (std::vector<std::string>{"pearl", "taro", "foam", "ice"}));

  // A hand-edited table whose chain points past its slots keeps its live pairs.
  Dict broken;
  Engine::Value target = Engine::Value::Borrow(broken);
  for (const char* field : {"_HashCodes", "_Count", "_Keys", "_Values", "_FreeCount"})
    type.FindMember(field)->Set(target, type.FindMember(field)->Get(from));
  type.FindMember("_Buckets")
      ->Set(target, Engine::Value::From(std::vector<int>{9, 9, 9, 9, 9, 9, 9}));
  TestSupport::ExpectLogError("does not hold together");
  EXPECT_EQ(broken.Count(), 3);
  EXPECT_EQ(broken["ice"], 3);
  EXPECT_FALSE(broken.ContainsKey("jelly"));

  // A count past the stored arrays is caught before anything reads by it.
  Dict overlong;
  Engine::Value longer = Engine::Value::Borrow(overlong);
  for (const char* field :
       {"_Buckets", "_HashCodes", "_Next", "_FreeList", "_FreeCount", "_Keys", "_Values"})
    type.FindMember(field)->Set(longer, type.FindMember(field)->Get(from));
  type.FindMember("_Count")->Set(longer, Engine::Value::From(50));
  TestSupport::ExpectLogError("does not hold together");
  EXPECT_EQ(overlong.Count(), 3);
  std::vector<Dict::Pair> copied(3);
  overlong.CopyTo(&copied, 0);
  EXPECT_EQ(copied[2].first, "ice");

  // A stored value whose table was never made is empty and makes one at its first insertion.
  Dict never;
  Engine::Value bare = Engine::Value::Borrow(never);
  for (const char* field : {"_Buckets", "_HashCodes", "_Next"})
    type.FindMember(field)->Set(bare, Engine::Value::From(std::vector<int>()));
  type.FindMember("_Keys")->Set(bare, Engine::Value::From(std::vector<std::string>()));
  type.FindMember("_Values")->Set(bare, Engine::Value::From(std::vector<int>()));
  EXPECT_FALSE(never.Remove("a"));
  EXPECT_FALSE(never.ContainsKey("a"));
  never.Add("a", 1);
  EXPECT_EQ(never.Capacity(), 3);
}

}  // namespace
