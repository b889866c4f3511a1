#pragma once

#include <string>
#include <vector>

#include "battle/units/UnitList.h"
#include "core/lib/Enums.h"
#include "core/lib/SingleTon.h"

namespace ember {

class AreaAttackCon;
class EnergyUi;
class GoblinObj;
class Label;
class Rig;

/// The stage driver: knows which stage runs and who is on the field, and takes each stage from its set-up through the
/// fight to its end. What spawns, with which values and for which reward is left to the helpers in battle/stage.
class LevelManager : public SingleTon<LevelManager> {
 public:
  /// Heroes and angels are fought at levels 0 to 19; reaching this one ends the run.
  static constexpr int kTopLevel = 20;

  // Wired by the scene.
  Ref<Object> enemyPos, enemyPos1;
  Ref<Object> soldierPos, soldierPos1, soldierPos2;
  std::vector<Ref<Object>> prisonPos, prisonEnemyPos;
  Ref<Object> angel_pos_01, angel_pos_02, angel_pos_03;
  Ref<Rig> bgAnim;
  Ref<EnergyUi> solEnergy, enemyEnergy, ambushEnergy, prisonEnergy, heroEnergy, angelEnergy, meterEnergy;
  Ref<Label> lb_solNum;
  Ref<AreaAttackCon> areaAtkObj;
  Ref<GoblinObj> goblin;
  Ref<Obj> dkStoneObj, dragonObj;
  /// The dungeons' exit button, and the prompt of the very first run.
  Ref<Object> outPop, startObj;
  Ref<Object> spiritObj, anBossObj, dragonEff;

  STAGETYPE stageType = STAGETYPE::NONE;
  /// The living units of each side.
  UnitList enemyList, solList;
  Ref<Obj> heroObj;
  std::string enemyTotalHp = "0", solTotalHp = "0";
  /// All three count from 0.
  int curSelectAmbush = 0, angelLv = 0, heroAngerLv = 0;
  /// Soldiers spawned so far; it numbers their objects.
  int num = 0;
  /// Both sides are on the field and fighting.
  bool isGameReady = false;
  bool isGameStarted = false;
  bool isPowerUp = false, isSpeed = false, isShied = false, isArea = false;

  // Entering and leaving stages.
  /// Drops whatever the stage before had pending. Asking for the dungeon that is running does nothing.
  void SetStage(STAGETYPE type);
  void SetAmbushStage(int number);
  /// Leaves a dungeon; only the angels pay for it. Does nothing once the dungeon is over.
  void GoToNor();
  /// The side menu's door: the dungeon's clock stops, and the field goes back to the normal stage.
  void ExitDungeon();
  /// The app is closing: an end that waits on its delay comes now, with its reward, and an angel run ends as the door
  /// ends it. Any other dungeon is left unpaid, as the door leaves it.
  void SettleBeforeClosing();
  void StartGame();
  void MakeStartObj();
  void ClickLeft();
  void ClickRight();

  // What the field reports.
  void RemoveObj(Obj& unit);
  void RemoveSoldier(Obj& soldier);
  void AddSolHp(const std::string& val);
  void ResetEnergyOfSol();
  /// The hero's bar has drained: the next anger level begins.
  void HeroClearReset();
  /// The angels' clock has run out.
  void AngelEnd();
  void MeterEnd() { GoToNor(); }
  const UnitList& GetEnemys() const { return enemyList; }
  const UnitList& GetSoldiers() const { return solList; }

  // The dungeons' set-ups, for the table of stage kinds.
  void SetPrison();
  void SetPrisonMae();
  void SetHero();
  void SetAngel();
  void SetMeter();
  void SetDragon();

  // The spawn steps, each a second after its stage's set-up.
  void SetEnemyNor();
  void SetAmbush();
  void SetPrison_Second();
  void SetPrisonMae_Second();
  void SetHero_2();
  void SetAngel_02();
  void SetMeter_02();
  void SetDragon_02();
  /// The dragon has arrived: the squad comes to meet it.
  void SetDragon_03() { SetSoldier(); }

  // The player's skills and the spirit.
  void SetSkill(const std::string& skill);
  void MakeSkillEff(const std::string& skill);
  void StartAreaAttck();
  void PauseAreaAttack();
  void AreaAttack(const std::string& power);
  void SpiritAttack(const std::string& power, const std::string& eff, int number);

  // The bosses' strikes on the whole squad.
  void Hero_0_Skill();
  void Hero_1_Skill();
  void Hero_2_Skill();
  void Hero_4_Skill();
  Vec3 GetAngelRanPos(int number) const;
  void AngelSpeedDown(float cool);
  void AngelPowerDwon(float cool);
  void AngelStun(float cool);
  void DKnightAttack(bool isBreath, const std::string& eff);

 private:
  void OnFirstFrame() override;
  Routine Begin();

  void SetNorStage(bool showsTitle);
  void SetDungeon(const std::string& title);
  void SetUpField();
  void SetBg();
  void SetEnergyGroup();
  void DisableAllEnergy(const EnergyUi* spared);
  void ClearAllObj();
  void CancelStageSteps();

  void SetPrisonFloor(int floor);
  void MeetEnemies(EnergyUi& bar, const std::string& totalHp);
  void SetSoldier();
  void AwaitSquad();
  void StartFight();
  void CheckGoblin();
  void DisplaySolNumber();

  /// True for the first caller only: of a clear, a fail and a time-out that fall together, the first counts.
  bool ClaimEnd();
  void StageClear();
  void StageUpdate();
  void StageFail();
  void HeroClear();
  void EffOfHeroLv();
  void RestartHero();
  void HeroReward();
  void AngelClear();
  void AngelReward();
  void DragonReward();
  void AmbushCheck();
  void PrisonCheck();
  void CheckDungeon(std::string_view name);

  /// The dead of this stage, who may still lie on the field.
  UnitList fallen_;
  bool isEndClaimed_ = false;
};

LevelManager& level();

}  // namespace ember
