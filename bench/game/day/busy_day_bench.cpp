// The busiest boosted day of the game, without drawing: how many times faster than real time its
// 60 s run, and what the counters' per-frame serving step allocates.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "allocation_count.h"
#include "engine/base/log.h"
#include "engine/scene/object_search.h"
#include "game/customers/busy_day.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day_views/counter_views.h"

namespace {

using namespace Mirou;
using Clock = std::chrono::steady_clock;

// Seconds of processor time this thread has used: the day's cost on one core, whatever else the
// machine runs meanwhile.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

constexpr int kFrames = 61 * 60;  // the 60 s countdown and a second over, at 60 frames a second

// A game scene with the busiest day prepared and started, on a fresh save folder.
class BusyDay {
 public:
  BusyDay()
      : folder_(std::filesystem::temp_directory_path() /
                ("mirou-bench-day-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder_);
    // The game's Info lines would flood the table.
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    session_ = CustomerTesting::StartGameScene(folder_);
    CustomerTesting::PrepareBusiestDay(CustomerTesting::Level());
    CustomerTesting::StartDay();
  }
  ~BusyDay() {
    CustomerTesting::StopGameScene(session_);
    std::filesystem::remove_all(folder_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) session_->RunFrame(false);
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Runtime::Session> session_;
};

void BusiestBoostedDay(benchmark::State& state) {
  double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
  int customers = 0, cups = 0, cupsSold = 0;
  std::size_t dayAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto day = std::make_unique<BusyDay>();
    customers = CustomerTesting::Level().CustomerController->RuntimeTotalCustomers();
    state.ResumeTiming();
    const auto start = Clock::now();
    const double cpuStart = ThreadSeconds();
    const std::size_t allocationsBefore = BenchSupport::Allocations();
    day->Frames(kFrames);
    dayAllocations += BenchSupport::Allocations() - allocationsBefore;
    cpuSeconds += ThreadSeconds() - cpuStart;
    wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    gameSeconds += kFrames / 60.0;
    state.PauseTiming();
    LevelController& level = CustomerTesting::Level();
    if (!level.EndOfTheDay) state.SkipWithError("the day did not end by its countdown");
    cups = level.ReportController->CupSales;
    cupsSold += cups;
    day.reset();
    state.ResumeTiming();
  }
  state.counters["customers"] = customers;
  state.counters["cups"] = cups;
  // How many times faster than the game's own clock the day ran on one core, and by the wall
  // clock (lower while other programs share the machine).
  state.counters["times_real_time"] = gameSeconds / cpuSeconds;
  state.counters["times_real_time_wall"] = gameSeconds / wallSeconds;
  state.counters["ms_per_frame"] = cpuSeconds * 1000 / (state.iterations() * kFrames);
  // Everything the day's frames allocate, the spawns and the serving alike, for each cup sold.
  state.counters["allocs_per_cup"] = cupsSold ? double(dayAllocations) / cupsSold : 0;
}
BENCHMARK(BusiestBoostedDay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Both counters' per-frame step, called once more after each frame of the busy day's second
// half, with full queues: a step that serves no cup must allocate nothing, also when it shows or
// hides its arc. A step that serves one runs the day's handlers (the queue walking up, the
// rating, the money label, the log line), counted apart.
void ServingStepAllocations(benchmark::State& state) {
  BusyDay day;
  day.Frames(20 * 60);
  LevelController& level = CustomerTesting::Level();
  auto* shop = Engine::FindObjectOfType<ShopkeeperControllerView>(false);
  auto* barista = Engine::FindObjectOfType<ShopkeeperControllerView_Barista>(false);
  if (!shop || !barista || !level.CustomerController->HasShopQueue()) {
    state.SkipWithError("no serving counters or no queue");
    return;
  }
  std::size_t steps = 0, stepAllocations = 0, serves = 0, serveAllocations = 0, frame = 0;
  for (auto _ : state) {
    day.Frames(1);  // the queues walk on between the counted steps
    for (ShopkeeperCounterView* view : {static_cast<ShopkeeperCounterView*>(shop),
                                        static_cast<ShopkeeperCounterView*>(barista)}) {
      // Outside a frame no time passes; once a second the cup in progress is made finished.
      if (++frame % 120 == 0) view->_timer = 0;
      const int sold = level.ReportController->CupSales;
      const std::size_t before = BenchSupport::Allocations();
      view->OnUpdate();
      const std::size_t made = BenchSupport::Allocations() - before;
      if (level.ReportController->CupSales == sold) {
        ++steps;
        stepAllocations += made;
      } else {
        ++serves;
        serveAllocations += made;
      }
    }
    if (level.EndOfTheDay) break;
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["allocs_per_step"] = steps ? double(stepAllocations) / steps : 0;
  state.counters["serves"] = static_cast<double>(serves);
  state.counters["allocs_per_serve"] = serves ? double(serveAllocations) / serves : 0;
  if (stepAllocations != 0) state.SkipWithError("a serving step without a serve allocated");
}
BENCHMARK(ServingStepAllocations)->Iterations(30 * 60);

}  // namespace
