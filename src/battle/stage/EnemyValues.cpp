/*
 * Builds the UnitStruct of each sort of enemy. Those of the normal stage are computed: hit points
 * from the stage number, damage from the hit points, both then shifted by the rates of the kind.
 * Ambush machines, prisoners, angels, dragons and heroes take theirs from the dungeon table, by
 * floor or level. Hit points and damage are decimal strings, so that they can grow past the
 * built-in integers.
 */
#include "battle/stage/EnemyValues.h"

#include "core/Core.h"

namespace ember::EnemyValues {
namespace {

/// How a kind differs from the plain enemy. Rates are in 1/10,000, added or taken away.
struct Kind {
  std::string_view name;
  int hpRate, dmgRate;
  float slowestSwing, fastestSwing;
  float moveSpeed;
};

constexpr Kind kKinds[] = {
    {"NOR", 0, 0, 0.8f, 1, 0.3f},
    {"RAN", -3000, 20'000, 0.7f, 0.9f, 0.1f},
    {"ACC", 0, -1000, 1.5f, 1.8f, 0.6f},
    {"TANK", 15'000, -7000, 0.6f, 0.8f, 0.8f},
};
// Stands in for a name not in kKinds, so that a lookup always finds a kind; it changes neither hit
// points nor damage.
constexpr Kind kUnknownKind{"", 0, 0, 1, 1, 0.3f};

/// Hit points are this percentage of the stage number squared, and from kSteepStage on three times that.
constexpr int kHpPercent = 120;
constexpr int kSteepStage = 2000;
constexpr int kSteepFactor = 3;
constexpr std::string_view kDmgPercentOfHp = "5";

constexpr int kFloorsPerLookSet = 30;
constexpr int kLooksPerSet = 8;
constexpr int kMeterHpZeros = 87;

const Kind& KindNamed(std::string_view name) {
  for (const Kind& kind : kKinds) {
    if (kind.name == name) return kind;
  }
  return kUnknownKind;
}

// A rate of 15,000 turns 100 into 250, one of -3000 turns it into 70. The sign picks the
// operation, and the amount is passed on as a positive rate.
std::string ChangedBy(const std::string& amount, int rate) {
  if (rate == 0) return amount;
  return rate > 0 ? Lib::PlusBiginteger(amount, Lib::CalPercentOfValue(amount, rate))
                  : Lib::MinusBiginteger(amount, Lib::CalPercentOfValue(amount, -rate));
}

Node Dungeon(std::string_view name) { return tables().json_Dungeon[name]; }

}  // namespace

std::string GetHpOfEnemyNor(std::string_view kind, int stage) {
  // Widened before the multiplication, as the square of a stage above 46,340 no longer fits a
  // 32-bit int.
  const std::string squared = std::to_string(static_cast<long long>(stage) * stage);
  // The values jump at the border: stage 1999 has about 4.8 million hit points before the kind's
  // rate, stage 2000 has 14.4 million.
  const int percent = kHpPercent * (stage < kSteepStage ? 1 : kSteepFactor);
  return ChangedBy(Lib::CalPercentageToValue(squared, std::to_string(percent)), KindNamed(kind).hpRate);
}

std::string GetDmgOfEnemyNor(std::string_view kind, int stage) {
  // The hit points already carry the kind's hpRate, so both rates act on the damage. A TANK of
  // stage 100 has 30,000 hit points; 5 percent is 1500, and its dmgRate leaves 450.
  const std::string plain = Lib::CalPercentageToValue(GetHpOfEnemyNor(kind, stage), kDmgPercentOfHp);
  const std::string dmg = ChangedBy(plain, KindNamed(kind).dmgRate);
  // Where the percentages leave nothing, a hit still does 1.
  return dmg == "0" ? "1" : dmg;
}

float GetAtkOfEnemyNor(std::string_view kind) {
  return Lib::GetRanValue(KindNamed(kind).slowestSwing, KindNamed(kind).fastestSwing);
}

float GetMoveOfEnemyNor(std::string_view kind) { return KindNamed(kind).moveSpeed; }

UnitStruct GetEnemyNorUnitInfo(int aniNum, std::string_view kind, int stage) {
  return {.hp = GetHpOfEnemyNor(kind, stage),
          .type = kind == "RAN" ? ATKTYPE::RANGE : ATKTYPE::MELEE,
          .dmg = GetDmgOfEnemyNor(kind, stage),
          .animNumber = std::to_string(aniNum),
          .atkSpeed = GetAtkOfEnemyNor(kind),
          .moveSpeed = GetMoveOfEnemyNor(kind)};
}

// The table counts from 1: number 0 reads "am_1".
Node AmbushEntry(int number) { return Dungeon("ambush")["am_" + std::to_string(number + 1)]; }

UnitStruct Machine(Node ambush) {
  return {.hp = ambush["machinehp"].Text(),
          .dmg = ambush["machinepower"].Text(),
          .animNumber = ambush["machineprefab"].Text(),
          .atkSpeed = 1,
          .moveSpeed = 0.2f};
}

// The whole-number division must come first, so that the look moves in steps of a full set: floor
// 29 gives 0, floor 30 gives 8, floor 65 gives 16.
int FirstPrisonerLook(int floor) { return floor / kFloorsPerLookSet * kLooksPerSet; }

UnitStruct Prisoner(int floor) {
  const int firstLook = FirstPrisonerLook(floor);
  // Floors count from 1 and the table's lists from 0, so floor must be at least 1.
  return {.hp = Dungeon("prison")["hp"][floor - 1].Text(),
          .dmg = Dungeon("prison")["power"][floor - 1].Text(),
          .animNumber = std::to_string(Lib::GetRanIntValue(firstLook, firstLook + kLooksPerSet)),
          .atkSpeed = Lib::GetRanValue(1, 1.5f),
          .moveSpeed = Lib::GetRanValue(0.3f, 1)};
}

UnitStruct Angel(int angelLv) {
  // Sets no damage or attack speed; those members keep the defaults of UnitStruct.
  return {.hp = Dungeon("angel")["hp"][angelLv].Text(),
          .animNumber = std::to_string(angelLv),
          .moveSpeed = Lib::GetRanValue(3, 5)};
}

// A 1 with 87 zeros, which only a string can hold exactly here.
UnitStruct MeterStone() { return {.hp = "1" + std::string(kMeterHpZeros, '0'), .animNumber = "METER"}; }

UnitStruct Dragon(int dragonClear) {
  const Node dragon = Dungeon("dragon");
  return {.hp = dragon["hp"][dragonClear].Text(),
          .dmg = dragon["power"][dragonClear].Text(),
          .skinName = dragon["skin"][dragonClear].Text(),
          .animNumber = "DRAGON",
          .atkSpeed = 1};
}

const std::string& DragonSkin() { return Dungeon("dragon")["skin"][player().baseData.dragonClear].Text(); }

UnitStruct Hero(const std::string& myName, int angerLv) {
  return {.hp = GetHeroHp(myName, angerLv),
          .dmg = GetPower(myName, angerLv),
          .animNumber = myName,
          .atkSpeed = GetSpeed(myName),
          .moveSpeed = 0.001f};
}

// The table holds hundredths: 150 means a speed of 1.5.
float GetSpeed(std::string_view myName) { return Dungeon("hero")[myName]["atkspeed"].Float() / 100; }

const std::string& GetPower(std::string_view myName, int angerLv) {
  return Dungeon("hero")[myName]["power"][angerLv].Text();
}

const std::string& GetHeroHp(std::string_view myName, int angerLv) {
  // A hero's hit points stand under "anger", next to the damage under "power"; angerLv is the
  // index into both lists.
  return Dungeon("hero")[myName]["anger"][angerLv].Text();
}

const std::string& GetSkillVal(std::string_view myName, int angerLv) {
  return Dungeon("hero")[myName]["skill"][angerLv].Text();
}

float SkillSeconds(std::string_view myName, int angerLv) { return Lib::ToFloat(GetSkillVal(myName, angerLv)); }

}  // namespace ember::EnemyValues
