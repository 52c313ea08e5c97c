// The formula language against the reference evaluator, both with three variables: parsing a
// text (with its first evaluation, which is when the reference compiles it) and evaluating a
// parsed formula again. The Compare rows report the time ratio ours / reference as a counter.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <chrono>
#include <string>

#include "framework/data/formula/formula_parser.h"

namespace {

// Both evaluators get these same texts, so a new one must use syntax that both accept and no
// variables but x, y and z. With the default values the first gives 3 - 0.75 - 7 = -4.75.
const char* const kTexts[] = {
    "x * 2 + y / 3 - z",
    "max(x, y, 3.5) * abs(z - 4) + 1",
    "(x + y * (z - 1)) / (2 + abs(x)) < 3",
    "min(x * x, y + 10) - max(z, 0.5) * 2 + x / (y + 100)",
};

struct Vars {
  double x = 1.5, y = -2.25, z = 7;
};

// Looks at the first character only: a name that starts with neither x nor y, even an empty one,
// yields z.
double Lookup(const Vars& v, const std::string& id) {
  return id[0] == 'x' ? v.x : (id[0] == 'y' ? v.y : v.z);
}

// Each formula is built, evaluated once and destroyed within its pass, so all three are part of
// the measured time. Returning the sum gives the caller one value that depends on every result.
double ParseOurs(const Vars& v) {
  double sum = 0;
  for (const char* text : kTexts) {
    auto formula = Lumora::FormulaParser::Parse(text);
    sum += formula->GetValue([&v](const std::string& id) { return Lookup(v, id); });
  }
  return sum;
}

// Takes Vars by non-const reference because DefineVar wants the address of a mutable double, which
// the parser reads when it evaluates. A new parser for each text puts its construction and
// variable setup into the measured time.
double ParseReference(Vars& v) {
  double sum = 0;
  for (const char* text : kTexts) {
    mu::Parser parser;
    parser.DefineVar("x", &v.x);
    parser.DefineVar("y", &v.y);
    parser.DefineVar("z", &v.z);
    parser.SetExpr(text);
    sum += parser.Eval();
  }
  return sum;
}

// Holds the four texts parsed by both sides, ready for repeated evaluation. The reference parsers
// keep the addresses of the fields in vars, and lookup captures this, so the object must stay
// where it was built: moving it would leave both pointing at the old place.
struct Parsed {
  Vars vars;
  std::vector<std::unique_ptr<Lumora::Formula>> ours;
  std::vector<std::unique_ptr<mu::Parser>> reference;
  // Built once and passed to every GetValue call, so that the evaluation loop doesn't construct a
  // callback for each formula.
  Lumora::Formula::StringValueFunc lookup = [this](const std::string& id) {
    return Lookup(vars, id);
  };
  Parsed() {
    for (const char* text : kTexts) {
      ours.push_back(Lumora::FormulaParser::Parse(text));
      auto parser = std::make_unique<mu::Parser>();
      parser->DefineVar("x", &vars.x);
      parser->DefineVar("y", &vars.y);
      parser->DefineVar("z", &vars.z);
      parser->SetExpr(text);
      // The first evaluation compiles the text, so it is done here, ahead of the timed loop.
      parser->Eval();
      reference.push_back(std::move(parser));
    }
  }
  double EvalOurs() {
    double sum = 0;
    for (auto& f : ours) sum += f->GetValue(lookup);
    return sum;
  }
  double EvalReference() {
    double sum = 0;
    for (auto& p : reference) sum += p->Eval();
    return sum;
  }
};

void BM_ParseOurs(benchmark::State& state) {
  Vars v;
  for (auto _ : state) benchmark::DoNotOptimize(ParseOurs(v));
}
void BM_ParseReference(benchmark::State& state) {
  Vars v;
  for (auto _ : state) benchmark::DoNotOptimize(ParseReference(v));
}
void BM_EvalOurs(benchmark::State& state) {
  Parsed p;
  for (auto _ : state) benchmark::DoNotOptimize(p.EvalOurs());
}
void BM_EvalReference(benchmark::State& state) {
  Parsed p;
  for (auto _ : state) benchmark::DoNotOptimize(p.EvalReference());
}

// Times `rounds` runs of a and of b in turns and reports time(a) / time(b).
template <class A, class B>
void Compare(benchmark::State& state, A a, B b, int rounds) {
  using Clock = std::chrono::steady_clock;
  // Totals over all iterations: the counter is a ratio of sums, not a mean of ratios, so longer
  // iterations weigh more.
  Clock::duration ta{}, tb{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    // The clock is read once around the whole block of rounds, which spreads the cost of reading
    // it over many calls.
    for (int i = 0; i < rounds; ++i) benchmark::DoNotOptimize(a());
    auto t1 = Clock::now();
    for (int i = 0; i < rounds; ++i) benchmark::DoNotOptimize(b());
    auto t2 = Clock::now();
    ta += t1 - t0;
    tb += t2 - t1;
  }
  // Below 1 means that a was the faster: 2 ms against 4 ms reports 0.5.
  state.counters["ours_over_reference"] = double(ta.count()) / double(tb.count());
}

void BM_CompareParse(benchmark::State& state) {
  Vars v;
  Compare(
      state, [&] { return ParseOurs(v); }, [&] { return ParseReference(v); }, 50);
}
// One round evaluates all four formulas, so 2000 rounds make 8000 evaluations a side in each
// iteration. Parsing takes only 50 rounds, or 200 parses.
void BM_CompareEval(benchmark::State& state) {
  Parsed p;
  Compare(
      state, [&] { return p.EvalOurs(); }, [&] { return p.EvalReference(); }, 2000);
}

BENCHMARK(BM_ParseOurs);
BENCHMARK(BM_ParseReference);
BENCHMARK(BM_EvalOurs);
BENCHMARK(BM_EvalReference);
BENCHMARK(BM_CompareParse);
BENCHMARK(BM_CompareEval);

}  // namespace
