/*
 * Plays the dungeons through to their possible ends, by win, loss, leaving or closing the game,
 * and checks that the normal stage comes back undisturbed and that payments, counters, tries and
 * cool-downs fit the end. Dungeons and Cases build the grid of parameters. The test body enters a
 * dungeon, notes the purse, lets PlayToTheEnd bring the end about and compares the record with
 * purse and spoils. The spoils have to be looked up before entering, because a win can move the
 * very numbers that pick their table entries.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "battle/stage/StageKind.h"
#include "battle/units/Obj.h"
#include "play/DungeonFixture.h"

namespace ember {
namespace {

using testing::AllOf, testing::Ge, testing::Le;

struct Range {
  int least, most;
};
/// By payment key.
using Spoils = std::map<std::string, Range>;

/// One way into a dungeon, and what follows from it.
struct Dungeon {
  std::string name;
  STAGETYPE type;
  std::string panel, entrance;
  Spoils forWin{};
  /// The time that a win sets ahead, and by how many seconds.
  std::string coolDownKey{};
  int coolDown = 0;
  /// Moves the record on to the dungeon's last level.
  void (*prepare)(Player&) = [](Player&) {};
};

// GoogleTest finds this overload through the argument's namespace and prints the name in failure
// messages instead of the bytes of the struct.
void PrintTo(const Dungeon& dungeon, std::ostream* out) { *out << dungeon.name; }

/// The closing ends shut the game while the win's or the loss's end waits on its delay.
enum class End { Win, Loss, ExitAtOnce, ExitInMidFight, ExitBeforeClear, CloseOnWin, CloseOnLoss };
// Indexed by the numeric value of End, so the order must match the enumeration.
const char* const kEndNames[] = {"Win",        "Loss",       "ExitAtOnce", "ExitInMidFight", "ExitBeforeClear",
                                 "CloseOnWin", "CloseOnLoss"};

// Relies on the hero kinds following hero_0 without gaps, as number is added to its value. Least
// and most are both 200, so a win must pay exactly that.
Dungeon Hero(int number, const std::string& stone) {
  const auto type = static_cast<STAGETYPE>(static_cast<int>(STAGETYPE::hero_0) + number);
  return {ToString(type), type, "hero", "hero/" + std::to_string(number) + "/enter", {{stone, {200, 200}}}};
}

// Floor 119 fixes the dstone ranges below: 119 to 238 is the floor to twice the floor, and the
// floor below pays 118 to 354, up to three times 118.
void GoToTopFloor(Player& save) { save.stageData.prisonStage.pr_Floor = 119; }

void GoToLastAmbush(Player& save) {
  save.stageData.ambushStage = 27;
  save.stageData.ambushClear = 25;
}

// Amounts that the tables decide are filled in by SpoilsOfWin.
std::vector<Dungeon> Dungeons() {
  using enum STAGETYPE;
  // Filled by position, so an entry that needs a prepare must spell out the fields before it, as
  // lastDragon does with empty spoils, an empty key and 0.
  return {
      {"firstAmbush", AMBUSH, "ambush", "ambush/0/enter", {}, "ambush_0", 300},
      {"lastAmbush", AMBUSH, "ambush", "ambush/26/enter", {}, "ambush_26", 1080, GoToLastAmbush},
      {"firstFloor", PRISON, "prison", "prison/enter", {{"jem", {1, 5}}, {"dstone", {1, 2}}}, "prison", 300},
      {"topFloor",
       PRISON,
       "prison",
       "prison/enter",
       {{"jem", {1, 5}}, {"dstone", {119, 238}}},
       "prison",
       300,
       GoToTopFloor},
      {"floorBelow",
       PRISONMAE,
       "prison",
       "prison/below",
       {{"jem", {1, 123}}, {"dstone", {118, 354}}},
       "prison",
       300,
       GoToTopFloor},
      Hero(0, "bluestone"),
      Hero(1, "purflestone"),
      Hero(2, "redstone"),
      Hero(3, "yellowstone"),
      Hero(4, "pinkstone"),
      {"angels", ANGEL, "angel", "angelBoard/board_btn"},
      {"firstDragon", DRAGON, "dragon", "buyBoard/board_btn"},
      {"lastDragon",
       DRAGON,
       "dragon",
       "buyBoard/board_btn",
       {},
       "",
       0,
       [](Player& save) { save.baseData.dragonClear = 17; }},
      {"meter", METER, "", "side/meter"},
  };
}

/// The lifetime counter that a won or lost run raises, if the dungeon has one.
SavedAmount BaseData::*CounterOf(STAGETYPE type) {
  if (type == STAGETYPE::AMBUSH) return &BaseData::ambushCounter;
  if (IsPrisonStage(type)) return &BaseData::prisoncounter;
  if (IsHeroStage(type)) return &BaseData::heroCounter;
  if (type == STAGETYPE::ANGEL) return &BaseData::angelCounter;
  return nullptr;
}

using Case = std::tuple<Dungeon, End>;

// Fourteen dungeons by seven ends make 98 pairs. Ten drop out, four of the meter's, CloseOnWin for
// the five heroes and CloseOnLoss for the angels, which leaves 88.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Dungeon& dungeon : Dungeons()) {
    for (const End end : {End::Win, End::Loss, End::ExitAtOnce, End::ExitInMidFight, End::ExitBeforeClear,
                          End::CloseOnWin, End::CloseOnLoss}) {
      const bool isMeter = dungeon.type == STAGETYPE::METER;
      const bool nobodyDies = isMeter && (end == End::Loss || end == End::ExitBeforeClear);
      // A hero's last level pays at once, the angels fell nobody (their clock ends the run, which pays as the door
      // does), and the meter's end waits on the player.
      const bool nothingWaits = (isMeter && (end == End::CloseOnWin || end == End::CloseOnLoss)) ||
                                (IsHeroStage(dungeon.type) && end == End::CloseOnWin) ||
                                (dungeon.type == STAGETYPE::ANGEL && end == End::CloseOnLoss);
      if (!nobodyDies && !nothingWaits) cases.emplace_back(dungeon, end);
    }
  }
  return cases;
}

Range RangeOf(Node least, Node most) { return {least.Int(), most.Int()}; }

class DungeonEndsTest : public DungeonFixture, public testing::WithParamInterface<Case> {
 protected:
  const Dungeon dungeon = std::get<Dungeon>(GetParam());
  const End end = std::get<End>(GetParam());
  const bool isWon = end == End::Win || end == End::CloseOnWin;
  /// When a closing end shut the game.
  std::optional<DateTime> closedAt;

  std::map<std::string, int> Purse() {
    const BaseData& base = Record().baseData;
    std::map<std::string, int> purse{{"jem", Lib::ToInt(base.jem)},
                                     {"soul", Lib::ToInt(base.soul)},
                                     {"wing", Lib::ToInt(base.wing)},
                                     {"dstone", Lib::ToInt(base.d_Stone)},
                                     {"pstone", Lib::ToInt(base.p_Stone)}};
    for (const auto& [stone, amount] : Record().Dic_ZerakStone) purse[stone] = Lib::ToInt(amount);
    return purse;
  }

  Spoils SpoilsOfWin() {
    const Node table = tables().json_Dungeon;
    if (dungeon.type == STAGETYPE::AMBUSH) {
      const Node ranges = table["ambush"]["am_" + std::to_string(Record().stageData.ambushStage)]["rewardnum"];
      return {{"pstone", RangeOf(ranges[0][0], ranges[0][1])}, {"soul", RangeOf(ranges[1][0], ranges[1][1])}};
    }
    if (dungeon.type == STAGETYPE::DRAGON) {
      // dragonClear is the number of dragons beaten and so the zero-based index of the next one:
      // at 17 this reads the eighteenth reward.
      const Node reward = table["dragon"]["reward"][Record().baseData.dragonClear];
      return {{"jem", RangeOf(reward[0], reward[0])}, {"soul", RangeOf(reward[1], reward[1])}};
    }
    if (dungeon.type != STAGETYPE::ANGEL) return dungeon.forWin;
    // The reward for angelLv n lies at n - 1: level 1 pays entry 0 and level 2 entry 1, so entry
    // 19 belongs to level 20.
    return {{"wing", RangeOf(table["angel"]["reward"][19], table["angel"]["reward"][19])}};
  }

  void PlayToTheEnd() {
    switch (end) {
      case End::ExitAtOnce:
        ASSERT_TRUE(level().enemyList.empty());
        TapOn("side/door");
        ASSERT_TRUE(level().enemyList.empty());
        return TapOn("yesPop/yes");
      case End::ExitInMidFight:
        AwaitFight();
        // This case has a squad of power 1 and huge hp, so that five seconds of fighting leave
        // both sides standing.
        Wait(5);
        return Confirm("side/door");
      case End::ExitBeforeClear:
        // The question is opened before the fight and answered after the last enemy has fallen, so
        // the yes lands while the dungeon is still waiting to end.
        TapOn("side/door");
        AwaitFight();
        ASSERT_TRUE(WaitUntil([] { return level().enemyList.empty(); }, 60));
        ASSERT_EQ(level().stageType, dungeon.type);
        return TapOn("yesPop/yes");
      case End::CloseOnWin:
      case End::CloseOnLoss: {
        const UnitList& side = end == End::CloseOnWin ? level().enemyList : level().solList;
        // An empty list also stands for a side that has fallen, so it must first be seen filled,
        // or IsEndDue could hold before anyone has fought.
        ASSERT_TRUE(WaitUntil([&] { return !side.empty(); }, 6));
        ASSERT_TRUE(WaitUntil([&] { return IsEndDue(); }, 300));
        ASSERT_EQ(level().stageType, dungeon.type);
        // Read before the restart, since the cool-down is measured from the closing and launching
        // again takes game time.
        closedAt = now();
        return CloseAndLaunch();
      }
      default:
        if (dungeon.type != STAGETYPE::METER) return;
        // The meter's end waits for the player's ok, so it is tapped here; other wins and losses
        // run on by themselves until the normal stage returns.
        Wait(21.5);
        return TapOn("conPop/ok");
    }
  }

  /// The last enemy or soldier has fallen, or the angels' last level is won, and the end waits on its delay.
  bool IsEndDue() const {
    if (end == End::CloseOnLoss) return level().solList.empty();
    // The angels' list also empties between two choirs, so their level has to tell when the run is
    // won.
    return dungeon.type == STAGETYPE::ANGEL ? level().angelLv == LevelManager::kTopLevel : level().enemyList.empty();
  }

  /// Nothing of the dungeon is left, and nothing but farmers touches the squad.
  void ExpectPlainNormalStage() {
    AwaitFight();
    for (const Ref<Obj>& enemy : level().enemyList) EXPECT_EQ(enemy->object().Parent(), level().enemyPos.Get());
    // This wait is expected to time out. Polling for 25 seconds catches a leftover that appears
    // for a moment, which a single look at the end would miss.
    const bool isDisturbed = WaitUntil(
        [] {
          const auto isStunned = [](const Ref<Obj>& soldier) { return soldier->state == STATE::STUN; };
          return level().stageType != STAGETYPE::NOR || level().outPop->IsOn() || level().anBossObj->IsOn() ||
                 level().dragonObj->IsRunning() || (level().heroObj && level().heroObj->IsRunning()) ||
                 std::ranges::any_of(level().solList, isStunned);
        },
        25);
    EXPECT_FALSE(isDisturbed);
    EXPECT_FALSE(Shows(lang()["ui"]["best"].Text()));
  }
};

TEST_P(DungeonEndsTest, LeadsBackToTheNormalStageAndPaysWhatIsDue) {
  Begin(dungeon.prepare);
  const bool kills = isWon || end == End::ExitBeforeClear;
  const Spoils due = isWon ? SpoilsOfWin() : Spoils();
  const int dragons = Record().baseData.dragonClear;
  if (!dungeon.panel.empty()) OpenPanel(dungeon.panel);
  Confirm(dungeon.entrance);
  ASSERT_EQ(level().stageType, dungeon.type);
  const std::map<std::string, int> before = Purse();
  // Must come before the squad is spawned. Strong soldiers are needed for ExitBeforeClear too,
  // though it pays nothing, and hp of 1 is what brings about a loss.
  SetSquad(kills ? kHuge : "1", end == End::Loss || end == End::CloseOnLoss ? "1" : kHuge);

  PlayToTheEnd();
  AwaitNormalStage(300);
  const DateTime endedAt = closedAt.value_or(now());
  const int stage = Record().stageData.curStage;
  SetSquad(kHuge, kHuge);
  ExpectPlainNormalStage();
  EXPECT_GT(Record().stageData.curStage, stage);

  // Payments that are not due get the range 0 to 0 and so must be unchanged. The normal stage has
  // been played on by now, so it must not pay them either.
  for (const auto& [payment, amount] : Purse()) {
    const Range range = due.contains(payment) ? due.at(payment) : Range{0, 0};
    EXPECT_THAT(amount - before.at(payment), AllOf(Ge(range.least), Le(range.most))) << payment;
  }
  // Leaving counts nothing, but for the angels, whose door pays their run.
  const bool isLeft = end == End::ExitAtOnce || end == End::ExitInMidFight || end == End::ExitBeforeClear;
  if (const auto counter = CounterOf(dungeon.type)) {
    EXPECT_EQ(Record().baseData.*counter, isLeft && dungeon.type != STAGETYPE::ANGEL ? "0" : "1");
  }
  if (!dungeon.coolDownKey.empty()) {
    const double wait = (Record().dic_Time.at(dungeon.coolDownKey) - endedAt).TotalSeconds();
    // A time that already lies in the past counts as 0, so an end without a win may leave an old
    // entry but none that reaches more than 1.5 seconds ahead.
    EXPECT_NEAR(std::max(wait, 0.0), isWon ? dungeon.coolDown : 0, 1.5);
  }
  EXPECT_EQ(Record().stageData.hero_R_Count, IsHeroStage(dungeon.type) ? 2 : 3);
  EXPECT_EQ(Record().stageData.angel_R_Count, dungeon.type == STAGETYPE::ANGEL ? 1 : 2);
  EXPECT_EQ(Record().baseData.dragonClear, dragons + (isWon && dungeon.type == STAGETYPE::DRAGON));
  EXPECT_EQ(Record().baseData.bestMeterScore != "0", isWon && dungeon.type == STAGETYPE::METER);
}

// GoogleTest needs unique names of letters, digits and underscores, such as firstAmbushWin, which
// binds the dungeon names as well.
INSTANTIATE_TEST_SUITE_P(Every, DungeonEndsTest, testing::ValuesIn(Cases()), [](const auto& info) {
  return std::get<Dungeon>(info.param).name + kEndNames[static_cast<int>(std::get<End>(info.param))];
});

}  // namespace
}  // namespace ember
