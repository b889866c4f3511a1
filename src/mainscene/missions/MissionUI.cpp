/*
 * Runs the cycle of missions and their rewards. ShowNext draws a reward and sets up a fixed or a
 * random mission; progress then arrives as a "mission" event for the former or through UpdateData
 * for the latter. Either can raise the ready mark, which GetReward needs before it pays, moves on
 * and starts the next round after a short pause.
 */
#include "mainscene/missions/MissionUI.h"

#include "core/Core.h"
#include "core/manager/Tickets.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/InfoManger.h"
#include "mainscene/missions/FixedMissions.h"

namespace ember {
namespace {

constexpr const char* kSoldierTicket = "free_char";
constexpr const char* kRuneTicket = "free_rune";
constexpr float kPauseSeconds = 0.1f;
constexpr float kPointerSeconds = 5;

}  // namespace

void MissionUI::OnFirstFrame() {
  SetReady(false);
  ShowNext();
}

bool MissionUI::CheckTutoEnd() { return player().baseData.missionTutoIndex >= kFixedMissionCount; }

void MissionUI::ShowNext() {
  myObj->SetActive(true);
  SetUp();
  CheckTutoEnd() ? SetUpMission() : SetUpTuto();
}

void MissionUI::SetUp() {
  curReward = Lib::RandomTrueFalse(0.5f) ? kSoldierTicket : kRuneTicket;
  rewardIcon->SetSprite(curReward);
}

void MissionUI::SetUpTuto() {
  lb_Content->SetText(lang()["tutorial"]["content"][player().baseData.missionTutoIndex].Text());
  // The mission may have been fulfilled before it was shown, so it is tested without waiting for
  // an event.
  UpdateTutoData();
}

void MissionUI::Listner(Object*, const std::string& word) {
  if (word == "mission") UpdateTutoData();
}

void MissionUI::UpdateTutoData() {
  // This only raises the mark. During random missions the index is 18, which has no test, so an
  // event changes nothing.
  if (IsFixedMissionMet(player(), player().baseData.missionTutoIndex)) SetReady(true);
}

void MissionUI::SetUpMission() {
  curVal = 0;
  SetReady(false);
  const Node missions = tables().json_Quest["mission"];
  curMission = missions["type"][Lib::GetRanIntValue(0, missions["type"].Count())].Text();
  targetVal = missions[curMission]["val"].Int();
  UpdateUI();
}

void MissionUI::UpdateUI() {
  lb_Content->SetText(lang()["mission"][curMission].Text() + std::to_string(curVal) + "/" + std::to_string(targetVal));
}

void MissionUI::UpdateData(std::string_view ss) {
  if (ss != curMission) return;
  // The count stops at the target: with a target of 5, a sixth step still shows 5/5.
  if (curVal < targetVal) ++curVal;
  UpdateUI();
  if (curVal >= targetVal) SetReady(true);
}

void MissionUI::SetReady(bool isReady) {
  isReadyToGet = isReady;
  ReadyObj->SetActive(isReady);
}

void MissionUI::GetReward() {
  if (!isReadyToGet) return;
  audio().EffSound("up");
  BaseData& base = player().baseData;
  if (curReward == kSoldierTicket) {
    AddTickets(base.freeChar, 1);
    notices().CheckDarkWorld("army");
  } else {
    AddTickets(base.freeRune, 1);
    notices().CheckRelic("rune");
  }
  // Going from 17 to 18 ends the fixed missions, and ShowNext then turns to random ones.
  if (!CheckTutoEnd()) ++base.missionTutoIndex;
  // Lowered before the pause, so that a second tap is not paid again.
  SetReady(false);
  StartRoutine(ShowNextAfterPause());
}

Routine MissionUI::ShowNextAfterPause() {
  myObj->SetActive(false);
  co_await Wait{kPauseSeconds};
  ShowNext();
}

void MissionUI::OpenArrow() {
  if (isFirst) StartRoutine(PointAtWidget());
}

Routine MissionUI::PointAtWidget() {
  arrworObj->SetActive(true);
  co_await Wait{kPointerSeconds};
  arrworObj->SetActive(false);
  isFirst = false;
}

}  // namespace ember
