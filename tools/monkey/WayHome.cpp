/*
 * Leads the game back to a normal stage in single steps. FindWayHome repeats StepHome until
 * nothing is left to do, then requires that the fight goes on and that no piece stays reserved.
 * Each step looks at the screen anew and reacts to what is there, so no plan has to survive a
 * surprise. FollowGuide covers the part before the main scene and the tutorial, and falls back on
 * MergeTwins when the tutorial shows nothing to tap.
 */
#include "monkey/WayHome.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/units/Damage.h"
#include "battle/units/Obj.h"
#include "core/Core.h"
#include "economy/ProductionManager.h"
#include "economy/board/DragUI.h"
#include "economy/board/SwordFunc.h"
#include "engine/draw/Camera.h"
#include "harness/Driver.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "monkey/Checks.h"
#include "ui/layers/UI_P_04.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

constexpr int kMostSteps = 600;
/// Longer than the back key is locked.
constexpr double kStepSeconds = 0.3;
constexpr double kLongestLull = 20;
/// Not the Forge button, on which the player may have put a piece down.
constexpr const char* kMainButtons[] = {"side/option", "stageTitle", "menu_growth", "menu_store"};

// The result points into the list passed in, so the caller must keep that list while using it.
// Null when no path ends so.
const Screen::SeenControl* Find(const std::vector<Screen::SeenControl>& controls, std::string_view pathSuffix) {
  const auto found =
      std::ranges::find_if(controls, [&](const auto& one) { return PathEndsWith(one.path, pathSuffix); });
  return found == controls.end() ? nullptr : &*found;
}

bool TapFirstOf(Driver& driver, std::initializer_list<std::string_view> pathSuffixes) {
  const std::vector<Screen::SeenControl> controls = ReachableControls();
  // The order of the suffixes is the order of preference, whatever the order of the controls on
  // the screen.
  for (const std::string_view suffix : pathSuffixes) {
    if (const Screen::SeenControl* control = Find(controls, suffix)) {
      driver.Tap(control->rect.Centre());
      return true;
    }
  }
  return false;
}

void FollowTutorial(Driver& driver, int nth) {
  if (UI_P_05::Get().IsOpen() || UI_P_04::Get().IsOpen()) return driver.Back();
  if (TapFirstOf(driver, {"loot/claim", "talk"})) return;
  // Kept in a variable because the ring found below points into it.
  const Screen screen = driver.Screen();
  if (const Screen::SeenSprite* ring = screen.SpriteNamed("tutorial_ring")) return driver.Tap(ring->rect.Centre());
  MergeTwins(driver, nth);
}

/// Only with nothing else open does the back key ask whether to quit.
bool IsAskingToQuit(const Driver& driver) { return driver.Screen().Shows(CommonText("exit")); }

bool IsScreenFree() {
  // A main button out of reach means that something still covers the screen, even without a close
  // button in sight.
  const std::vector<Screen::SeenControl> controls = ReachableControls();
  return !Find(controls, "menu_close") &&
         std::ranges::all_of(kMainButtons, [&](const char* button) { return Find(controls, button); });
}

/// True once there is nothing left to do.
bool StepHome(Driver& driver, int step) {
  if (FollowGuide(driver, step) || TapFirstOf(driver, {"loot/claim"})) return false;
  if (IsScreenFree()) {
    // With an empty board the very first battle still waits for a sword.
    if (!level().isGameStarted) TapFirstOf(driver, {"forge"});
    // Checked before the door, which is the way out of any other stage.
    if (level().stageType == STAGETYPE::NOR) return true;
    if (TapFirstOf(driver, {"side/door"})) TapFirstOf(driver, {"yesPop/yes"});
    return false;
  }
  // Back closes what is open. If nothing was, it brings up the question whether to quit, which has
  // to be answered with no.
  driver.Back();
  if (IsAskingToQuit(driver)) TapFirstOf(driver, {"yesPop/no"});
  return false;
}

std::string HitPoints() {
  std::string all;
  // One text for all units in list order, so a changed value, a new unit or a lost one changes it.
  for (const UnitList* side : {&level().solList, &level().enemyList}) {
    for (const Ref<Obj>& unit : *side) all += unit->dmg->hp + ' ';
  }
  return all;
}

void RequireFight(Driver& driver) {
  std::string before;
  const auto blowLands = [&] {
    // Swaps in the new text and compares it with the last: "9 7 " followed by "9 5 " counts. The
    // text is empty while the stage is not ready, so the first look after a pause has nothing to
    // compare with, and the units of a new stage do not count as a blow.
    const std::string last = std::exchange(before, level().isGameReady ? HitPoints() : "");
    return !last.empty() && last != before;
  };
  Require(driver.WaitUntil(blowLands, kLongestLull), "nobody fights");
  Require(level().stageType == STAGETYPE::NOR, "the normal stage was left without a tap");
}

void RequirePiecesComeFree(Driver& driver) {
  // A copy, so that erasing from it leaves the workshop's own list alone. Pieces that come later
  // are not waited for.
  std::vector<Ref<SwordFunc>> reserved = workshop().listOfSword;
  const auto isFree = [](const Ref<SwordFunc>& piece) {
    // A piece that is switched off no longer holds a place, so it counts as free.
    return !piece->object().IsOn() || (!piece->drUI->isSelectedMerge && piece->drUI->IsEnabled());
  };
  // Each piece has to be free once, not all at the same moment, since new merges may reserve some
  // again meanwhile.
  const auto allWereFree = [&] {
    std::erase_if(reserved, isFree);
    return reserved.empty();
  };
  Require(driver.WaitUntil(allWereFree, kLongestLull), "a piece stays reserved");
}

}  // namespace

void FindWayHome(Driver& driver) {
  for (int steps = 0; !StepHome(driver, steps); ++steps) {
    Require(steps < kMostSteps, "there is no way to the normal stage");
    driver.Wait(kStepSeconds);
  }
  RequireFight(driver);
  RequirePiecesComeFree(driver);
}

bool FollowGuide(Driver& driver, int nth) {
  // The order matters: the tutorial is asked about only once the main scene is there. True means
  // that the guide is still in charge, even if this step found nothing to tap.
  if (driver.HasQuit()) {
    driver.Restart();
  } else if (!IsInMainScene(driver)) {
    // The start scene rightly insists on a network.
    driver.Net(true);
    TapFirstOf(driver, {"ok", "skip", "next", "start"});
  } else if (!TutorialCon::HasEnded()) {
    FollowTutorial(driver, nth);
  } else {
    return false;
  }
  return true;
}

bool MergeTwins(Driver& driver, int nth) {
  std::vector<std::pair<Vec2, Vec2>> drags;
  const auto pixel = [](const Ref<SwordFunc>& piece) {
    return cameras().Of("UI").ToScreen(piece->object().Position());
  };
  for (const Ref<SwordFunc>& mover : workshop().listOfSword) {
    for (const Ref<SwordFunc>& twin : workshop().listOfSword) {
      if (mover->CanMergeWith(*twin)) drags.emplace_back(pixel(mover), pixel(twin));
    }
  }
  if (drags.empty()) return false;
  // Counts round: with 3 pairs, 7 picks the one at index 1. The empty list has to be ruled out
  // before this division, and nth must not be negative.
  const auto [from, to] = drags[nth % drags.size()];
  driver.Drag(from, to);
  return true;
}

}  // namespace ember
