/*
 * Plays real fights in the main scene and checks how they end: damage, carves, stuns, stage
 * changes, rewards and units that are reused. A test edits the save, waits until the level says
 * the fight is ready, then hits units directly or lets them fight, and reads the result from the
 * level and the save. Hit points and money are decimal strings, so sums go through Lib. Stages
 * change some time after a side has fallen, which is why tests wait before they look.
 */
#include <algorithm>

#include "battle/LevelManager.h"
#include "battle/bars/EnergyUi.h"
#include "battle/effects/EffSkel.h"
#include "battle/units/Damage.h"
#include "battle/units/SoldierObj.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/ProgressBar.h"
#include "support/GameTest.h"

namespace ember {
namespace {

using enum qzLib::STAGETYPE;

// Its waiting helpers use ASSERT, which leaves only the helper when it fails: the test itself goes
// on after the failure.
class Battle : public GameTest {
 protected:
  /// Runs to the first frame of the fight, with one soldier for each sword.
  void Fight(int stage, std::vector<int> swords, const Edit& edit = {}) {
    EnterMainScene([&](Player& save) {
      save.baseData.isFirstIn = false;
      save.stageData.curStage = save.stageData.bestStage = stage;
      save.dic_Production.at("SOLDIER").p_Val = "12";
      for (int key = 0; key < std::ssize(swords); ++key) {
        save.p_SwordList.push_back(
            std::make_shared<P_Sword>(P_Sword{Vec3(7.4f + key * 0.1f, -0.3f, 0), swords[key], key}));
      }
      // Runs last, so a test can override what is set above.
      if (edit) edit(save);
    });
    AwaitFight();
  }
  void AwaitFight() {
    ASSERT_TRUE(WaitUntil([] { return level().isGameReady; }, 5));
  }

  // Looked up anew on each call because a new stage refills the list. Throws when the squad is
  // empty.
  static SoldierObj& Soldier() { return level().solList.at(0)->object().Get<SoldierObj>(); }
  static void Hit(Obj& unit, const std::string& amount) { unit.dmg->TakeDamage(amount, false, "hit_0", "enemy"); }
  // Takes the list by value: units leave the level's own list as they die, which would upset a
  // loop over it. Forty nines are more than any unit here has.
  static void Fell(UnitList side) {
    for (const Ref<Obj>& unit : side) Hit(*unit, std::string(40, '9'));
  }

  /// Leaves one enemy that cannot hurt, with a million hit points, and a soldier whose plain hit is 100.
  Obj& Duel(const std::string& carve, const std::string& value) {
    Fight(10, {0}, [&](Player& save) { save.dic_Carve.at(0) = {carve, value, "10000"}; });
    Fell({level().enemyList.begin() + 1, level().enemyList.end()});
    Obj& enemy = *level().enemyList[0];
    enemy.dmg->SetUp("1000000", "enemy");
    enemy.unitStr.dmg = "0";
    Soldier().dmg->SetUp("1000", "soldier");
    Soldier().unitStr.dmg = "100";
    // No critical hits, or the plain hit would not stay at 100.
    Soldier().unitStr.criRatio = 0;
    return enemy;
  }
  // Waits for the unit's hit points to change and returns how many it lost. It uses EXPECT since
  // ASSERT cannot leave a function that returns a value. After a timeout the result is "0".
  std::string NextHitOn(Obj& enemy) {
    const std::string before = enemy.dmg->hp;
    EXPECT_TRUE(WaitUntil([&] { return enemy.dmg->hp != before; }, 20));
    return Lib::MinusBiginteger(before, enemy.dmg->hp);
  }
};

TEST_F(Battle, TheSquadCarriesTheBoardsSwordsAndWinsGoldAndStages) {
  Fight(1, {1, 3}, [](Player& save) { save.baseData.hp = "100"; });
  std::vector<std::string> skins;
  for (const Ref<Obj>& soldier : level().solList) skins.push_back(soldier->sk->SkinName());
  EXPECT_THAT(skins, testing::UnorderedElementsAre("1_sword", "3_sword"));
  EXPECT_THAT(TextOf("soldierCount"), testing::EndsWith("\n2"));

  const std::string gold = Record().baseData.gold;
  ASSERT_TRUE(WaitUntil([&] { return Record().stageData.curStage == 3; }, 60));
  EXPECT_EQ(Record().stageData.bestStage, 3);
  EXPECT_FALSE(Lib::CompareTwoFigures(gold, Record().baseData.gold));
  // Stages 1 and 2 were won to get to 3, with six kills between them.
  EXPECT_EQ(Record().Dic_Daily.at("d_kill").curVal, "6");
}

TEST_F(Battle, ABeatenSquadFallsBackButNeverBelowStageOne) {
  Fight(300, {0});
  ASSERT_TRUE(WaitUntil([&] { return Record().stageData.curStage == 299; }, 30));
  EXPECT_EQ(Record().stageData.bestStage, 300);

  // Stage 1 is written straight into the save to skip the long fall from 299. The last wait shows
  // that the fight starts over there.
  Record().stageData.curStage = 1;
  AwaitFight();
  Fell(level().solList);
  Wait(2.5);
  EXPECT_EQ(Record().stageData.curStage, 1);
  AwaitFight();
}

TEST_F(Battle, TheArrowsStepBetweenStageOneAndTheBest) {
  Fight(2, {0});
  // The attendance window may have opened by itself and is closed before the arrows are used.
  if (Shows(lang()["attendance"]["title"].Text())) TapOn("attendance/close");
  const std::pair<const char*, int> steps[] = {{"left", 1}, {"left", 1}, {"right", 2}, {"right", 2}};
  for (const auto& [arrow, stage] : steps) {
    // Checked before each tap, so it also covers the tap before it: a left arrow at stage 1 stays
    // silent. Only stepping right past the best stage brings the alert.
    EXPECT_FALSE(Shows(CommonText("alertstage")));
    TapOn(std::string("stageArrows/") + arrow);
    AwaitFight();
    EXPECT_EQ(TextOf("stageTitle/name"), "Stage " + std::to_string(stage));
  }
  EXPECT_TRUE(Shows(CommonText("alertstage")));
}

TEST_F(Battle, OnlyMoreThanWhatIsLeftKillsAndTheBarLosesWhatTheUnitsLose) {
  Fight(10, {0});
  const Ref<Obj> enemy = level().enemyList[0];
  const std::string rest = Lib::MinusBiginteger(level().enemyTotalHp, enemy->dmg->hp);
  // The copy matters, because the unit's hit points change while the hit is being taken. A hit of
  // exactly what is left brings them to zero without killing.
  Hit(*enemy, std::string(enemy->dmg->hp));
  EXPECT_FALSE(enemy->dmg->isDead);
  Hit(*enemy, "500");
  // The hit before this one killed. This one lands on a dead unit and must neither remove another
  // from the list nor take more from the bar.
  Hit(*enemy, "500");
  EXPECT_EQ(level().enemyList.size(), 2u);
  EXPECT_EQ(level().enemyEnergy->hp, rest);
  EXPECT_EQ(level().solEnergy->hp, level().solTotalHp);
  EXPECT_TRUE(WaitUntil([&] { return !enemy->object().IsOn(); }, 2));
}

TEST_F(Battle, ABarWithNoTotalShowsEmpty) {
  Fight(1, {0});
  // A total of zero would make the bar's fraction zero divided by zero.
  level().enemyEnergy->SetUp("0");
  EXPECT_EQ(level().enemyEnergy->slider->Value(), 0);
  EXPECT_EQ(TextOf("enemyBar/hp"), "0/0");
}

TEST_F(Battle, TheShieldSparesOnlySoldiers) {
  Obj& enemy = Duel("none", "0");
  // The value counts in ten-thousandths: 3000 takes 30% off, so a hit of 1000 costs the soldier
  // 700 of its 1000 points.
  Record().Dic_skill.at("shield").sk_Val = "3000";
  level().isShied = true;
  Hit(Soldier(), "1000");
  Hit(enemy, "1000");
  EXPECT_EQ(Soldier().dmg->hp, "300");
  EXPECT_EQ(enemy.dmg->hp, "999000");
}

TEST_F(Battle, CarvesChangeTheHit) {
  // Values are ten-thousandths. CA_POWER at 5000 turns 100 into 150. CA_HP at 2000 heals 20 of a
  // hit of 100, stops at the full 1000, and gives at least 1 even when the share is only 0.01.
  // CA_KILL at 3000 works strictly below 30% of the soldier's health: at 300 of 1000 the hit stays
  // plain, at 299 it grows.
  const struct {
    const char *carve, *value, *hpBefore, *hit, *hpAfter;
  } cases[] = {
      {"CA_POWER", "5000", "1000", "150", "1000"}, {"CA_HP", "2000", "500", "100", "520"},
      {"CA_HP", "2000", "995", "100", "1000"},     {"CA_HP", "1", "500", "100", "501"},
      {"CA_KILL", "3000", "300", "100", "300"},    {"CA_KILL", "3000", "299", "299", "299"},
  };
  for (const auto& [carve, value, hpBefore, hit, hpAfter] : cases) {
    SCOPED_TRACE(std::string(carve) + " at " + hpBefore);
    Obj& enemy = Duel(carve, value);
    Soldier().dmg->hp = hpBefore;
    EXPECT_EQ(NextHitOn(enemy), hit);
    EXPECT_EQ(Soldier().dmg->hp, hpAfter);
  }
}

TEST_F(Battle, ASpiritStrikeHitsNoEnemyTwiceWhileNoneFalls) {
  Fight(10, {0});
  // There are three enemies. Five targets reach each of them once, with nobody struck twice to
  // make up the number, and two targets leave one alone.
  for (const auto& [targets, untouched] : {std::pair{5, 0}, {2, 1}}) {
    for (const Ref<Obj>& enemy : level().enemyList) enemy->dmg->hp = "10";
    level().SpiritAttack("1", "d_hit4", targets);
    const auto left = [](const char* hp) {
      return std::ranges::count(level().enemyList, hp, [](const Ref<Obj>& enemy) { return enemy->dmg->hp; });
    };
    EXPECT_EQ(left("10"), untouched);
    EXPECT_EQ(left("9"), 3 - untouched);
  }
  level().SpiritAttack("100", "d_hit4", 5);
  EXPECT_TRUE(level().enemyList.empty());
}

TEST_F(Battle, AStunCarveStunsInsteadOfHurtingAndWearsOff) {
  Obj& enemy = Duel("CA_STUN", "150");
  ASSERT_TRUE(WaitUntil([&] { return enemy.state == STATE::STUN; }, 20));
  EXPECT_EQ(enemy.dmg->hp, "1000000");
  // Without its carve the soldier's next hit cannot start the stun afresh. The value 150 stands
  // for 1.5 seconds, so the stun still holds after 1.4 and is over after 1.6.
  Soldier().carve = {};
  Wait(1.4);
  EXPECT_EQ(enemy.state, STATE::STUN);
  Wait(0.2);
  EXPECT_EQ(enemy.state, STATE::ATTACK);
}

TEST_F(Battle, NothingOfASoldiersLastLifeComesBackWithItsNext) {
  Fight(10, {0});
  Soldier().SetSkill("shield");
  Soldier().Stun(1.5f);
  const Ref<SoldierObj> soldier = Soldier();
  level().SetStage(NOR);
  AwaitFight();
  // The soldier of the new fight is the same object as before, so an effect or a stun that was not
  // cleared would still be on it.
  ASSERT_EQ(soldier, &Soldier());
  EXPECT_THAT(soldier->object().FindAllInChildren<EffSkel>(), testing::IsEmpty());
  Wait(0.6);
  EXPECT_EQ(soldier->state, STATE::CHASE);
}

TEST_F(Battle, TheDyingDoNotRiseInTheNextStage) {
  Fight(10, {0});
  const Ref<Obj> dying = level().enemyList[0];
  Fell({dying});
  level().SetStage(PRISON);
  // Checked with no frame in between: the stage change itself has to switch off a unit that is
  // still falling.
  EXPECT_FALSE(dying->object().IsOn());
}

TEST_F(Battle, AStageEndsOnceWhenBothSidesFall) {
  for (const bool enemiesFirst : {true, false}) {
    Fight(20, {0});
    // Copies, since both lists change as soon as the first side falls.
    const UnitList enemies = level().enemyList, squad = level().solList;
    Fell(enemiesFirst ? enemies : squad);
    Wait(0.1);
    Fell(enemiesFirst ? squad : enemies);
    Wait(3.5);
    // The side that fell first decides, and the second fall a moment later must not move the stage
    // again.
    EXPECT_EQ(Record().stageData.curStage, enemiesFirst ? 21 : 19);
    EXPECT_EQ(level().solList.size(), 1u);
  }
}

TEST_F(Battle, TheFirstEndCountsEvenWhenALaterOneWouldLandSooner) {
  Fight(1, {0});
  level().SetStage(DRAGON);
  ASSERT_TRUE(WaitUntil([] { return level().isGameReady; }, 10));
  // The squad falls first, so the dragon's fall right after it must not count as a win.
  Soldier().dmg->TakeDamage(std::string(40, '9'), false, "khit0", "skill");
  Fell(level().enemyList);
  ASSERT_TRUE(WaitUntil([] { return level().stageType == NOR; }, 5));
  EXPECT_EQ(Record().baseData.dragonClear, 0);
}

TEST_F(Battle, AStageThatBeganWithoutASwordGetsItsSquadLater) {
  Fight(1, {});
  EXPECT_TRUE(level().solList.empty());
  // The sword is added while the fight is running without a squad. Reaching stage 2 shows that a
  // soldier came and won.
  Record().p_SwordList.push_back(std::make_shared<P_Sword>());
  EXPECT_TRUE(WaitUntil([&] { return Record().stageData.curStage == 2; }, 60));
}

// The squad that joins late starts the fight again; an enemy that fell before it, and is still falling, stays down.
TEST_F(Battle, AnEnemyFallingWhenTheSquadJoinsLateStaysDown) {
  Fight(10, {});
  Wait(0.5);
  const Ref<Obj> dying = level().enemyList[0];
  Fell({dying});
  Record().p_SwordList.push_back(std::make_shared<P_Sword>());
  ASSERT_TRUE(WaitUntil([] { return !level().solList.empty(); }, 1));
  ASSERT_TRUE(dying->object().IsOn()) << "the squad must join while the enemy is still falling";
  EXPECT_EQ(dying->state, STATE::DEATH);
  EXPECT_TRUE(WaitUntil([&] { return !dying->object().IsOn(); }, 1));
}

TEST_F(Battle, AWonAmbushPaysOnceAndCoolsDownWhileALostOneDoesNeither) {
  Fight(20, {0}, [](Player& save) { save.stageData.ambushStage = 2; });
  // Takes a pointer to the member rather than a list, because the ambush fills the lists anew and
  // the loser must be read after that.
  const auto run = [&](UnitList LevelManager::*loser) {
    level().SetAmbushStage(1);
    AwaitFight();
    Fell(level().*loser);
    ASSERT_TRUE(WaitUntil([] { return level().stageType == NOR; }, 3));
  };
  const int stones = Lib::ToInt(Record().baseData.p_Stone);
  run(&LevelManager::solList);
  EXPECT_EQ(Lib::ToInt(Record().baseData.p_Stone), stones);
  // A lost ambush leaves its time in the past, so it can be tried again at once.
  EXPECT_LT(Record().dic_Time.at("ambush_1"), now());

  run(&LevelManager::enemyList);
  const Node range = tables().json_Dungeon["ambush"]["am_2"]["rewardnum"][0];
  EXPECT_THAT(Lib::ToInt(Record().baseData.p_Stone) - stones,
              testing::AllOf(testing::Ge(range[0].Int()), testing::Le(range[1].Int())));
  EXPECT_EQ(Record().dic_Time.at("ambush_1"), now().AddSeconds(330));
  EXPECT_EQ(Record().stageData.curStage, 20);
}

TEST_F(Battle, TheReviewIsAskedForAtStage50) {
  Fight(49, {0});
  // Winning stage 49 moves on to stage 50, where the request appears.
  Fell(level().enemyList);
  Wait(3.5);
  EXPECT_TRUE(Shows(CommonText("review")));
}

}  // namespace
}  // namespace ember
