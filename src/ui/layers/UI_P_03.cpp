/*
 * Opens and closes the big windows, and ties them to the tutorial through uiHooks: a window may
 * need the tutorial's leave, move it on, or stay open until it is over. Some closings also run the
 * game's checks for quests or presents, before the window goes.
 */
#include "ui/layers/UI_P_03.h"

#include "core/Core.h"
#include "core/Hooks.h"
#include "ui/Feedback.h"
#include "ui/UiHooks.h"
#include "ui/notices/RewardViewUI.h"

namespace ember {

void UI_P_03::OpenRullet() {
  if (uiHooks().tutorialAllows("skelone")) Show(rullet);
}

void UI_P_03::OpenStage() {
  if (!uiHooks().tutorialAllows("stagebtn")) return;
  // The tutorial moves on even if the stage type then refuses the window with a toast.
  uiHooks().completeTutorial("stagebtn");
  audio().EffSound("btn");
  if (hooks().game.stageType() != STAGETYPE::NOR) return Toast("onlynor");
  Show(stage);
}

void UI_P_03::OpenRewardView(const std::string& icon) {
  Show(rewardView->object());
  rewardView->SetUp(icon);
}

void UI_P_03::OpenMine() {
  uiHooks().completeTutorial("mine");
  Show(mine);
}

void UI_P_03::CloseAll() { Close(curObj); }

void UI_P_03::CloseAc() {
  uiHooks().checkAchivement();
  Close(acUI.object);
}

void UI_P_03::ClosePresent() {
  uiHooks().checkPresent();
  Close(present.object);
  uiHooks().openMissionArrow();
}

void UI_P_03::CloseMine() {
  uiHooks().completeTutorial("xbtn_mine");
  uiHooks().checkPresent();
  Close(mine.object);
}

void UI_P_03::CloseStage() {
  // During the tutorial the press does nothing and the window stays.
  if (IsTutorialOver()) Close(stage.object);
}

void UI_P_03::CloseRuneGacha() {
  if (!IsTutorialOver()) return;
  Close(runeGacha.object);
  // Raised only after a real close, so a press that the tutorial holds back resets nothing.
  Raise("UI_Menu_2", "resetrune");
}

bool UI_P_03::CheckOpen() {
  for (const Ref<Object>& blocker : drawBlockers) {
    // The covers go first, and only while a window is open; the base class then gives the answer.
    if (IsOpen() && blocker->IsActive()) blocker->SetActive(false);
  }
  return WindowLayer::CheckOpen();
}

}  // namespace ember
