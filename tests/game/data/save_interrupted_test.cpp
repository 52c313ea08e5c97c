// Saves that never finish: the game killed in the middle of writing, and a data folder that takes
// nothing. Either way the next start finds a whole save, the last one or the one before it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/base/files.h"
#include "game/data/currency.h"
#include "game/data/game_data_fixture.h"
#include "support/log_capture.h"

namespace GameDataTesting {
namespace {

using Mirou::CurrencyType;
namespace CurrencyExtensions = Mirou::CurrencyExtensions;

// What the saving child tells its parent: the balance it is about to save, then that it saved it.
struct Progress {
  double coins;
  bool saved;
};

class InterruptedSaves : public GameDataTest {
 protected:
  // Runs a child that saves a growing balance again and again until it is killed at a random
  // moment. Gives the last balance that it began to save and the last that it finished.
  std::pair<double, double> SaveUntilKilled(std::mt19937& random) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
      ::close(channel[0]);
      Start();
      for (;;) {
        CurrencyExtensions::PlusValue(CurrencyType::Coin, 1, false);
        Progress begun{Coins(), false};
        if (::write(channel[1], &begun, sizeof begun) != sizeof begun) ::_exit(2);
        universe->SaveAllData();
        Progress done{Coins(), true};
        if (::write(channel[1], &done, sizeof done) != sizeof done) ::_exit(2);
      }
    }
    ::close(channel[1]);
    double begun = -1, finished = -1;
    auto readOne = [&] {
      Progress p{};
      if (::read(channel[0], &p, sizeof p) != sizeof p) return false;
      (p.saved ? finished : begun) = p.coins;
      return true;
    };
    // One whole save first, so that every kill lands inside the saving loop.
    while (finished < 0 && readOne()) {
    }
    std::uniform_int_distribution<int> delay(0, 4000);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (readOne()) {
    }
    ::close(channel[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";
    return {begun, finished};
  }
};

TEST_F(InterruptedSaves, AKillAtAnyMomentLeavesTheLastOrThePreviousSave) {
  std::mt19937 random(20261229);
  for (int round = 0; round < 200; ++round) {
    const auto [begun, finished] = SaveUntilKilled(random);
    ASSERT_GT(finished, 0) << "round " << round;
    Restart();
    const double loaded = Coins();
    ASSERT_TRUE(loaded == finished || loaded == begun)
        << "round " << round << ": loaded " << loaded << ", last saved " << finished
        << ", being saved " << begun;
    Stop();
  }
  // A save cut short leaves only its own temporary file, never a file set aside as unreadable.
  for (const auto& entry : std::filesystem::directory_iterator(Engine::DataPaths::DataFolder())) {
    EXPECT_EQ(entry.path().string().find(".unreadable"), std::string::npos) << entry.path();
  }
}

TEST_F(InterruptedSaves, AFolderThatTakesNothingKeepsThePlayGoingAndTheOldSaveWhole) {
  // A read-only folder refuses the temporary file; a full disk fails halfway through writing it.
  for (Engine::WriteStep refused : {Engine::WriteStep::CreateTemp, Engine::WriteStep::Write}) {
    Start();
    CurrencyExtensions::PlusValue(CurrencyType::Coin, 50, false);
    Stop();
    const double kept = (Restart(), Coins());

    Engine::SetWriteFaultHook([refused](Engine::WriteStep step, const std::filesystem::path&) {
      return step == refused;
    });
    // The save asked for here and the one at the end of the run.
    TestSupport::ExpectLogError(
        refused == Engine::WriteStep::Write ? "cannot write" : "cannot create", 2);
    CurrencyExtensions::PlusValue(CurrencyType::Coin, 7, false);
    universe->SaveAllData();
    for (int i = 0; i < 30; ++i) Frame();  // plays on
    EXPECT_EQ(Coins(), kept + 7);
    Stop();
    Engine::SetWriteFaultHook(nullptr);

    Restart();
    EXPECT_EQ(Coins(), kept);
    Stop();
  }
}

}  // namespace
}  // namespace GameDataTesting
