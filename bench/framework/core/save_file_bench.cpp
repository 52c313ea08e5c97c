// Writing and reading a save tree the size of a long game: a thousand daily reports next to a
// handful of small nodes, in memory, without the file system.

#include <benchmark/benchmark.h>

#include "framework/core/save/sample_records.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"

namespace {

using namespace Lumora::Core::Data;

// Registers the sample types before any record is built and leaves them registered, so each
// benchmark that calls it ends with SaveTypes::Reset().
PersistentDataPtr LongGame() {
  SaveSample::RegisterSaveTypes();
  auto root = std::make_shared<PersistentData>();
  for (int asset = 0; asset < 12; ++asset) {
    // The names run from 0a000010 (asset 0) to 0a000021 (asset 11), so none of them meets the
    // 0a000004 node that takes the reports below.
    auto node = root->GetOrCreate<PersistentData>("0a0000" + std::to_string(10 + asset));
    node->Set("Value", asset * 1.5);
    node->Set("Level", asset);
    node->Set("Unlocked", asset % 2 == 0);
  }
  auto reports = std::make_shared<SaveSample::Reports>();
  for (int day = 0; day < 1000; ++day) {
    auto r = std::make_shared<SaveSample::LevelReportDetail>();
    // Any non-zero remainder counts as true: days 0, 3 and 6 end with "out-of-restock", the two
    // days between them with "closing-time".
    r->EndWith = day % 3 ? "closing-time" : "out-of-restock";
    r->RatioPrice = 0.75f;
    r->CupSales = day % 40;
    r->Income = day * 10.0;
    r->IncomeFromCup = day * 8;
    r->IncomeFromTip = day * 1.5;
    r->TotalCustomers = 30 + day % 20;
    r->CustomersLeft = day % 5;
    r->Retocks = 40;
    r->TotalCost = 120;
    r->Profit = day * 10.0 - 120;
    r->AvgStars = 3.25 + (day % 7) * 0.25;
    reports->push_back(r);
  }
  root->GetOrCreate<PersistentData>("0a000004")->Set("Reports", reports);
  return root;
}

void WriteLongGame(benchmark::State& state) {
  const PersistentDataPtr root = LongGame();
  std::string bytes;
  for (auto _ : state) {
    SaveFile::Write(*root, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  SaveTypes::Reset();
}
BENCHMARK(WriteLongGame)->Unit(benchmark::kMicrosecond);

void ReadLongGame(benchmark::State& state) {
  std::string bytes;
  // The tree is written once, before timing starts, and released at the end of this statement, so
  // the loop starts from the bytes alone.
  SaveFile::Write(*LongGame(), bytes);
  for (auto _ : state) {
    // The tree goes out of scope on each pass, so the time includes releasing it as well as
    // reading it.
    PersistentDataPtr tree = SaveFile::Read(bytes);
    benchmark::DoNotOptimize(tree.get());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  SaveTypes::Reset();
}
BENCHMARK(ReadLongGame)->Unit(benchmark::kMicrosecond);

}  // namespace
