/*
 * Adds up the player's bonuses from enchantments, relics, runes and lifetime counters and turns
 * them into power, hit points, speed, gold and times. Amounts that can outgrow a number type stay
 * decimal strings and go through Lib's big-integer functions. Power, hit points and gold take the
 * same path: sum the flat amounts, sum the rates, raise the first by the second once, then double
 * the result if a boost runs. Rates within one sum therefore add up and do not compound. The relic
 * bonuses in dic_Stat are the only state held here.
 */
#include "economy/StatManager.h"

#include "core/Core.h"
#include "mainscene/GManager.h"

namespace ember {
namespace {

constexpr float kHundredths = 100;
constexpr int kStagesPerPowerPoint = 100;
constexpr const char* kGoldHeadStart = "10";
constexpr const char* kGoldPerStage = "24";
constexpr float kFreeGiftSeconds = 900;
constexpr float kGoblinChance = 0.04f;

std::string Sum(std::initializer_list<std::string_view> terms) {
  std::string sum = "0";
  for (const std::string_view term : terms) {
    if (term != "0") sum = Lib::PlusBiginteger(sum, term);
  }
  return sum;
}

// A rate of 2500 turns 400 into 500.
std::string Raised(std::string_view value, std::string_view rate) {
  return Lib::PlusBiginteger(value, Lib::CalPercentageToValue_Rate(value, rate));
}

std::string Boosted(std::string value, bool isDoubled) { return isDoubled ? Lib::TimesBiginteger(value, "2") : value; }

/// A track holds a start value at level 0, which does not count yet.
std::string_view Earned(int level, std::string_view value) { return level > 0 ? value : "0"; }

std::string_view Enchanted(std::string_view stat) {
  const Enchant& track = player().dic_Enchant.at(stat);
  return Earned(track.e_Lv, track.e_Val);
}

std::string_view FromZerak(std::string_view stat) {
  const Zerak& track = player().Dic_Zerak.at(stat);
  return Earned(track.dv_Lv, track.dv_Val);
}

float AsFraction(std::string_view rate) { return Lib::ToFloat(rate) / Lib::kFullRate; }

std::string_view CoolDownKey(std::string_view skill) {
  constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"powerup", "1SKILLTIME"}, {"shield", "2SKILLTIME"}, {"areaatk", "3SKILLTIME"}, {"speedup", "4SKILLTIME"}};
  for (const auto& [name, key] : kKeys) {
    if (name == skill) return key;
  }
  return {};
}

}  // namespace

void StatManager::UpdateStat(const std::string& stat, const std::string& val) {
  const auto [entry, isNew] = dic_Stat.try_emplace(stat, val);
  if (!isNew) entry->second = Lib::PlusBiginteger(entry->second, val);
}

void StatManager::UpdateStat(std::span<const std::string> stat, std::span<const std::string> val) {
  // Checked before anything is added, so a short list of values leaves the bonuses as they were.
  // Surplus values are ignored.
  if (val.size() < stat.size()) throw Error("the relic bonus " + stat[val.size()] + " has no value");
  for (std::size_t i = 0; i < stat.size(); ++i) UpdateStat(stat[i], val[i]);
}

// The view points into the stored entry, so it must not be kept across an UpdateStat of that key.
std::string_view StatManager::Bonus(std::string_view key) const {
  const auto found = dic_Stat.find(key);
  return found == dic_Stat.end() ? std::string_view("0") : found->second;
}

float StatManager::Fraction(std::string_view key) const { return AsFraction(Bonus(key)); }

bool StatManager::Roll(std::string_view key) const { return IsSet(key) && Lib::RandomTrueFalse(Fraction(key)); }

std::string StatManager::PerStep(std::string_view key, std::string_view counter, std::string_view step) const {
  // The division drops the remainder: a counter of 1249 in steps of 500 counts twice, and a bonus
  // of 100 then yields 200.
  return IsSet(key) ? Lib::TimesBiginteger(Lib::DevideBiginteger(counter, step), Bonus(key)) : "0";
}

std::string StatManager::GetPowerPercent() const {
  const Player& save = player();
  const BaseData& base = save.baseData;
  // This relic is a switch: its amount is no factor.
  const int fromStages = IsSet("STAGEPOWER") ? save.stageData.bestStage / kStagesPerPowerPoint : 0;
  return Sum({Enchanted("POWER_PER"), save.SpiritData.sp_Power, FromZerak("POWER"), Bonus("POWER"),
              std::to_string(fromStages), PerStep("COMPOSEPOWER", base.composeCounter, "500"),
              PerStep("ARMYPOWER", base.solDeadCounter, "100"), PerStep("HEROPOWER", base.heroCounter, "30"),
              PerStep("ATKPOWER", base.ambushCounter, "30"), PerStep("ROULETTEPOWER", base.rulletCounter, "50"),
              PerStep("BOOKPOWER", base.newSwCounter, "50"), data().runePower});
}

std::string StatManager::GetPower(int swordNum, std::string_view percent) const {
  const Sword& sword = player().dic_Sword.at(swordNum);
  // A base of 1000 with 5000 from GetPowerPercent and 2500 from the wielder becomes 1750, or 3500
  // under the boost.
  const std::string base = Sum({player().baseData.power, Enchanted("POWER"), Earned(sword.lv, sword.power)});
  return Boosted(Raised(base, Sum({GetPowerPercent(), percent})), game().isPower2x);
}

std::string StatManager::GetCriPowerPer() const {
  return Sum(
      {Enchanted("CRITICALPOWER"), Enchanted("CRITICALPOWER_PER"), FromZerak("CRITICALPOWER"), Bonus("CRITICALPOWER")});
}

std::string StatManager::GetCriticalPower(int swordNum, std::string_view percent) const {
  // Critical rates work on the finished power, boost included, so they multiply with the power
  // rates instead of joining their sum.
  return Raised(GetPower(swordNum, percent), GetCriPowerPer());
}

float StatManager::GetCriticalRatio() const {
  // criRatio is a fraction already, while the other terms are rates and need converting: 0.05 and
  // a rate of 500 make 0.1.
  return player().baseData.criRatio + AsFraction(Enchanted("CRIPROBABILITY")) +
         AsFraction(Enchanted("CRIPROBABILITY_PER")) + Fraction("CRIPROBABILITY");
}

std::string StatManager::GetSpiritPower() const {
  // The share is taken from the power with sword 0 and no wielder's bonus. A share of 0 becomes 1
  // and gets no relic bonus.
  const std::string share = Lib::CalPercentageToValue_Rate(GetPower(0, "0"), player().SpiritData.sp_Spower);
  return share == "0" ? "1" : Raised(share, Bonus("DARKSPIRITPOWER"));
}

std::string StatManager::GetHpPer() const {
  const BaseData& base = player().baseData;
  return Sum({Enchanted("HP_PER"), FromZerak("HP"), Bonus("HP"), player().SpiritData.sp_Hp,
              PerStep("PRISONHP", base.prisoncounter, "30"), PerStep("ANGELHP", base.angelCounter, "30"),
              PerStep("MINEHP", base.miningCounter, "20"), PerStep("ARMYHP", base.newSolcounter, "1"), data().runeHp});
}

std::string StatManager::GetHp(int monNum) const {
  const Solider& soldier = *player().list_Sol[monNum];
  const std::string base = Sum({player().baseData.hp, Enchanted("HP")});
  // The soldier's own share joins the common rates, and only once he has a level.
  return Boosted(Raised(base, Sum({GetHpPer(), Earned(soldier.sol_Lv, soldier.sol_HpPer)})), game().isHP2x);
}

float StatManager::GetSpeed(std::string_view curSpeed) const {
  // With 100 passed in, 25 from relics and 5 from runes the result is 1.3; GetSpeedPer passes 0
  // and gets the bonus alone, 0.3.
  return (Lib::ToFloat(curSpeed) + Lib::ToFloat(Bonus("ATKSPEED")) + Lib::ToFloat(data().runeAtkSpeed)) / kHundredths;
}

float StatManager::GetMoveSpeed(std::string_view curSpeed) const {
  return (Lib::ToFloat(curSpeed) + Lib::ToFloat(Bonus("MOVESPEED")) + Lib::ToFloat(data().runeMoveSpeed)) / kHundredths;
}

float StatManager::GetSpeedPer() const { return GetSpeed("0"); }

float StatManager::GetMoveSpeedPer() const { return GetMoveSpeed("0"); }

std::string StatManager::GetGoldPer() const { return Sum({Bonus("GOLD"), FromZerak("GOLD"), Enchanted("GOLD_PER")}); }

std::string StatManager::GoldAt(int stage) const {
  // Unlike the other enchantments, this one counts at level 0 too.
  const std::string steps = Sum({std::to_string(stage), player().dic_Enchant.at("GOLD").e_Val, kGoldHeadStart});
  // At stage 50 with 5 from the enchantment there are 65 steps, or 1560 gold; a rate of 5000 makes
  // it 2340.
  return Raised(Lib::TimesBiginteger(steps, kGoldPerStage), GetGoldPer());
}

std::string StatManager::GetGold() const { return Boosted(GoldAt(player().stageData.curStage), game().isGold2X); }

std::string StatManager::GetGold_Reward() const { return GoldAt(player().stageData.bestStage); }

float StatManager::GetSkillTime(std::string_view nm) const {
  // The second entry of `time` is the cool-down; StatUI reads the first as the duration. 60
  // seconds at a rate of 2500 become 45.
  return tables().json_Dark["spirit"][nm]["time"][1].Float() * (1 - Fraction(CoolDownKey(nm)));
}

std::string StatManager::ReturnSkillCoolPer(std::string_view nm) const {
  const std::string_view key = CoolDownKey(nm);
  return IsSet(key) ? Lib::TwoDecimals(Lib::ToFloat(Bonus(key)) / kHundredths) : "0";
}

int StatManager::GetFreeTime() const { return static_cast<int>(kFreeGiftSeconds * (1 - Fraction("FREEGIFTTIME"))); }

// Unlike Roll, this has a chance without a relic: a bonus of 100 lifts it from 0.04 to 0.05.
bool StatManager::GoldGoblinActive() const { return Lib::RandomTrueFalse(kGoblinChance + Fraction("GOLDGOBLIN")); }

bool StatManager::Get2StepUp(std::string_view nm) const {
  return (nm == "POWER" || nm == "HP" || nm == "CRITICALPOWER") && Roll("2UP" + std::string(nm));
}

}  // namespace ember
