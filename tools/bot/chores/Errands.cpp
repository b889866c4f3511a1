/*
 * Looks at the current mission once a round: a finished one is claimed, and two fixed missions are
 * played through the menus. A reward that is ready takes up the whole round, so the mission after
 * it has to wait for the next.
 */
#include "bot/chores/Errands.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "mainscene/GManager.h"
#include "mainscene/missions/MissionUI.h"

namespace ember {
namespace {

constexpr int kFirstStageMission = 12;
constexpr int kLockMission = 15;

}  // namespace

void Errands::Tend() {
  const int mission = player().baseData.missionTutoIndex;
  if (game().missionUI->isReadyToGet) {
    way.CloseWindows();
    if (IsOffered("hud/mission/claim")) way.Tap("hud/mission/claim");
  } else if (mission == kFirstStageMission && level().stageType == STAGETYPE::NOR) {
    GoToStage(0);
    GoToStage(1);
  } else if (mission == kLockMission) {
    LockAndUnlockASword();
  }
}

void Errands::GoToStage(float share) {
  way.CloseWindows();
  way.Tap("hud/stageTitle");
  const Object* slider = Showing("windows/stagePicker/slider");
  if (!slider) throw Error("the stage picker is not showing");
  const Vec2 middle = PixelOf(*slider);
  // Only x changes: a share of 0 ends at the screen's left edge and 1 at its right edge.
  way.hands.Drag(middle, {share * kScreen.w, middle.y});
  way.Tap("windows/stagePicker/move");
}

void Errands::LockAndUnlockASword() {
  way.OpenWindow("drawing");
  // A sword that is locked already goes straight to the unlock.
  if (!player().dic_Sword.at(0).isLock) way.Tap("windows/book/entries/0/lock");
  way.Tap("windows/book/entries/0/unlock");
}

}  // namespace ember
