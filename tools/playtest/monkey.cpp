#include "tools/playtest/monkey.h"

#include <cstdio>
#include <deque>

#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "tools/playtest/screen.h"

namespace Mirou::Playtest {
namespace {

constexpr std::size_t kRemembered = 20;
constexpr double kIdleLimit = 30.0;

// The monkey keeps a generator of its own, so that its choices do not shift the game's.
class Dice {
 public:
  explicit Dice(int seed)
      : state_(Engine::RandomState::FromSeed(static_cast<std::uint64_t>(seed))) {}
  double Unit() { return state_.NextDouble(); }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  std::size_t Below(std::size_t bound) {
    return state_.NextBelow(static_cast<std::uint32_t>(bound));
  }

 private:
  Engine::RandomState state_;
};

// Two decimals are plenty for a pixel or a second, and keep the commands short to read.
std::string Text(double value) {
  return Engine::Format(Engine::CultureInfo::Invariant(), "{0:0.##}", value);
}

// A point on a live widget most of the time, anywhere on screen otherwise.
Engine::Vector2 PickPoint(Dice& dice, const std::vector<const WidgetInfo*>& pressable,
                          Engine::Vector2Int screen) {
  if (!pressable.empty() && dice.Unit() < 0.8) {
    const WidgetInfo& w = *pressable[dice.Below(pressable.size())];
    return Engine::Vector2(static_cast<float>(w.rect.x + w.rect.width * dice.Unit()),
                           static_cast<float>(w.rect.y + w.rect.height * dice.Unit()));
  }
  return Engine::Vector2(static_cast<float>(dice.Between(0, screen.x - 1)),
                         static_cast<float>(dice.Between(0, screen.y - 1)));
}

}  // namespace

int RunMonkey(Commands& commands, int inputs, int seed) {
  Dice dice(seed);
  std::deque<std::string> last;
  const int errorsBefore = Engine::Log::ErrorCount();
  double idleSince = Engine::Time::UnscaledTimeSinceStart();
  std::string failure;

  for (int i = 0; i < inputs && failure.empty(); ++i) {
    const ScreenSurvey survey = SurveyScreen();
    std::vector<const WidgetInfo*> pressable;
    for (const WidgetInfo& w : survey.widgets)
      if (w.interactable.value_or(false) && !w.clipped.value_or(false)) pressable.push_back(&w);
    // An interface hidden from sight, as the developer panel hides it, still answers taps.
    const std::vector<WidgetInfo> faded =
        pressable.empty() ? FadedOutButPressable() : std::vector<WidgetInfo>();
    for (const WidgetInfo& w : faded) pressable.push_back(&w);
    const auto screen = commands.ScreenSize();

    const double roll = dice.Unit();
    std::string command;
    if (roll < 0.45) {
      const auto at = PickPoint(dice, pressable, screen);
      command = "tap " + Text(at.x) + " " + Text(at.y);
      commands.Press(at, 0);
    } else if (roll < 0.6) {
      const auto at = PickPoint(dice, pressable, screen);
      const double seconds = dice.Between(0.3, 1.5);
      command = "hold " + Text(at.x) + " " + Text(at.y) + " " + Text(seconds);
      commands.Press(at, seconds);
    } else if (roll < 0.75) {
      const auto from = PickPoint(dice, pressable, screen);
      const auto to = PickPoint(dice, pressable, screen);
      command = "drag " + Text(from.x) + " " + Text(from.y) + " " + Text(to.x) + " " + Text(to.y);
      commands.Drag(from, to, 0.25);
    } else if (roll < 0.93) {
      const double seconds = dice.Between(0.1, 2.0);
      command = "wait " + Text(seconds);
      commands.Wait(seconds);
    } else {
      command = "pause; wait 0.5; resume";
      commands.SetPaused(true);
      commands.Wait(0.5);
      commands.SetPaused(false);
    }
    last.push_back(command);
    if (last.size() > kRemembered) last.pop_front();

    if (Engine::Log::ErrorCount() > errorsBefore) failure = "an error was logged";
    // The screen must always offer something to press; 30 s of game time without is a fault.
    const double now = Engine::Time::UnscaledTimeSinceStart();
    if (!pressable.empty()) idleSince = now;
    if (failure.empty() && now - idleSince >= kIdleLimit) failure = "nothing to press for 30 s";
  }

  Json answer{{"ok", failure.empty()}, {"seed", seed}, {"inputs", inputs}};
  if (!failure.empty()) answer["error"] = failure;
  answer["last"] = Json(std::vector<std::string>(last.begin(), last.end()));
  std::printf("%s\n", answer.dump().c_str());
  std::fflush(stdout);
  return failure.empty() ? 0 : 1;
}

}  // namespace Mirou::Playtest
