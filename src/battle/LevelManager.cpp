/*
 * Takes the stage driver into a stage. SetStage records the new type and runs its set-up; the
 * set-ups go through SetUpField, which cancels the steps of the stage before, empties the field,
 * chooses bars, background and music, and schedules the spawn step one second later. stageType
 * must be set before SetUpField, because the helpers look up the stage's kind by it. The ends of a
 * stage call SetNorStage directly, so it sets the type and hides the exit button itself.
 */
#include "battle/LevelManager.h"

#include "battle/GoblinObj.h"
#include "battle/bars/EnergyUi.h"
#include "battle/stage/StageKind.h"
#include "battle/units/Obj.h"
#include "core/Core.h"
#include "core/Settings.h"
#include "engine/rig/Rig.h"
#include "mainscene/GManager.h"
#include "menus/UI_P_00.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/layers/UI_P_05.h"

// Entering a stage. LevelManagerSpawns.cpp fills the field, and LevelManagerEnds.cpp ends the stage.
namespace ember {
namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kSpawnDelay = 1;

// Handed to the title of a normal stage as its callback. The flag is set in the prompt's own
// callback, so until then every titled entry to stage 50, 100 or 200 asks again.
void AskForReview() {
  const int stage = player().stageData.curStage;
  if (player().baseData.isReviewConfirm || (stage != 50 && stage != 100 && stage != 200)) return;
  UI_P_05::Get().OpenYes(CommonText("review"), [] {
    player().baseData.isReviewConfirm = true;
    OpenStorePage();
  });
}

// With pr_Floor at 7, SetPrison names floor 7 and SetPrisonMae floor 6, the same floors that their
// spawn steps fill.
std::string PrisonTitle(int floorsBelow) {
  return Lib::Frame(CommonText("prisonentrance"), player().stageData.prisonStage.pr_Floor - floorsBelow);
}

}  // namespace

LevelManager& level() { return LevelManager::Get(); }

void LevelManager::OnFirstFrame() { StartRoutine(Begin()); }

// On the very first run the field waits for the first sword, which calls StartGame.
Routine LevelManager::Begin() {
  if (!player().baseData.isFirstIn) {
    co_await Wait{kStartDelay};
    SetStage(STAGETYPE::NOR);
    UI_P_03_02::Get().OpenAtt();
  }
  audio().PlayBgm("nor");
}

void LevelManager::MakeStartObj() { startObj->SetActive(true); }

void LevelManager::StartGame() {
  startObj->SetActive(false);
  SetStage(STAGETYPE::NOR);
}

void LevelManager::SetStage(STAGETYPE type) {
  // The normal stage may be set again while it runs: ClickLeft and ClickRight change the number
  // and rely on this to reload the field.
  if (type == STAGETYPE::NONE || (type == stageType && type != STAGETYPE::NOR)) return;
  CancelCalls();
  stageType = type;
  // Reset here rather than in SetAngel, which AngelClear calls again for each further level.
  if (type == STAGETYPE::ANGEL) angelLv = 0;
  if (type == STAGETYPE::NOR) SetNorStage(true);
  if (const auto setUp = StageKind::Of(type).setUp) (this->*setUp)();
  outPop->SetActive(type != STAGETYPE::NOR);
  spiritObj->SetActive(type == STAGETYPE::NOR);
  isGameStarted = true;
  Raise("stagechange", ToString(type));
}

void LevelManager::SetAmbushStage(int number) {
  if (stageType != STAGETYPE::NOR) return;
  // Stored ahead of the switch, because the spawn step reads it later. The title counts from 1, so
  // number 2 is shown as 3.
  curSelectAmbush = number;
  SetStage(STAGETYPE::AMBUSH);
  SetDungeon(Lib::Frame(CommonText("stage_ambush"), number + 1));
}

void LevelManager::SetNorStage(bool showsTitle) {
  outPop->SetActive(false);
  stageType = STAGETYPE::NOR;
  SetUpField();
  if (showsTitle) UI_P_00::Get().OpenTrasition(GManager::GetStageNor(player().stageData.curStage), AskForReview);
  Raise("stagechange", ToString(stageType));
}

void LevelManager::SetPrison() { SetDungeon(PrisonTitle(0)); }

void LevelManager::SetPrisonMae() { SetDungeon(PrisonTitle(1)); }

void LevelManager::SetHero() { SetDungeon(CommonText("heroentrance")); }

void LevelManager::SetAngel() { SetDungeon(Lib::Frame(CommonText("angellv"), angelLv + 1)); }

void LevelManager::SetMeter() { SetDungeon(CommonText("meter")); }

void LevelManager::SetDragon() { SetDungeon(CommonText("dknight")); }

void LevelManager::SetDungeon(const std::string& title) {
  SetUpField();
  UI_P_00::Get().OpenTrasition(title, {});
}

void LevelManager::SetUpField() {
  const StageKind& kind = StageKind::Of(stageType);
  CancelStageSteps();
  // Opens the new stage to one end, and holds back area and spirit attacks until StartFight sets
  // isGameReady.
  isEndClaimed_ = isGameReady = false;
  enemyTotalHp = "0";
  if (kind.hidesGoblin) goblin->SetActive(false);
  ClearAllObj();
  SetEnergyGroup();
  SetBg();
  if (!kind.music.empty()) audio().PlayBgm(kind.music);
  CallAfter(kind.spawnStep, kSpawnDelay);
}

// Nothing that one stage has scheduled may land on the next. The notice checks after a clear stay.
void LevelManager::CancelStageSteps() {
  for (const StageKind& kind : StageKind::All()) CancelCall(kind.spawnStep);
  CancelCall(&LevelManager::AwaitSquad);
  CancelCall(&LevelManager::RestartHero);
  CancelCall(&LevelManager::StageClear);
  CancelCall(&LevelManager::StageFail);
}

void LevelManager::ClearAllObj() {
  dragonEff->SetActive(false);
  if (stageType != STAGETYPE::ANGEL) anBossObj->SetActive(false);
  for (UnitList* side : {&enemyList, &solList, &fallen_}) {
    // The list is already empty when its units are switched off, so nothing they do to it can
    // upset the loop.
    for (const Ref<Obj>& unit : std::exchange(*side, {})) unit->SetActive(false);
  }
}

// A bar that stays is not switched, so that the angels' clock runs on from level to level.
void LevelManager::SetEnergyGroup() {
  const auto bar = StageKind::Of(stageType).bar;
  EnergyUi* shown = bar ? (this->*bar).Get() : nullptr;
  DisableAllEnergy(shown);
  if (shown) shown->SetActive(true);
  if (stageType == STAGETYPE::NOR) solEnergy->SetActive(true);
}

void LevelManager::DisableAllEnergy(const EnergyUi* spared) {
  for (const auto& bar : {solEnergy, enemyEnergy, ambushEnergy, prisonEnergy, heroEnergy, angelEnergy, meterEnergy}) {
    if (bar.Get() != spared) bar->SetActive(false);
  }
}

void LevelManager::SetBg() {
  const std::string_view background = StageKind::Of(stageType).Background();
  if (bgAnim->AnimationName() != background) bgAnim->Play(background, true);
}

void LevelManager::ClickLeft() {
  int& stage = player().stageData.curStage;
  // stage is a reference, so the step down is written to the player's data; 1 is the lowest.
  if (stageType != STAGETYPE::NOR || stage == 1) return;
  --stage;
  SetStage(STAGETYPE::NOR);
  ReportMission(*this);
}

void LevelManager::ClickRight() {
  StageData& progress = player().stageData;
  if (stageType != STAGETYPE::NOR) return;
  if (progress.curStage >= progress.bestStage) return Toast("alertstage");
  ++progress.curStage;
  SetStage(STAGETYPE::NOR);
}

}  // namespace ember
