#include "monkey/Monkey.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/LevelManager.h"
#include "engine/Engine.h"
#include "monkey/Checks.h"
#include "monkey/WayHome.h"
#include "platform/services/LocalServices.h"

namespace ember {
namespace {

constexpr int kActionsPerDrawing = 8;
constexpr int kActionsPerRecordCheck = 100;
constexpr int kLongestBurst = 15;
constexpr int kMostTwins = 1000;
constexpr double kLongestDungeon = 3600;
constexpr float kLongestAbsence = 3 * 24 * 3600;

bool IsInDungeon() { return level().stageType != STAGETYPE::NOR && level().stageType != STAGETYPE::NONE; }

std::string Where(Vec2 pixel) { return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y); }

}  // namespace

const Monkey::Habit Monkey::kHabits[] = {
    {1000, &Monkey::TapControl},  {60, &Monkey::TapInBurst},     {120, &Monkey::TapAnywhere},
    {30, &Monkey::HoldControl},   {60, &Monkey::DragAnywhere},   {80, &Monkey::Scroll},
    {100, &Monkey::Merge},        {100, &Monkey::BeGuided},      {80, &Monkey::PressBack},
    {200, &Monkey::Glance},       {12, &Monkey::Watch},          {16, &Monkey::Leave},
    {10, &Monkey::ChangeNetwork}, {10, &Monkey::ChangeServices}, {1, &Monkey::Restart},
    {1, &Monkey::Kill},           {6, &Monkey::GoHome},          {60, &Monkey::SitOutDungeon},
};

void Monkey::Play(int actions) {
  for (int action = 0; action < actions; ++action) {
    Act();
    Check();
  }
  GoHome();
  Check();
  CheckRecord(driver_);
}

void Monkey::Act() {
  if (driver_.HasQuit()) return Restart();
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.weight;
  int drawn = dice_.Int(0, total);
  for (const Habit& habit : kHabits) {
    if ((drawn -= habit.weight) < 0) return (this->*habit.act)();
  }
}

void Monkey::Check() {
  if (OneIn(kActionsPerDrawing)) driver_.engine().Draw();
  for (const std::string& line : driver_.TakeErrors()) {
    // The one failure of a service that the game is meant to log.
    Require(line.starts_with("the database refused"), "error line: " + line);
  }
  if (!IsInMainScene(driver_)) return;
  CheckScene();
  if (OneIn(kActionsPerRecordCheck)) CheckRecord(driver_);
}

Vec2 Monkey::PickControl(std::string_view verb) {
  const Screen::SeenControl* picked = nullptr;
  float total = 0;
  const std::vector<Screen::SeenControl> controls = ReachableControls();
  for (const Screen::SeenControl& control : controls) {
    const auto known = picks_.find(control.path);
    const float weight = 1 / std::sqrt(known == picks_.end() ? 0.25f : static_cast<float>(known->second));
    if (dice_.Float(0, total += weight) <= weight) picked = &control;
  }
  const Vec2 pixel = picked ? picked->rect.Centre() : PickPixel();
  if (picked) ++picks_[picked->path];
  trail_.Note(fmt::format("{} {}", verb, picked ? picked->path : Where(pixel)));
  return pixel;
}

Vec2 Monkey::PickPixel() { return {dice_.Float(0, kScreen.w), dice_.Float(0, kScreen.h)}; }

double Monkey::PickSeconds(float least, float most) { return std::exp(dice_.Float(std::log(least), std::log(most))); }

void Monkey::TapControl() { driver_.Tap(PickControl("tap")); }

void Monkey::TapInBurst() {
  const int taps = dice_.Int(2, kLongestBurst);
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
  if (OneIn(4)) PressBack();
  driver_.Wait(seconds);
  if (OneIn(8)) Leave();
  driver_.Release();
}

void Monkey::DragAnywhere() {
  const Vec2 to = PickPixel();
  driver_.Drag(PickControl("drag to " + Where(to) + " from"), to);
}

void Monkey::Scroll() {
  const int notches = dice_.Int(-12, 20);
  driver_.Wheel(PickControl(fmt::format("wheel {} over", notches)), static_cast<float>(-notches));
}

void Monkey::Merge() {
  trail_.Note("merge");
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

// The meter is the one that waits for the player when its time is up.
void Monkey::SitOutDungeon() {
  if (!IsInMainScene(driver_) || !IsInDungeon() || level().stageType == STAGETYPE::METER) return TapControl();
  trail_.Note(fmt::format("sit out {}", ToString(level().stageType)));
  Require(driver_.WaitUntil([] { return !IsInDungeon(); }, kLongestDungeon), "the dungeon does not end");
}

void Monkey::Leave() {
  const double seconds = PickSeconds(0.1f, kLongestAbsence);
  trail_.Note(fmt::format("away {:.1f}", seconds));
  driver_.Away(seconds);
}

void Monkey::ChangeNetwork() {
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
    service->failing = OneIn(5);
    if (service->failing) failing += fmt::format(" {}", name);
  }
  outside.account.failingStep.reset();
  if (OneIn(5)) outside.account.failingStep = static_cast<LocalAccount::Step>(dice_.Int(0, 4));
  trail_.Note("failing:" + failing + (outside.account.failingStep ? " one step of the account" : ""));
}

void Monkey::Restart() {
  const double seconds = PickSeconds(1, kLongestAbsence);
  trail_.Note(fmt::format("restart {:.1f}", seconds));
  driver_.Restart(seconds);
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
