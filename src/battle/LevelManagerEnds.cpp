/*
 * Turns deaths, clocks and the exit into the end of a stage. When RemoveObj finds a side empty,
 * ClaimEnd admits one end, which StageClear or StageFail settles, at once or after a delay.
 * Rewards are paid while stageType still names the old stage; SetNorStage then leads back and
 * reopens the claim. Heroes and angels go on to the next level until 20 are beaten, and an angel
 * run is paid through StageFail even after the last clear.
 */
#include "battle/LevelManager.h"
#include "battle/bars/EnergyUi.h"
#include "battle/stage/EnemyValues.h"
#include "battle/stage/StageKind.h"
#include "battle/stage/StageRewards.h"
#include "battle/units/Obj.h"
#include "core/Core.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "menus/UI_P_00.h"
#include "ui/Feedback.h"

// How the stage driver ends a stage: a clear, a fail, a time-out or the exit, and the way back to the normal stage.
namespace ember {
namespace {

// In seconds.
constexpr float kEndDelay = 2;
constexpr float kDragonFailDelay = 4;
constexpr float kTimeOutDelay = 1.5f;
constexpr float kLastAngelDelay = 1;
constexpr float kHeroRestartDelay = 0.1f;
constexpr float kNoticeDelay = 1;

}  // namespace

bool LevelManager::ClaimEnd() { return !std::exchange(isEndClaimed_, true); }

void LevelManager::RemoveObj(Obj& unit) {
  fallen_.push_back(unit);
  // The side is told by which list held the unit: whatever is not found among the enemies counts
  // as a soldier.
  const bool isEnemy = std::erase(enemyList, &unit) > 0;
  if (isEnemy) {
    StageRewards::CountKill();
  } else {
    RemoveSoldier(unit);
    data().BaseDataUpdate("soldead");
    DisplaySolNumber();
  }
  // ClaimEnd is asked last, so a death that leaves others standing does not use up the claim.
  if (!(isEnemy ? enemyList : solList).empty() || !ClaimEnd()) return;

  isGameReady = false;
  Raise("ev_UIItem", "skillstop");
  if (isEnemy) {
    Raise("gamecon", "stop");
    // A hero is cleared at once, because it can rise again in the same stage; elsewhere two
    // seconds pass first.
    IsHeroStage(stageType) ? StageClear() : CallAfter(&LevelManager::StageClear, kEndDelay);
  } else {
    CallAfter(&LevelManager::StageFail, stageType == STAGETYPE::DRAGON ? kDragonFailDelay : kEndDelay);
  }
}

void LevelManager::RemoveSoldier(Obj& soldier) { std::erase(solList, &soldier); }

void LevelManager::StageClear() {
  PauseAreaAttack();
  StageUpdate();
  if (stageType == STAGETYPE::ANGEL) {
    AngelClear();
  } else if (IsHeroStage(stageType)) {
    HeroClear();
  } else if (stageType == STAGETYPE::DRAGON) {
    DragonReward();
  } else if (stageType != STAGETYPE::METER) {
    SetNorStage(true);
  }
  data().StampLastConnection();
}

void LevelManager::StageUpdate() {
  if (stageType == STAGETYPE::NOR) {
    StageRewards::AdvanceStage();
  } else if (stageType == STAGETYPE::AMBUSH) {
    StageRewards::PayAmbush(curSelectAmbush);
    Raise("UI_Menu_2", "resetAmbush");
    ReportMission(*this);
    CallAfter(&LevelManager::AmbushCheck, kNoticeDelay);
  } else if (IsPrisonStage(stageType)) {
    StageRewards::PayPrison(stageType == STAGETYPE::PRISONMAE);
    Raise("UI_Menu_2", "resetprison");
    CallAfter(&LevelManager::PrisonCheck, kNoticeDelay);
  }
}

void LevelManager::StageFail() {
  PauseAreaAttack();
  if (stageType == STAGETYPE::NOR) {
    // Losing stage 12 leads back to 11; stage 1 is played again.
    if (int& stage = player().stageData.curStage; stage > 1) --stage;
    SetNorStage(true);
  } else if (stageType == STAGETYPE::ANGEL) {
    AngelReward();
  } else if (IsHeroStage(stageType)) {
    HeroReward();
  } else if (stageType != STAGETYPE::METER) {
    if (stageType == STAGETYPE::AMBUSH) StageRewards::CountLostAmbush();
    if (IsPrisonStage(stageType)) data().BaseDataUpdate("prison");
    UI_P_00::Get().OpenTrasition(CommonText("fail"), {});
    SetNorStage(false);
  }
  data().StampLastConnection();
}

void LevelManager::GoToNor() {
  if (stageType == STAGETYPE::NOR || stageType == STAGETYPE::NONE) return;
  // A clear or fail still waiting on its delay is cancelled by SetUpField on the way back, so the
  // run is not paid twice.
  if (stageType == STAGETYPE::ANGEL) return StageFail();
  PauseAreaAttack();
  stageType = STAGETYPE::NOR;
  notices().CheckDunAll();
  Raise("payment", "valchange");
  Raise("gamecon", "dunend");
  SetNorStage(true);
}

void LevelManager::ExitDungeon() {
  Raise("gamecon", "exitdungeon");
  GoToNor();
}

void LevelManager::SettleBeforeClosing() {
  // The clear goes first: after the twentieth angel level it schedules StageFail, which the second
  // pass then finds and runs at once. After an earlier level the stage is still the angels', and
  // ExitDungeon ends the run.
  for (void (LevelManager::*end)() : {&LevelManager::StageClear, &LevelManager::StageFail}) {
    if (!IsCallPending(end)) continue;
    CancelCall(end);
    (this->*end)();
  }
  if (stageType == STAGETYPE::ANGEL) ExitDungeon();
}

void LevelManager::HeroClear() {
  // heroAngerLv counts the levels beaten: the first fall makes it 1, the twentieth makes it 20 and
  // ends the run with the reward.
  if (++heroAngerLv >= kTopLevel) return HeroReward();
  // Only a level is over, not the run: ice that is still on its way may yet fell the squad.
  isEndClaimed_ = false;
  audio().PlayBgm("success");
  EffOfHeroLv();
}

void LevelManager::EffOfHeroLv() {
  heroObj->LvAngerUp();
  heroEnergy->ZeroSetting();
}

void LevelManager::HeroClearReset() {
  // The squad may have fallen while the bar drained; the claimed end then pays the run, and the
  // hero must not rise.
  if (!IsHeroStage(stageType) || isEndClaimed_) return;
  heroObj->unitStr = EnemyValues::Hero(ToString(stageType), heroAngerLv);
  heroEnergy->SetUp(heroObj->unitStr.hp);
  enemyList.push_back(heroObj);
  CallAfter(&LevelManager::RestartHero, kHeroRestartDelay);
}

void LevelManager::RestartHero() {
  if (isEndClaimed_) return;
  heroObj->ResetUp();
  StartFight();
  game().SetCurStageData();
}

void LevelManager::HeroReward() {
  StageRewards::PayHero(stageType, heroAngerLv);
  Raise("gamecon", "heroend");
  CheckDungeon("hero");
  SetNorStage(true);
}

void LevelManager::AngelClear() {
  // The next level goes straight to SetAngel, since SetStage refuses the dungeon that is already
  // running. After the last level the claim stays taken, so the clock cannot add a second end.
  if (++angelLv < kTopLevel) {
    audio().PlayBgm("success");
    return SetAngel();
  }
  Raise("gamecon", "clearallangel");
  CallAfter(&LevelManager::StageFail, kLastAngelDelay);
}

void LevelManager::AngelEnd() {
  if (stageType == STAGETYPE::ANGEL && ClaimEnd()) CallAfter(&LevelManager::StageFail, kTimeOutDelay);
}

void LevelManager::AngelReward() {
  StageRewards::PayAngel(angelLv);
  SetNorStage(true);
  CheckDungeon("angel");
}

void LevelManager::DragonReward() {
  StageRewards::PayDragon();
  SetNorStage(true);
  Raise("payment", "valchange");
  Raise("UI_Menu_2", "resetdragon");
}

void LevelManager::AmbushCheck() { CheckDungeon("ambush"); }

void LevelManager::PrisonCheck() { CheckDungeon("prison"); }

void LevelManager::CheckDungeon(std::string_view name) {
  notices().CheckDun(name);
  Raise("payment", "valchange");
}

}  // namespace ember
