/*
 * Plays the game at random from one seed. Play takes turns between one weighted random action and
 * a check of the error lines and the scene, then goes home and runs the slow checks. Actions that
 * need a control get it from PickControl, which favours what has seldom been picked or has just
 * come into reach, and which keeps picks_ and inReach_ for that. The chances come from dice_, so
 * one draw more or less changes all that follows for the same seed. Actions are noted in the trail
 * before their input is sent, so that a crash shows the one that caused it.
 */
#include "monkey/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/Host.h"
#include "monkey/Checks.h"
#include "monkey/LastChecks.h"
#include "monkey/WayHome.h"
#include "platform/services/LocalServices.h"

namespace ember {
namespace {

// Both are averages, since Check draws by chance and does not count.
constexpr int kActionsPerDrawing = 8;
constexpr int kActionsPerRecordCheck = 100;
constexpr int kLongestBurst = 15;
/// Of a control that has just come into reach, which leads the monkey into the depths of a menu.
constexpr float kFreshAppeal = 8;
// Only a bound for the number that MergeTwins counts round its pairs, so it need not match how
// many there are.
constexpr int kMostTwins = 1000;
constexpr double kLongestDungeon = 3600;
constexpr float kLongestAbsence = 3 * 24 * 3600;

// NONE counts as outside too, so the wait in SitOutDungeon also ends there.
bool IsInDungeon() { return level().stageType != STAGETYPE::NOR && level().stageType != STAGETYPE::NONE; }

std::string Where(Vec2 pixel) { return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y); }

}  // namespace

// clang-format off
const Monkey::Habit Monkey::kHabits[] = {
    {1000, &Monkey::TapControl},   {60, &Monkey::TapInBurst},     {120, &Monkey::TapAnywhere},
    {30, &Monkey::HoldControl},    {60, &Monkey::DragAnywhere},   {80, &Monkey::Scroll},
    {100, &Monkey::Merge},         {100, &Monkey::BeGuided},      {80, &Monkey::PressBack},
    {200, &Monkey::Glance},        {12, &Monkey::Watch},          {16, &Monkey::Leave},
    {50, &Monkey::EnterDungeon},   {20, &Monkey::SitOutDungeon},  {10, &Monkey::GoHome},
    {10, &Monkey::ChangeNetwork},  {10, &Monkey::ChangeServices}, {1, &Monkey::Restart},
    {1, &Monkey::Kill},            {3, &Monkey::Publish},
};
// clang-format on

void Monkey::Play(int actions) {
  for (int action = 0; action < actions; ++action) {
    Act();
    Check();
  }
  // The checks that follow are meant for the normal stage, and GoHome throws unless it gets there.
  GoHome();
  Check();
  CheckRecord(driver_);
  // A note also sets the trail's alarm anew, so the long wait gets its own time and its own line.
  trail_.Note("leave the game alone");
  CheckIdling(driver_);
  trail_.Note("restart, and compare");
  CheckRestart(driver_);
  Check();
}

void Monkey::Act() {
  // After a quit the next action is a restart, with no habit drawn.
  if (driver_.HasQuit()) return Restart();
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  int drawn = dice_.Int(0, total);
  // Walks down the table until the weights have used up the number. The weights add up to 1963; a
  // drawn 1030 is 30 after TapControl and -30 after TapInBurst, which is run. The upper bound is
  // never drawn, so some habit always brings the number below zero.
  for (const Habit& habit : kHabits) {
    if ((drawn -= habit.weight) < 0) return (this->*habit.act)();
  }
}

void Monkey::Check() {
  // Drawn before the errors are taken, so that an error line from drawing counts against the
  // action just done.
  if (OneIn(kActionsPerDrawing)) viewer_.Draw(driver_.engine());
  for (const std::string& line : driver_.TakeErrors()) {
    // The one failure of a service that the game is meant to log.
    Require(line.starts_with("the database refused"), "error line: " + line);
  }
  // Error lines count in every scene, but the checks below need the pieces, units and windows of
  // the main scene.
  if (!IsInMainScene(driver_)) return;
  CheckScene();
  if (OneIn(kActionsPerRecordCheck)) CheckRecord(driver_);
}

float Monkey::Appeal(const std::string& path) const {
  const auto known = picks_.find(path);
  // A control never picked counts as a quarter of a pick, which gives 2; one pick gives 1 and four
  // give 0.5. If it was not in reach at the last pick, that is multiplied by 8, so a new control
  // in a menu just opened weighs 16.
  const float novelty = 1 / std::sqrt(known == picks_.end() ? 0.25f : static_cast<float>(known->second));
  // Other questions have a button with the same path, so the text on the screen has to tell which
  // one is asked. Quitting stays possible, but rare.
  const bool quits = PathEndsWith(path, "yesPop/yes") && driver_.Screen().Shows(CommonText("exit"));
  if (quits) return novelty / kFreshAppeal;
  return inReach_.contains(path) ? novelty : novelty * kFreshAppeal;
}

Vec2 Monkey::PickControl(std::string_view verb) {
  // Points into controls, which therefore must not change before the last use of it.
  const Screen::SeenControl* picked = nullptr;
  float total = 0;
  const std::vector<Screen::SeenControl> controls = ReachableControls();
  for (const Screen::SeenControl& control : controls) {
    const float appeal = Appeal(control.path);
    // A weighted choice in one pass: each control displaces the earlier pick with a chance of its
    // appeal over the total so far. With appeals of 2 and 6, the first is picked for certain and
    // the second displaces it in 6 cases of 8, so both end with their fair share.
    if (dice_.Float(0, total += appeal) <= appeal) picked = &control;
  }
  // Replaced only after the draw, because Appeal compares with the controls of the pick before.
  inReach_.clear();
  for (const Screen::SeenControl& control : controls) inReach_.insert(control.path);
  // With no control in reach the action still happens, on a random pixel that picks_ does not
  // count.
  const Vec2 pixel = picked ? picked->rect.Centre() : PickPixel();
  if (picked) ++picks_[picked->path];
  trail_.Note(fmt::format("{} {}", verb, picked ? picked->path : Where(pixel)));
  return pixel;
}

Vec2 Monkey::PickPixel() { return {dice_.Float(0, kScreen.w), dice_.Float(0, kScreen.h)}; }

// Even chances on the logarithm: between 0.02 and 2, half of the results lie below 0.2. The lower
// bound must be above zero.
double Monkey::PickSeconds(float least, float most) { return std::exp(dice_.Float(std::log(least), std::log(most))); }

void Monkey::TapControl() { driver_.Tap(PickControl("tap")); }

void Monkey::TapInBurst() {
  const int taps = dice_.Int(2, kLongestBurst);
  // Picked once for the whole burst, so later taps hit whatever the first ones have opened at that
  // place.
  const Vec2 pixel = PickControl(fmt::format("tap {} times", taps));
  for (int tap = 0; tap < taps; ++tap) driver_.Tap(pixel);
}

void Monkey::TapAnywhere() {
  const Vec2 pixel = PickPixel();
  trail_.Note("tap " + Where(pixel));
  driver_.Tap(pixel);
}

// The other hand is not idle meanwhile.
void Monkey::HoldControl() {
  const double seconds = PickSeconds(0.1f, 3);
  driver_.Press(PickControl(fmt::format("hold for {:.2f} s", seconds)));
  if (OneIn(2)) driver_.Move(PickPixel());
  // The key, and the absence below, come while the finger is still down.
  if (OneIn(4)) PressBack();
  driver_.Wait(seconds);
  if (OneIn(8)) Leave();
  driver_.Release();
}

void Monkey::DragAnywhere() {
  // Drawn before the control, because the note that PickControl writes names the end of the drag.
  const Vec2 to = PickPixel();
  driver_.Drag(PickControl("drag to " + Where(to) + " from"), to);
}

void Monkey::Scroll() {
  // From -12 to 19, so one direction comes up more often than the other. The trail shows the
  // number before its sign is turned for the driver.
  const int notches = dice_.Int(-12, 20);
  driver_.Wheel(PickControl(fmt::format("wheel {} over", notches)), static_cast<float>(-notches));
}

void Monkey::Merge() {
  trail_.Note("merge");
  // With no main scene or no pair to merge, a tap takes the place of the merge, so the action is
  // not lost.
  if (!IsInMainScene(driver_) || !MergeTwins(driver_, dice_.Int(0, kMostTwins))) TapControl();
}

void Monkey::BeGuided() {
  trail_.Note("follow the guide");
  if (!FollowGuide(driver_, dice_.Int(0, kMostTwins))) TapControl();
}

void Monkey::PressBack() {
  trail_.Note("back");
  driver_.Back();
}

void Monkey::Glance() {
  const double seconds = PickSeconds(0.02f, 2);
  trail_.Note(fmt::format("wait {:.2f}", seconds));
  driver_.Wait(seconds);
}

void Monkey::Watch() {
  const double seconds = PickSeconds(2, 70);
  trail_.Note(fmt::format("wait {:.2f}", seconds));
  driver_.Wait(seconds);
}

// By chance alone, four right taps in a row are too rare.
void Monkey::EnterDungeon() {
  if (!IsInMainScene(driver_)) return TapControl();
  const Node dungeons = tables().json_Dungeon["menu"];
  const std::string tab = "tab_" + dungeons[dice_.Int(0, dungeons.Count())].Text() + "/tab";
  trail_.Note("enter the dungeon of " + tab);
  // The tab is tried first, in case the menu is open already. TapOneOf reads the screen anew at
  // each call, so the last one sees what the tap on the menu has opened.
  if (!TapOneOf({tab}) && !(TapOneOf({"menu_dungeon"}) && TapOneOf({tab}))) return;
  if (TapOneOf({"enter", "below", "board_btn"})) TapOneOf({"yesPop/yes"});
}

bool Monkey::TapOneOf(std::initializer_list<std::string_view> pathSuffixes) {
  std::vector<Screen::SeenControl> controls = ReachableControls();
  std::erase_if(controls, [&](const Screen::SeenControl& control) {
    return std::ranges::none_of(pathSuffixes, [&](auto suffix) { return PathEndsWith(control.path, suffix); });
  });
  if (controls.empty()) return false;
  // The upper bound is left out of the draw, so the index stays in range, and the list is known
  // not to be empty here.
  driver_.Tap(controls[dice_.Int(0, static_cast<int>(controls.size()))].rect.Centre());
  return true;
}

// The meter is the one that waits for the player when its time is up.
void Monkey::SitOutDungeon() {
  if (!IsInMainScene(driver_) || !IsInDungeon() || level().stageType == STAGETYPE::METER) return TapControl();
  trail_.Note(fmt::format("sit out {}", ToString(level().stageType)));
  Require(driver_.WaitUntil([] { return !IsInDungeon(); }, kLongestDungeon), "the dungeon does not end");
}

// Now and then somebody has set the clock back meanwhile.
void Monkey::Leave() {
  const double seconds = PickSeconds(0.1f, kLongestAbsence) * (OneIn(12) ? -1 : 1);
  trail_.Note(fmt::format("away {:.1f}", seconds));
  driver_.Away(seconds);
}

void Monkey::ChangeNetwork() {
  // Off in one case of four, so that most of the play has a network.
  const bool isReachable = !OneIn(4);
  trail_.Note(isReachable ? "net on" : "net off");
  driver_.Net(isReachable);
}

void Monkey::ChangeServices() {
  LocalServices& outside = driver_.outside();
  const std::pair<const char*, StandIn*> services[] = {{"time", &outside.time},
                                                       {"database", &outside.database},
                                                       {"account", &outside.account},
                                                       {"leaderboards", &outside.leaderboards},
                                                       {"ads", &outside.ads}};
  std::string failing;
  for (const auto& [name, service] : services) {
    // Drawn anew for each service, so one that was failing may work again after this.
    service->failing = OneIn(5);
    if (service->failing) failing += fmt::format(" {}", name);
  }
  // Cleared first, so that a step chosen earlier does not stay. The step is drawn apart from the
  // account's own failure, and both can be set at once.
  outside.account.failingStep.reset();
  if (OneIn(5)) outside.account.failingStep = static_cast<LocalAccount::Step>(dice_.Int(0, 4));
  trail_.Note("failing:" + failing + (outside.account.failingStep ? " one step of the account" : ""));
}

// The game reads it at its next start.
void Monkey::Publish() {
  constexpr const char* kPresents[] = {"jem,300", "free_char,11", "free_rune,2147483647", "gold,1e9", "jem,-1", ""};
  // With true, 2 and the first present this gives {"saleinfo": "true", "present":
  // "true,2,jem,300"}. The list also holds a negative amount and the largest signed 32-bit number,
  // to try the limits of what the game accepts.
  const std::string database = fmt::format(R"({{"saleinfo": "{}", "present": "true,{},{}"}})", OneIn(2),
                                           dice_.Int(0, 3), kPresents[dice_.Int(0, std::size(kPresents))]);
  trail_.Note("publish " + database);
  CloudFolder(host().dataDir).Write("database.json", database);
}

void Monkey::Restart() {
  const double seconds = PickSeconds(1, kLongestAbsence);
  trail_.Note(fmt::format("restart {:.1f}", seconds));
  driver_.Restart(seconds);
  // Comes after the restart, so the start itself still meets the services as they were.
  if (OneIn(4)) ChangeServices();
}

void Monkey::Kill() {
  const double seconds = PickSeconds(1, kLongestAbsence);
  trail_.Note(fmt::format("kill, and launch after {:.1f}", seconds));
  driver_.Relaunch(seconds);
}

void Monkey::GoHome() {
  trail_.Note("find the way home");
  FindWayHome(driver_);
}

}  // namespace ember
