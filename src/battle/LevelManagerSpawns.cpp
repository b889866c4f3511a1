/*
 * Fills the field after a stage's set-up and starts the fight. MeetEnemies fills the enemy bar
 * before SetSoldier brings the squad and calls StartFight, so that the hits meet a filled bar. The
 * dragon is the exception: its squad waits for SetDragon_03. With no soldier to bring, AwaitSquad
 * looks again every second.
 */
#include "battle/GoblinObj.h"
#include "battle/LevelManager.h"
#include "battle/bars/HeroEnergyUI.h"
#include "battle/stage/EnemyValues.h"
#include "battle/stage/Spawner.h"
#include "battle/stage/Squad.h"
#include "battle/units/Damage.h"
#include "battle/units/Obj.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/widgets/Label.h"
#include "mainscene/GManager.h"

// The stage driver's spawn steps: the enemies and their bar first, then the squad, which starts the fight.
namespace ember {
namespace {

constexpr float kMusterInterval = 1;

}  // namespace

void LevelManager::SetEnemyNor() {
  // SetNorStage, on the way back from a dungeon, does not switch the spirit on itself.
  spiritObj->SetActive(true);
  Spawner(*this).SpawnNormalWave(player().stageData.curStage);
  MeetEnemies(*enemyEnergy, enemyTotalHp);
}

void LevelManager::SetAmbush() {
  goblin->SetActive(false);
  Spawner(*this).SpawnAmbush(EnemyValues::AmbushEntry(curSelectAmbush));
  MeetEnemies(*ambushEnergy, enemyTotalHp);
}

void LevelManager::SetPrison_Second() { SetPrisonFloor(player().stageData.prisonStage.pr_Floor); }

void LevelManager::SetPrisonMae_Second() { SetPrisonFloor(player().stageData.prisonStage.pr_Floor - 1); }

void LevelManager::SetPrisonFloor(int floor) {
  goblin->SetActive(false);
  Spawner(*this).SpawnPrisoners(floor);
  MeetEnemies(*prisonEnergy, enemyTotalHp);
}

void LevelManager::SetHero_2() {
  // Must come first, as the hero's values are read for this level. heroObj is kept, since later
  // levels raise the same hero again.
  heroAngerLv = 0;
  heroObj = Spawner(*this).SpawnHero(EnemyValues::Hero(ToString(stageType), heroAngerLv));
  heroEnergy->object().Get<HeroEnergyUI>().SetSprite(ToString(stageType));
  MeetEnemies(*heroEnergy, heroObj->unitStr.hp);
}

void LevelManager::SetAngel_02() {
  Spawner(*this).SpawnAngels(angelLv);
  anBossObj->SetActive(true);
  MeetEnemies(*angelEnergy, enemyTotalHp);
  game().AngelMoveTimer();
}

void LevelManager::SetMeter_02() {
  Spawner(*this).ShowBoss(*dkStoneObj, EnemyValues::MeterStone());
  MeetEnemies(*meterEnergy, dkStoneObj->unitStr.hp);
}

void LevelManager::SetDragon_02() {
  dragonEff->SetActive(true);
  audio().PlayBgm("dragon");
  Spawner(*this).ShowBoss(*dragonObj, EnemyValues::Dragon(player().baseData.dragonClear));
  game().SetCurStageData();
}

void LevelManager::MeetEnemies(EnergyUi& bar, const std::string& totalHp) {
  bar.SetUp(totalHp);
  SetSoldier();
  game().SetCurStageData();
}

void LevelManager::SetSoldier() {
  Spawner(*this).SpawnSquad();
  solEnergy->SetUp(solTotalHp);
  StartFight();
  CheckGoblin();
  DisplaySolNumber();
  if (solList.empty()) CallAfter(&LevelManager::AwaitSquad, kMusterInterval);
}

// A stage without a soldier can be neither won nor lost, so the squad joins as soon as there is one.
void LevelManager::AwaitSquad() {
  // SetSoldier starts the fight even without a squad, so isGameReady holds here until the stage is
  // left; then the polling stops.
  if (!isGameReady) return;
  MusterSquad().empty() ? CallAfter(&LevelManager::AwaitSquad, kMusterInterval) : SetSoldier();
}

void LevelManager::StartFight() {
  isGameReady = true;
  Raise("gamecon", "startstage");
  Raise("ev_UIItem", "skillrestart");
  StartAreaAttck();
}

void LevelManager::CheckGoblin() {
  if (!player().baseData.isTutorialEnd || stageType != STAGETYPE::NOR) return;
  // A goblin still out from the stage before keeps its stay and its timer.
  if (goblin->object().IsOn() || !stats().GoldGoblinActive()) return;
  // Switching on resets the goblin and SetUp then sets it walking; the other way round, OnSwitchOn
  // would clear isMove and leave it standing.
  goblin->SetActive(true);
  goblin->SetUp();
  audio().EffSound("goblinshowup");
}

void LevelManager::DisplaySolNumber() {
  lb_solNum->SetText(CommonText("solnumber") + "\n" + std::to_string(solList.size()));
}

void LevelManager::AddSolHp(const std::string& val) { solEnergy->AddHp(val); }

// Totals are numbers held as text, so "120" and "80" add up to "200". The bar's totalHp stays as
// it was, and nothing is redrawn here.
void LevelManager::ResetEnergyOfSol() {
  solTotalHp = "0";
  for (const Ref<Obj>& soldier : solList) solTotalHp = Lib::PlusBiginteger(solTotalHp, soldier->dmg->hp);
  solEnergy->hp = solTotalHp;
}

}  // namespace ember
