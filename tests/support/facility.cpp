#include "support/facility.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace TestSupport {

bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

namespace {

// Collects the messages of skipped tests; reports them once the program has run them all.
class SkipReport : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.skipped()) ++reasons_[result.message()];
  }
  void OnTestProgramEnd(const testing::UnitTest& unit) override {
    // A failure must show as one: CTest's skip match would otherwise hide it.
    if (unit.failed_test_count() > 0 || unit.ad_hoc_test_result().Failed()) return;
    for (const auto& [reason, count] : reasons_)
      std::printf("skipped for want of: %s (%d test%s)\n", reason.c_str(), count,
                  count == 1 ? "" : "s");
    std::fflush(stdout);
  }

  std::map<std::string, int> reasons_;
};

}  // namespace

void InstallSkipReport() { testing::UnitTest::GetInstance()->listeners().Append(new SkipReport); }

}  // namespace TestSupport
