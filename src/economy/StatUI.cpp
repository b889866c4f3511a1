/*
 * Builds the text of a statistics page from the save record, the language table and StatManager.
 * SetUp asks each helper for one paragraph and joins them with kGap into two labels; nothing here
 * listens for changes, so a refresh needs another SetUp. A paragraph that is followed by another
 * must end in its own line break, and the two that close a label leave it out. Several helpers
 * pick their texts by position, so the order in the code must agree with that of the language
 * table.
 */
#include "economy/StatUI.h"

#include <algorithm>

#include "core/Core.h"
#include "core/lib/SevenDigits.h"
#include "economy/StatManager.h"
#include "economy/rows/Lab.h"
#include "economy/rows/ValueText.h"
#include "engine/widgets/Label.h"

namespace ember {
namespace {

constexpr const char* kSkills[] = {"powerup", "shield", "areaatk", "speedup"};
/// After a paragraph, whose last line has its own break.
constexpr const char* kGap = "\n\n";

const std::string& StatText(std::string_view key) { return lang()["stat"][key].Text(); }

// The remainder is dropped, so a rate of 1250 shows as 12%.
std::string WholePercent(std::string_view rate) { return Lib::DevideBiginteger(rate, "100") + "%"; }

// The amount is the enchantment's own, while `bonus` is the whole rate that StatManager sums from
// several sources.
std::string EnchantLine(int row, std::string_view stat, std::string_view bonus) {
  return Lib::Joined(lang()["growth"]["enchant"]["contents"][row].Text(), " :",
                     Lib::MakeCommaWithFigure(player().dic_Enchant.at(stat).e_Val)) +
         "(+" + WholePercent(bonus) + ")\n";
}

std::string CombatLines() {
  const Node titles = lang()["growth"]["enchant"]["title"];
  std::string text = EnchantLine(0, "POWER", stats().GetPowerPercent());
  text += EnchantLine(1, "HP", stats().GetHpPer());
  text += EnchantLine(2, "GOLD", stats().GetGoldPer());
  text += Lib::Joined(titles[3].Text(), " :", WholePercent(stats().GetCriPowerPer())) + "\n";
  // The critical ratio and both speeds come in wholes, so 0.125 becomes 12.5 and 0.3 becomes 30
  // here; the speeds go without a percent sign.
  text += Lib::Joined(titles[4].Text(), " :", Lib::TwoDecimals(stats().GetCriticalRatio() * 100)) + "%\n";
  text += StatText("atkspeed") + "+" + Lib::TwoDecimals(stats().GetSpeedPer() * 100) + "\n";
  text += StatText("movespeed") + "+" + Lib::TwoDecimals(stats().GetMoveSpeedPer() * 100) + "\n";
  return text;
}

std::string SpiritLines() {
  const Spirit& spirit = player().SpiritData;
  const std::string& name = lang()["darkworld"]["spirit"]["title"].Text();
  const std::string& attack = lang()["growth"]["enchant"]["contents"][0].Text();
  const float discount = Lib::ToFloat(player().Dic_Zerak.at("DOWNCOSTSOUL").dv_Val) / 100;
  std::string text = Lib::Joined(name, " Lv :", std::to_string(spirit.sp_Lv)) + "\n";
  text += Lib::Joined(Lib::Joined(name, " ", attack), " :", WholePercent(spirit.sp_Spower)) + "\n";
  text += Lib::Joined(lang()["darkworld"]["zerak"]["DOWNCOSTSOUL"][1].Text(), " :", spirit.sp_Price) + "(-" +
          Lib::TwoDecimals(discount) + "%)\n";
  return text;
}

std::string ProductionLines() {
  // The order is that of the `contents` texts, since `row` counts along with it; an entry put in
  // the middle shifts the labels of those after it. The flag marks times.
  constexpr std::pair<const char*, bool> kStats[] = {{"GETMAX", false},     {"MAKEMAX", false}, {"MAKETIME", true},
                                                     {"AUTOCOMPOSE", true}, {"AUTOMAKE", true}, {"SOLDIER", false}};
  std::string text;
  int row = 0;
  for (const auto& [stat, isTime] : kStats) {
    const std::string& value = player().dic_Production.at(stat).p_Val;
    text += Lib::Joined(lang()["growth"]["production"]["contents"][row++].Text(), " :",
                        isTime ? InHundredths(value) + "(sec)" : value) +
            "\n";
  }
  return text;
}

std::string ProgressLines() {
  std::string text = StatText("relic") + std::to_string(StatUI::GetRelicNumber()) + "\n";
  text += StatText("relicrare") + std::to_string(StatUI::GetRelicZerakNumber()) + "\n" + kGap;
  text +=
      Lib::Joined(lang()["attendance"]["title"].Text(), " LV :", std::to_string(player().baseData.attLv)) + "\n" + kGap;
  text += StatText("prolab") + StatUI::GetProLab() + "\n";
  return text + StatText("comlab") + StatUI::GetComLab();
}

std::string CounterLines() {
  // Pairs a text key with the save field to show, so a new counter needs one more entry here and a
  // text under `stat`.
  constexpr std::pair<const char*, SavedAmount BaseData::*> kCounters[] = {
      {"compose", &BaseData::composeCounter}, {"mining", &BaseData::miningCounter},
      {"newsw", &BaseData::newSwCounter},     {"rullet", &BaseData::rulletCounter},
      {"soldead", &BaseData::solDeadCounter}, {"ambush", &BaseData::ambushCounter},
      {"prison", &BaseData::prisoncounter},   {"newsol", &BaseData::newSolcounter},
      {"hero", &BaseData::heroCounter},       {"angel", &BaseData::angelCounter}};
  std::string text;
  for (const auto& [key, counter] : kCounters) text += StatText(key) + player().baseData.*counter + "\n";
  return text;
}

std::string SkillLines() {
  const Node texts = lang()["darkworld"]["spirit"];
  const auto line = [&](const char* skill, int what, const std::string& seconds) {
    return Lib::Joined(Lib::Joined(texts[skill][0].Text(), " ", texts["skillcontent"][what].Text()), " :", seconds);
  };
  std::string text;
  // Two functions share a name: StatUI::GetSkillTime gives how long a skill lasts,
  // stats().GetSkillTime how long it cools down.
  for (const char* skill : kSkills) text += line(skill, 0, StatUI::GetSkillTime(skill)) + "(sec)\n";
  for (const char* skill : kSkills) {
    // The break leads here, which leaves a blank line after the durations and none at the end.
    text += "\n" + line(skill, 1, SevenDigits(stats().GetSkillTime(skill))) + "(-" + stats().ReturnSkillCoolPer(skill) +
            "%)";
  }
  return text;
}

int SumOfLevels(const SavedMap<Relic>& relics) {
  int sum = 0;
  // A negative level counts as 0: levels 3, -1 and 2 add up to 5.
  for (const auto& [key, relic] : relics) sum += std::max(relic.rc_Lv, 0);
  return sum;
}

std::string LabProgress(Lab lab) {
  const std::optional<int> entry = CurrentEntry(lab);
  // Entries count from 0 and are shown from 1, so entry 2 at level 12 reads 3-12. Without a
  // current entry the text is empty.
  return entry ? std::to_string(*entry + 1) + "-" + std::to_string(LabEntries(lab)[*entry].l_Lv) : "";
}

}  // namespace

void StatUI::OnCreate() { lb_Title->SetText(lang()["option"]["stat"].Text()); }

void StatUI::SetUp() {
  lb_Meter->SetText(Lib::Joined(Lib::Split(CommonText("meterend"), ',').front(), " ",
                                Lib::MakeCommaWithFigure(player().baseData.bestMeterScore)));
  lb_01->SetText(CombatLines() + kGap + SpiritLines() + kGap + ProductionLines() + kGap + ProgressLines());
  lb_02->SetText(CounterLines() + kGap + SkillLines());
}

int StatUI::GetRelicNumber() { return SumOfLevels(player().Dic_NorRelic); }

int StatUI::GetRelicZerakNumber() { return SumOfLevels(player().Dic_RareRelic); }

std::string StatUI::GetProLab() { return LabProgress(Lab::Production); }

std::string StatUI::GetComLab() { return LabProgress(Lab::Compose); }

std::string StatUI::GetSkillTime(std::string_view mySkill) {
  const Node skill = tables().json_Dark["spirit"][mySkill];
  // Level 1 gives the base time, and level 0 gives no less: with a base of 10 and 0.5 per step,
  // level 5 gives 12.
  const int steps = std::max(player().Dic_skill.at(mySkill).sk_Lv - 1, 0);
  return Lib::TwoDecimals(skill["time"][0].Float() + steps * skill["timeIncre"][0].Float());
}

}  // namespace ember
