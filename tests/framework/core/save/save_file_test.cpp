/*
 * Takes save trees through SaveFile::Write and SaveFile::Read and compares them as the text that
 * Dump makes, so a changed type shows as well as a changed value. A stored fixture gives the
 * expected listing and record shape, and it is also the raw material for damaged input. Streams
 * built by hand with the Nrbf writer cover references and classes that a normal tree would not
 * produce. The list of save types is shared state, so the test class fills it before a test and
 * empties it afterwards.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "engine/base/date_time.h"
#include "framework/core/save/nrbf_reader.h"
#include "framework/core/save/nrbf_writer.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"
#include "sample_records.h"

namespace {

using namespace Lumora::Core::Data;
using Engine::Value;
using Lumora::Nrbf::FormatError;
using SaveSample::Dump;

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come first: RegisterSaveTypes lists the types on the assumption that the
    // registry is empty.
    SaveTypes::Reset();
    SaveSample::RegisterSaveTypes();
  }
  void TearDown() override { SaveTypes::Reset(); }

  // The byte string is a local, so the tree handed back must own its texts and not point into the
  // stream.
  static PersistentDataPtr RoundTrip(const PersistentData& tree) {
    std::string bytes;
    SaveFile::Write(tree, bytes);
    return SaveFile::Read(bytes);
  }

  // The kinds of record that brought each object, with the class each names.
  static std::set<std::pair<int, std::string>> Shape(std::string_view bytes) {
    // The result is a set, so ids, order and repeats drop out: three records of one class count as
    // one entry. Class objects are keyed by their own name, the rest by the class name of their
    // elements.
    const Lumora::Nrbf::Graph graph = Lumora::Nrbf::Read(bytes);
    std::set<std::pair<int, std::string>> shape;
    for (const auto& o : graph.objects) {
      const std::string name = o.kind == Lumora::Nrbf::Object::Kind::Class
                                   ? graph.ClassOf(o).name
                                   : o.elementType.className;
      shape.emplace(int(o.record), name);
    }
    return shape;
  }

  // GoogleTest builds a new SaveFileTest for each test, so the file is read again each time; being
  // const, it has to be copied before bytes are changed.
  const std::string fixture_ = SaveSample::ReadData("every-kind.sav");
};

TEST_F(SaveFileTest, ReadsTheFixtureToItsListing) {
  PersistentDataPtr root = SaveFile::Read(fixture_);
  EXPECT_EQ(Dump(*root), SaveSample::ReadData("every-kind.txt"));
  // The record types come through reflection as themselves, and a list is one shared object.
  PersistentDataPtr reports = root->Get<PersistentDataPtr>("0a000004", nullptr)
                                  ->Get<PersistentDataPtr>("0b000002", nullptr);
  auto list = reports->Get<std::shared_ptr<SaveSample::Reports>>("Reports", nullptr);
  // This is an ASSERT because the next check indexes the list; with a shorter list the test must
  // stop here.
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ(list->at(1)->EndWith, "out-of-restock");
  // Two shared pointers are compared, so equal contents in a second copy of the list would not
  // pass.
  EXPECT_EQ(list, (reports->Get<std::shared_ptr<SaveSample::Reports>>("Reports", nullptr)));
}

TEST_F(SaveFileTest, WhatWeWriteReadsBackAndHasTheFixturesShape) {
  PersistentDataPtr root = SaveFile::Read(fixture_);
  std::string ours;
  SaveFile::Write(*root, ours);
  EXPECT_EQ(Dump(*SaveFile::Read(ours)), Dump(*root));
  // The same records naming the same classes, members and library: only the fixture's spare
  // list capacity (a run of nulls) has no counterpart, and nulls bring no object.
  EXPECT_EQ(Shape(ours), Shape(fixture_));
  // Texts are written once: the second "closing-time" is a reference.
  EXPECT_EQ(ours.find("closing-time"), ours.rfind("closing-time"));
}

TEST_F(SaveFileTest, EveryKindOfValueKeepsItsType) {
  PersistentData root;
  root.Set("int", 7);
  root.Set("double", 7.0);
  root.Set("float", 0.5f);
  // 1 << 40 does not fit in 32 bits, so a value stored as Int32 would come back different.
  root.Set("long", std::int64_t{1} << 40);
  root.Set("bool", true);
  root.Set("text", "");
  root.Set("utc", Engine::DateTime(2025, 12, 31, 23, 59, 58, Engine::DateTimeKind::Utc));
  root.Set("plain", Engine::DateTime(1, 1, 1));
  root.Set("nation", SaveSample::CountryCode::ar);
  // 42 lies outside the ten enumerators, which run from 0 to 9, so the number itself has to
  // survive without a name to go by.
  root.Set("unnamed", SaveSample::CountryCode(42));
  // An empty value still owns its key; the key must be in the listing after the round trip too.
  root.Set("nothing", Value());
  auto staff = std::make_shared<SaveSample::ActiveStaff>();
  staff->staffType = SaveSample::StaffType::Marketing;
  staff->staffInfo = {1.5f, -2};
  root.Set("staff", staff);
  auto nodes = std::make_shared<PersistentDataList>();
  nodes->push_back(std::make_shared<PersistentData>());
  // A null inside a list has to keep its position, both here among nodes and below among reports.
  nodes->push_back(nullptr);
  nodes->front()->Set("deep", std::make_shared<PersistentData>());
  root.Set("nodes", nodes);
  root.Set("reports", std::make_shared<SaveSample::Reports>(SaveSample::Reports{
                          std::make_shared<SaveSample::LevelReportDetail>(), nullptr}));
  const std::string before = Dump(root);
  EXPECT_EQ(Dump(*RoundTrip(root)), before);
  EXPECT_NE(before.find("root/unnamed = CountryCode 42"), std::string::npos);
  // The listing names the type because the digits alone do not: -2 held as a Double prints without
  // a fraction, just like an integer.
  EXPECT_NE(before.find("root/staff/StaffInfo/Item2 = Double -2"), std::string::npos);
  // The kind of a date-time survives with its ticks, whatever the local zone.
  EXPECT_EQ(RoundTrip(root)->Get("utc", Engine::DateTime()).Kind(), Engine::DateTimeKind::Utc);
}

TEST_F(SaveFileTest, RefusesWhatASaveTreeCannotHold) {
  PersistentData tree;
  // The tree itself accepts this vector; the refusal comes when it is written.
  tree.Set("bytes", std::vector<int>{1});
  std::string out;
  EXPECT_THROW(SaveFile::Write(tree, out), std::invalid_argument);

  // Nodes nested past the bound.
  PersistentData root;
  // A raw pointer is enough to walk down, since each parent keeps the child it has just made.
  PersistentData* at = &root;
  for (int i = 0; i < Lumora::Nrbf::MaxNesting + 2; ++i)
    at = at->GetOrCreate<PersistentData>("n").get();
  // Writing sets no limit at this depth, so the call stands outside any EXPECT_THROW; the bound
  // belongs to the reader.
  SaveFile::Write(root, out);
  EXPECT_THROW(SaveFile::Read(out), FormatError);
}

// Streams made by hand: a node whose dictionary holds one value.
std::string OneValue(const std::function<void(Lumora::Nrbf::Writer&, std::int32_t node)>& value,
                     std::int32_t dictionary = 0) {
  using namespace Lumora::Nrbf;
  std::string out;
  Writer w(out, 1);
  const std::int32_t game = w.Library(SaveTypes::GameLibrary);
  const MemberType dict{BinaryType::SystemClass, PrimitiveType::None, SaveFile::Names::Dictionary(),
                        0};
  // The node's class belongs to the game library, while the map and pair below carry library id 0.
  const ClassShape node{"Core.Data.PersistentData", {"data"}, {dict}, game};
  const ClassShape map{SaveFile::Names::Dictionary(),
                       {"KeyValuePairs"},
                       {{BinaryType::ObjectArray, PrimitiveType::None, {}, 0}},
                       0};
  const ClassShape pair{"pair",
                        {"key", "value"},
                        {{BinaryType::String, PrimitiveType::None, {}, 0},
                         {BinaryType::Object, PrimitiveType::None, {}, 0}},
                        0};
  w.BeginClass(1, node);
  const std::int32_t d = w.NewId();
  // The reference goes out before the object it points to, which the next line defines under id d.
  // A caller's nonzero id, such as 77, replaces it here alone, so the dictionary is still written
  // but the node points elsewhere.
  w.Reference(dictionary ? dictionary : d);
  w.BeginClass(d, map);
  const std::int32_t a = w.NewId();
  w.Reference(a);
  w.BeginClassArray(a, 1, "pair", 0);
  w.BeginClass(w.NewId(), pair);
  w.String("key");
  // The callback fills the second member of the pair, so it must write one value there. It gets id
  // 1, the node's own, to be able to refer back to it.
  value(w, 1);
  w.End();
  return out;
}

TEST_F(SaveFileTest, RejectsDanglingReferencesCyclesAndUnlistedTypes) {
  using namespace Lumora::Nrbf;
  // This is the control: the plain stream reads as 5, so the failures below come from the part
  // that each one changes.
  EXPECT_EQ(SaveFile::Read(OneValue([](Writer& w, int) {
              w.Typed(PrimitiveType::Int32, 5);
            }))->Get("key", 0),
            5);
  EXPECT_THROW(SaveFile::Read(OneValue([](Writer& w, int) { w.Reference(99); })), FormatError);
  EXPECT_THROW(
      SaveFile::Read(OneValue([](Writer& w, int) { w.Typed(PrimitiveType::Int32, 5); }, 77)),
      FormatError);
  // The node holds itself.
  EXPECT_THROW(SaveFile::Read(OneValue([](Writer& w, int node) { w.Reference(node); })),
               FormatError);
  // A class the save types do not list, however harmless it looks.
  EXPECT_THROW(SaveFile::Read(OneValue([](Writer& w, int) {
                 static const ClassShape secret{"Mirou.Secret", {}, {}, 2};
                 w.Reference(5);
                 w.BeginClass(5, secret);
               })),
               FormatError);
}

TEST_F(SaveFileTest, EveryTruncationAndSeededMutationFailsCleanlyOrReads) {
  // The lengths run from 0 to one byte short of the whole, so the empty stream is included; a
  // failure prints the length.
  for (std::size_t n = 0; n < fixture_.size(); ++n) {
    EXPECT_THROW(SaveFile::Read(std::string_view(fixture_).substr(0, n)), FormatError) << n;
  }
  // The standard fixes the output of mt19937 for a given seed, so the same mutants come up in each
  // run and a failure can be repeated.
  std::mt19937 random(20261229);
  int read = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string mutant = fixture_;
    // One to four writes, though fewer bytes may change: two can hit the same place, or a byte can
    // be replaced by its own value.
    const int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits; ++e) {
      mutant[random() % mutant.size()] = static_cast<char>(random() % 256);
    }
    try {
      // FormatError is the one failure allowed. Another exception type leaves the try block and
      // fails the test, and a tree that does read must also survive being written again.
      PersistentDataPtr tree = SaveFile::Read(mutant);
      EXPECT_EQ(Dump(*RoundTrip(*tree)), Dump(*tree));
      ++read;
    } catch (const FormatError&) {
    }
  }
  // Without this check the loop would also pass if all mutants were refused and the round trip
  // inside it had not run once.
  EXPECT_GT(read, 0);  // some mutants only change values
}

}  // namespace
