/*
 * Checks the dungeon panels, the boss fights, closing the game in the middle of a run, and the
 * skills, by tapping through the running game and reading its record, labels and live units. Tests
 * start with Begin, which enters the main scene with a weak but lasting squad, and then change the
 * record directly to set up strength, tries or levels. Since SetSquad reaches just the squads
 * spawned later, its place between entering and fighting matters. Several tests fell units by hand
 * through Fell to reach a given moment without depending on the squad's strength.
 */
#include <algorithm>

#include "battle/dungeons/DDragonObj.h"
#include "battle/dungeons/DragonObj.h"
#include "battle/dungeons/MeterEnergyUI.h"
#include "battle/skills/SpiritObj.h"
#include "battle/units/SoldierObj.h"
#include "economy/StatManager.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Label.h"
#include "play/DungeonFixture.h"

namespace ember {
namespace {

using DungeonPanelsTest = DungeonFixture;

// Throws when the squad is empty, so call it while soldiers are on the field.
SoldierObj& FirstSoldier() { return level().solList.at(0)->object().Get<SoldierObj>(); }

// Deals one more than the unit's hp, 251 to a unit with 250, computed on decimal strings because
// the values can outgrow an int. Whether the unit dies is still up to TakeDamage.
void Fell(const Ref<Obj>& unit) {
  unit->dmg->TakeDamage(Lib::PlusBiginteger(unit->dmg->hp, "1"), false, "hit_0", "sol");
}

class BossesTest : public DungeonFixture {
 protected:
  /// The third hero's first level is won, then his strike fells the whole squad; the fail waits on its delay.
  void FallToTheThirdHero() {
    OpenPanel("hero");
    Confirm("hero/2/enter");
    AwaitFight();
    Fell(level().heroObj);
    AwaitFight();
    // With hp at 0 the strike fells a soldier whatever its damage, and calling it directly spares
    // waiting for the hero to cast.
    for (const Ref<Obj>& soldier : level().solList) soldier->dmg->hp = "0";
    level().Hero_2_Skill();
    ASSERT_TRUE(level().solList.empty());
  }
};

TEST_F(DungeonPanelsTest, EachOpensAtExactlyItsStage) {
  Begin();
  const std::pair<const char*, int> locks[] = {
      {"dragon", 500}, {"angel", 250}, {"hero", 150}, {"prison", 50}, {"ambush", 10}};
  for (const auto& [panel, stage] : locks) {
    // Tries both sides of the boundary: at 499 the dragon panel must show its lock text, at 500 it
    // must not.
    for (const int best : {stage - 1, stage}) {
      Record().stageData.bestStage = best;
      OpenPanel(panel);
      EXPECT_EQ(static_cast<bool>(Shows(CommonText("stageoption"))), best < stage) << panel << " at " << best;
    }
  }
}

TEST_F(DungeonPanelsTest, AWinWithTheMenuClosedOpensTheNextAmbushAndCoolsThisOneDown) {
  Begin();
  OpenPanel("ambush");
  // TapOn throws for a control that is not there, which is how a test proves that a button is
  // missing.
  EXPECT_THROW(TapOn("ambush/1/enter"), Error);
  EXPECT_FALSE(Shows("Ambush 2")) << "a locked row shows its lock alone";
  Confirm("ambush/0/enter");
  SetSquad(kHuge, kHuge);
  TapOn("menu_close");
  AwaitNormalStage(60);
  TapOn("reward/ok");
  OpenPanel("ambush");
  EXPECT_EQ(TextOf("ambush/1/enter/caption"), CommonText("entrance"));
  const std::string wait = TextOf("ambush/0/enter/caption");
  // The cool-down starts at 300 seconds, and up to ten of them may have passed by the time the
  // caption is read.
  EXPECT_THAT(wait, testing::AnyOf("00:05:00", testing::StartsWith("00:04:5")));
  EXPECT_FALSE(LooksDisabled("ambush/0/enter"));
  TapOn("ambush/0/enter");
  Wait(2);
  EXPECT_FALSE(Shows(CommonText("ambushopen")));
  // Captions have a fixed width of hours, minutes and seconds, so comparing them as text also
  // compares the times.
  EXPECT_LT(TextOf("ambush/0/enter/caption"), wait);

  driver().Away(300);
  Wait(2);
  Confirm("ambush/0/enter");
  EXPECT_EQ(level().stageType, STAGETYPE::AMBUSH);
}

TEST_F(DungeonPanelsTest, ASweepPaysTheLeastOfEachBeatenAmbushThatIsReady) {
  Begin([](Player& save) {
    // Ambushes 1 to 3 count as beaten. The key ambush_1 is counted from zero and holds back the
    // second of them, so the sweep must pay for am_1 and am_3.
    save.stageData.ambushStage = 4;
    save.stageData.ambushClear = 2;
    save.dic_Time.Set("ambush_1", now().AddSeconds(100));
  });
  OpenPanel("ambush");
  TapOn("buyBoard/board_btn");
  const auto least = [](const char* entry) { return tables().json_Dungeon["ambush"][entry]["rewardnum"][0][0].Int(); };
  const std::string stones = std::to_string(least("am_1") + least("am_3"));
  EXPECT_EQ(Record().baseData.p_Stone, stones);
  EXPECT_NEAR((Record().dic_Time.at("ambush_2") - now()).TotalSeconds(), 360, 2);
  TapOn("reward/ok");
  // The second sweep finds all three cooling down, so it must explain itself and leave the stones
  // as they were.
  TapOn("buyBoard/board_btn");
  EXPECT_TRUE(Shows(CommonText("skipambushfalse")));
  EXPECT_EQ(Record().baseData.p_Stone, stones);
}

TEST_F(DungeonPanelsTest, ThePrisonStopsAtItsTopFloorAndAResetKeepsThePrice) {
  Begin([](Player& save) { save.stageData.prisonStage.pr_Floor = 118; });
  // A reference into the live record, so the checks below see each change of floor without reading
  // it again.
  const int& floor = Record().stageData.prisonStage.pr_Floor;
  OpenPanel("prison");
  Confirm("buyBoard/board_btn");
  EXPECT_TRUE(Shows(CommonText("lackofgold")));
  EXPECT_EQ(floor, 118);

  Record().baseData.gold = kHuge;
  Confirm("buyBoard/board_btn");
  EXPECT_EQ(floor, 119);
  EXPECT_TRUE(Shows("119~357"));
  TapOn("buyBoard/board_btn");
  EXPECT_FALSE(Shows(CommonText("prisonupgrade")));

  Confirm("prison/reset");
  EXPECT_EQ(floor, 1);
  EXPECT_EQ(Record().baseData.jem, "750");
  // Entry 118, counted from zero, goes with floor 119. The price stays there although the reset
  // has put the floor back to 1.
  EXPECT_EQ(Record().Dic_Price.at("prison"), tables().json_Dungeon["prison"]["upgrade"][118].Text());
  EXPECT_FALSE(Shows(CommonText("prisonmax")));
  EXPECT_THROW(TapOn("prison/below"), Error);
}

TEST_F(DungeonPanelsTest, ThePrisonIsShutUntilItsCoolDownIsOver) {
  Begin([](Player& save) { save.dic_Time.Set("prison", now().AddSeconds(30)); });
  OpenPanel("prison");
  TapOn("prison/enter");
  EXPECT_FALSE(Shows(CommonText("prisonyes")));
  Wait(31);
  EXPECT_EQ(TextOf("prison/enter/caption"), lang()["dungeon"]["prison"]["btn"].Text());
  Confirm("prison/enter");
  EXPECT_EQ(level().stageType, STAGETYPE::PRISON);
}

TEST_F(DungeonPanelsTest, TriesRunOutAndReturnWithTheGameClock) {
  struct Tries {
    const char* panel;
    std::vector<const char*> entrances;
    double hours;
    const char* full;
  };
  Begin();
  for (const Tries& tries : {Tries{"hero", {"hero/2/enter", "heroBoard/board_btn", "hero/4/enter"}, 4, "3/3"},
                             Tries{"angel", {"angelBoard/board_btn", "angelBoard/board_btn"}, 6, "2/2"}}) {
    OpenPanel(tries.panel);
    for (const char* entrance : tries.entrances) {
      // Entering and leaving at once spends a try. The three hero entrances draw on one shared
      // pool, as do the two angel runs.
      Confirm(entrance);
      Confirm("side/door");
    }
    TapOn(tries.entrances[0]);
    EXPECT_TRUE(Shows(CommonText("herocool")));
    // Returns about a minute short of the refill, so the caption must first show less than a
    // minute left and then, 60 seconds later, the full count.
    driver().Away(tries.hours * 3600 - 60);
    Wait(1);
    TapOn("loot/claim");
    Wait(2);
    EXPECT_THAT(TextOf("board_btn/caption"), testing::StartsWith("00:00:"));
    Wait(60);
    EXPECT_THAT(TextOf("board_btn/caption"), testing::EndsWith(tries.full));
  }
  EXPECT_EQ(Record().baseData.jem, "900");
}

TEST_F(DungeonPanelsTest, TriesThatCameBackWhileTheGameWasClosedShowAtTheBoardsFirstTick) {
  // Tries are at zero with no refill time set up, so the refill falls due at once, and the wait of
  // 1.1 seconds below leaves room for one tick of a second.
  Begin([](Player& save) { save.stageData.hero_R_Count = save.stageData.angel_R_Count = 0; });
  for (const auto& [panel, spent, full] : {std::tuple{"hero", "0/3", "3/3"}, {"angel", "0/2", "2/2"}}) {
    SCOPED_TRACE(panel);
    OpenPanel(panel);
    EXPECT_FALSE(Shows(spent)) << "the board told of no tries before it made the refill";
    Wait(1.1);
    EXPECT_THAT(TextOf("board_btn/caption"), testing::EndsWith(full));
  }
}

TEST_F(DungeonPanelsTest, TheAngelsAreFoundWhereTheyWereLeft) {
  Begin();
  OpenPanel("angel");
  const auto atStart = LabelsIn("angel");
  driver().Drag({360, 1150}, {360, 950});
  const auto scrolled = LabelsIn("angel");
  // Without this check a drag that moved nothing would let the final comparison pass.
  ASSERT_NE(scrolled, atStart);
  OpenPanel("ambush");
  TapOn("menu_close");
  OpenPanel("angel");
  EXPECT_EQ(LabelsIn("angel"), scrolled);
}

TEST_F(DungeonPanelsTest, AfterTheLastDragonTheBoardStaysOnItAndOffersNoOther) {
  Begin([](Player& save) { save.baseData.dragonClear = 17; });
  SetSquad(kHuge, kHuge);
  OpenPanel("dragon");
  EXPECT_EQ(TextOf("buyBoard/title"), "Dragon Knight 18");
  Confirm("buyBoard/board_btn");
  ASSERT_TRUE(WaitUntil([] { return player().baseData.dragonClear == 18; }, 120));
  AwaitNormalStage(10);
  TapOn("reward/ok");
  OpenPanel("dragon");
  // The title shows dragonClear plus one, 18 for 17 beaten, but must stop there instead of going
  // on to 19.
  EXPECT_EQ(TextOf("buyBoard/title"), "Dragon Knight 18");
  TapOn("buyBoard/board_btn");
  EXPECT_TRUE(Shows("Cleared All Stage!!"));
  EXPECT_EQ(level().stageType, STAGETYPE::NOR);
}

TEST_F(BossesTest, AHeroCastsFromTheSecondFightOnAndKeepsFighting) {
  // Indexed by the hero's number, so the order must follow the entrances. The fourth hero is
  // recognised by his animation, the others by what they do to the squad.
  const std::function<bool()> isStruck[] = {
      [] { return FirstSoldier().state == STATE::STUN; },
      [] { return FirstSoldier().isSpeedDebuff; },
      [] { return std::ranges::all_of(level().solList, [](auto& s) { return s->dmg->hp != s->dmg->totalHp; }); },
      [] { return level().heroObj->sk->AnimationName() == "hero_3_skill"; },
      [] { return FirstSoldier().isPowerDebuff; },
  };
  Begin();
  OpenPanel("hero");
  for (int hero = 0; hero < 5; ++hero) {
    SCOPED_TRACE(hero);
    // Five runs would use up the three tries, so they are restored before each one.
    Record().stageData.hero_R_Count = 3;
    Confirm("hero/" + std::to_string(hero) + "/enter");
    AwaitFight();
    // The first fight must pass 15 seconds without a cast, which the weak but lasting squad
    // allows. Felling the hero then brings on the second fight, where the cast is due within 12.
    EXPECT_FALSE(WaitUntil(isStruck[hero], 15));
    Fell(level().heroObj);
    EXPECT_TRUE(WaitUntil(isStruck[hero], 12));
    EXPECT_TRUE(WaitUntil([] { return level().heroObj->sk->AnimationName().ends_with("_atk"); }, 3));
    Confirm("side/door");
  }
}

TEST_F(BossesTest, ALostHeroFightPaysForTheLevelsWon) {
  Begin();
  FallToTheThirdHero();
  AwaitNormalStage(3);
  EXPECT_EQ(Record().Dic_ZerakStone.at("redstone"), "10");
}

TEST_F(BossesTest, TheAngelsClockCountsOnlyFightsAndIsFullAtTheNextRun) {
  Begin();
  OpenPanel("angel");
  Confirm("angelBoard/board_btn");
  AwaitFight();
  Wait(29.5);
  // Loops over a copy, because felling a unit takes it out of the live list.
  for (const Ref<Obj>& angel : UnitList(level().enemyList)) Fell(angel);
  AwaitFight();
  // About 30 of 120 seconds are used up, and the pause between the two fights must not have been
  // counted.
  EXPECT_EQ(TextOf("angelBar/clock/time"), "01:30");
  EXPECT_TRUE(WaitUntil([] { return FirstSoldier().isSpeedDebuff || FirstSoldier().isPowerDebuff; }, 60));
  Confirm("side/door");
  EXPECT_EQ(Record().baseData.wing, tables().json_Dungeon["angel"]["reward"][0].Text());

  TapOn("reward/ok");
  Confirm("angelBoard/board_btn");
  AwaitFight();
  // A clock carried over from the first run would have ended this one early. Still being here
  // after 121 seconds and gone within one more shows that it started full.
  Wait(121);
  EXPECT_EQ(level().stageType, STAGETYPE::ANGEL);
  AwaitNormalStage(1);
}

TEST_F(BossesTest, TheArchangelsCastIsBrokenOffWhenTheFightStopsAndResumesWithTheNext) {
  const auto isCursed = [] {
    return std::ranges::any_of(level().solList, [](const Ref<Obj>& unit) {
      const auto& soldier = unit->object().Get<SoldierObj>();
      return soldier.state == STATE::STUN || soldier.isSpeedDebuff || soldier.isPowerDebuff;
    });
  };
  Begin();
  OpenPanel("angel");
  Confirm("angelBoard/board_btn");
  AwaitFight();
  const Rig& archangel = *level().anBossObj->FindInChildren<Rig>();
  ASSERT_TRUE(WaitUntil([&] { return archangel.AnimationName() == "99_mon_skill"; }, 10));
  for (const Ref<Obj>& angel : UnitList(level().enemyList)) Fell(angel);
  // The angels fall in the middle of the archangel's cast, so a curse within the next 1.5 seconds
  // would mean that the cast had run on.
  EXPECT_FALSE(WaitUntil(isCursed, 1.5));
  EXPECT_EQ(archangel.AnimationName(), "99_mon_idle");

  AwaitFight();
  EXPECT_EQ(level().angelLv, 1);
  EXPECT_TRUE(WaitUntil(isCursed, 10));
}

TEST_F(BossesTest, TheKnightIsSafeOnHisWayInAndHisDragonBurnsEverySoldierOnce) {
  Begin();
  OpenPanel("dragon");
  Confirm("buyBoard/board_btn");
  Wait(1.5);
  Fell(level().dragonObj);
  // The blow exceeds his hp, yet he must live, as he is still on his way in after 1.5 seconds.
  EXPECT_FALSE(level().dragonObj->dmg->isDead);

  const Object& breath = level().dragonObj->object().Get<DragonObj>().drObj->effObj->object();
  ASSERT_TRUE(WaitUntil([&] { return breath.IsOn(); }, 200));
  // Worked out when the breath starts, before it hurts anyone. Soldiers burnt twice would end
  // below this value and soldiers missed above it, so equality proves a single hit.
  const std::string burnt =
      Lib::MinusBiginteger(FirstSoldier().dmg->hp, tables().json_Dungeon["dragon"]["breathpower"][0].Text());
  Wait(3);
  for (const Ref<Obj>& soldier : level().solList) EXPECT_EQ(soldier->dmg->hp, burnt);
}

TEST_F(BossesTest, AnEqualMeterScoreCountsAsABestAndALowerOneDoesNot) {
  Begin([](Player& save) { save.baseData.bestMeterScore = "500"; });
  const MeterEnergyUI& meter = level().meterEnergy->object().Get<MeterEnergyUI>();
  for (const auto& [score, isBest] : {std::pair{"499", false}, {"500", true}}) {
    Confirm("side/meter");
    AwaitFight();
    // Stops the fight so that the squad adds nothing and the single hit below makes up the whole
    // score.
    level().Raise("gamecon", "stop");
    level().dkStoneObj->dmg->TakeDamage(score, false, "hit_0", "enemy");
    Wait(23);
    EXPECT_EQ(meter.lb_Best->color.a == 0, isBest) << "the caption blinks out for a best";
    // The record reads 500 after either score, so the caption is what tells an equalled best from
    // a missed one.
    EXPECT_EQ(Record().baseData.bestMeterScore, "500");
    TapOn("conPop/ok");
    EXPECT_EQ(level().stageType, STAGETYPE::NOR);
  }
}

using ClosingTest = BossesTest;

TEST_F(ClosingTest, AHeroFightLostJustBeforeClosingPaysForTheLevelsWon) {
  Begin();
  FallToTheThirdHero();
  // Closes while the fail still waits on its delay, so the 10 stones and the counter must be
  // settled without that delay running out.
  CloseAndLaunch();
  EXPECT_EQ(Record().Dic_ZerakStone.at("redstone"), "10");
  EXPECT_EQ(Record().baseData.heroCounter, "1");
}

TEST_F(ClosingTest, AnAngelRunClosedInMidFightPaysAsTheDoorWould) {
  Begin();
  FightTheSecondChoir();
  ASSERT_EQ(level().angelLv, 2);
  CloseAndLaunch();
  // Two levels are won at this point, which is entry 1 counted from zero.
  EXPECT_EQ(Record().baseData.wing, tables().json_Dungeon["angel"]["reward"][1].Text());
  EXPECT_EQ(Record().baseData.angelCounter, "1");
  EXPECT_EQ(Record().stageData.angel_R_Count, 1);
}

class SkillsTest : public DungeonFixture {
 protected:
  static void Learn(Player& save, const char* skill) {
    save.Dic_skill.at(skill).sk_Lv = 3;
    save.Dic_skill.at(skill).sk_Val = "1000";
  }

  /// Enemies that a weak squad takes very long over.
  static void Stall(Player& save) { save.stageData.curStage = 400; }
};

TEST_F(SkillsTest, ASkillRunsItsTimeThenCoolsDownUntilItIsReset) {
  Begin([](Player& save) {
    Stall(save);
    Learn(save, "powerup");
  });
  AwaitFight();
  TapOn("skills/1");
  EXPECT_FALSE(level().isShied);

  const Node entry = tables().json_Dark["spirit"]["powerup"];
  TapOn("skills/0");
  TapOn("skills/0");
  // Level 3 lasts the base time plus two increments. Checking 0.3 seconds before that and 0.1
  // after it also shows that the second tap neither ended nor prolonged the skill.
  Wait(entry["time"][0].Float() + 2 * entry["timeIncre"][0].Float() - 0.3);
  EXPECT_TRUE(level().isPowerUp);
  Wait(0.4);
  TapOn("skills/0");
  EXPECT_FALSE(level().isPowerUp);

  for (int resets = 0; resets < 2; ++resets) {
    TapOn("skills/reset");
    TapOn("payPop/yes");
  }
  EXPECT_TRUE(Shows(CommonText("noneofskill")));
  // The second reset finds nothing to reset and must be free, so the price of 100 is taken once
  // from the 1000 jem.
  EXPECT_EQ(Record().baseData.jem, "900");
  EXPECT_EQ(Record().Dic_skill.at("powerup").sk_CurCool, 0);
  TapOn("skills/0");
  EXPECT_TRUE(level().isPowerUp);
}

TEST_F(SkillsTest, AnActiveSkillWaitsBetweenFightsAndComesBackCoolingAfterARestart) {
  Begin([](Player& save) { Learn(save, "speedup"); });
  AwaitFight();
  TapOn("skills/3");
  for (const Ref<Obj>& enemy : UnitList(level().enemyList)) Fell(enemy);
  Wait(0.1);
  const std::string left = TextOf("skills/3/time");
  TapOn("skills/3");
  Wait(2);
  // With the enemies felled there is no fight, so the remaining time must stand still and a tap
  // must not change it.
  EXPECT_EQ(TextOf("skills/3/time"), left);
  EXPECT_TRUE(level().isSpeed);

  Restart();
  EnterMainScene();
  Wait(1);
  EXPECT_FALSE(level().isSpeed);
  // The restart drops the effect but not the cool-down, which is back at its full length less the
  // second just waited.
  EXPECT_NEAR(Record().Dic_skill.at("speedup").sk_CurCool, stats().GetSkillTime("speedup") - 1, 0.5);
}

TEST_F(SkillsTest, OneMeteorFellsEveryEnemy) {
  Begin([](Player& save) {
    Stall(save);
    Learn(save, "areaatk");
  });
  AwaitFight();
  const std::size_t enemies = level().enemyList.size();
  SetSquad(kHuge, kHuge);
  TapOn("skills/2");
  ASSERT_TRUE(WaitUntil([&] { return level().enemyList.size() < enemies; }, 2));
  // The list is checked at the first drop in its size, so a meteor that felled the enemies one
  // after another would fail here.
  EXPECT_TRUE(level().enemyList.empty());
}

TEST_F(SkillsTest, TheSpiritChargesThenStrikesAndTakesOnLevelsGainedInADungeon) {
  Begin([](Player& save) {
    Stall(save);
    save.SpiritData.sp_Lv = 24;
  });
  const SpiritObj& spirit = level().spiritObj->Get<SpiritObj>();
  Wait(12);
  EXPECT_EQ(spirit.sk->AnimationName(), "0_dark_idle");
  Wait(3);
  EXPECT_EQ(spirit.sk->AnimationName(), "0_dark_atk");
  // Raised after the attack has begun and before it lands, so that this one strike kills, and
  // kills just one enemy.
  Record().SpiritData.sp_Spower = kHuge;
  const std::size_t enemies = level().enemyList.size();
  Wait(1);
  EXPECT_EQ(level().enemyList.size(), enemies - 1);

  Confirm("side/meter");
  Record().SpiritData.sp_Lv = 25;
  Wait(12);
  Confirm("side/door");
  AwaitFight();
  // The animation's prefix follows the level, 0 at level 24 and 1 at 25, so the level gained in
  // the meter must show in the next fight.
  EXPECT_EQ(spirit.sk->AnimationName(), "1_dark_atk");
}

}  // namespace
}  // namespace ember
