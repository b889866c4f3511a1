#include "menus/boards/BoardVer_03.h"

#include <algorithm>

#include "core/Core.h"
#include "core/lib/StringMoneyChanger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscene/InfoManger.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/UI_P_00.h"
#include "ui/Feedback.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

constexpr int kFirstGaugeSteps = 5;
constexpr int kMostGaugeSteps = 20;
constexpr const char* kPricePerLevel = "20";
constexpr int kLevelsPerSkillLevel = 5;
constexpr float kFillSeconds = 0.2f;
constexpr float kLevelUpJump = 1.2f;

int GaugeSteps() { return std::min(player().SpiritData.sp_Lv + kFirstGaugeSteps, kMostGaugeSteps); }

float GaugeShare() { return std::min(1.f, static_cast<float>(player().SpiritData.sp_Guage) / GaugeSteps()); }

std::string StepPrice() {
  const std::string& price = player().SpiritData.sp_Price;
  return Lib::MinusBiginteger(price, Lib::CalPercentageToValue_Rate(price, player().Dic_Zerak.at("DOWNCOSTSOUL").dv_Val));
}

Spirit NextLevelOf(const Spirit& spirit) {
  const Node gain = tables().json_Dark["spirit"]["spritcontents"]["valIncre"];
  return {.sp_Lv = spirit.sp_Lv + 1,
          .sp_Spower = Lib::PlusBiginteger(spirit.sp_Spower, gain[0].Text()),
          .sp_Power = Lib::PlusBiginteger(spirit.sp_Power, gain[1].Text()),
          .sp_Hp = Lib::PlusBiginteger(spirit.sp_Hp, gain[2].Text()),
          .sp_Price = Lib::PlusBiginteger(spirit.sp_Price, kPricePerLevel)};
}

std::string WholePercent(const std::string& rate) { return Lib::DevideBiginteger(rate, "100"); }

}  // namespace

void BoardVer_03::OnSwitchOn() { UI_P_00::Get().OpenSpirit(); }

void BoardVer_03::OnSwitchOff() {
  if (UI_P_00* layer = UI_P_00::Existing()) layer->CloseAll();
}

void BoardVer_03::DisplayUI() {
  const Spirit& spirit = player().SpiritData;
  const Spirit next = NextLevelOf(spirit);
  const Node words = lang()["darkworld"]["spirit"];
  const Node lines = words["content"];
  lb_Title->SetText("Lv." + std::to_string(spirit.sp_Lv) + " " + words["title"].Text());
  lb_Btn->SetText(words["btn"].Text());
  lb_Price->SetText(StringMoneyChanger::ToStringMoney(StepPrice()));
  lb_Content->SetText(lines[0].Text() + WholePercent(spirit.sp_Spower) + "(%)\n" +  //
                      lines[1].Text() + WholePercent(spirit.sp_Power) + " > " + WholePercent(next.sp_Power) + "(%)\n" +
                      lines[3].Text() + WholePercent(spirit.sp_Hp) + " > " + WholePercent(next.sp_Hp) + "(%)");
  lb_Info->SetText(lines[2].Text() + "\n" + lines[4].Text());
  ShowGauge();
}

void BoardVer_03::ShowGauge() {
  slide->SetValue(GaugeShare());
  lb_SliderVal->SetText(std::to_string(static_cast<int>(GaugeShare() * 100)) + "%");
}

void BoardVer_03::ClickUpgrade() {
  if (!data().PossibleToPay("soul", StepPrice())) return Refuse("lackofsoul");
  data().PayPrice("soul", StepPrice());
  UpgradeGauge();
  audio().EffSound("up");
  UI_P_00::Get().OpenSpirit();
}

void BoardVer_03::UpgradeGauge() {
  ++player().SpiritData.sp_Guage;
  TweenCon::ToSpriteSldierTween(*slide, GaugeShare(), kFillSeconds, [this] { EndFill(); });
}

void BoardVer_03::EndFill() {
  if (player().SpiritData.sp_Guage >= GaugeSteps()) LevelUp();
  DisplayUI();
}

void BoardVer_03::LevelUp() {
  player().SpiritData = NextLevelOf(player().SpiritData);
  RaiseDueSkills();
  Raise("ev_UIItem", "splvup");
  notices().CheckStore("growthpack");
  tutorial().Complete("levelup");
  Raise("ev_UIItem", "mission");
  if (!IsRunning()) return;
  UI_P_00::Get().OpenSpirit();
  TweenCon::TweenScaleUpToDown(lb_Title->object(), kLevelUpJump);
}

// Here and not in the skills' rows, which may have been hidden while the gauge filled.
void BoardVer_03::RaiseDueSkills() const {
  const int spiritLevel = player().SpiritData.sp_Lv;
  if (spiritLevel % kLevelsPerSkillLevel != 0) return;
  const Node table = tables().json_Dark["spirit"];
  for (const Node name : table["skilltype"]) {
    const Node entry = table[name.Text()];
    Skill& skill = player().Dic_skill.at(name.Text());
    if (spiritLevel < entry["leveloption"].Int() || skill.sk_Lv >= entry["maxlv"].Int()) continue;
    ++skill.sk_Lv;
    skill.sk_Val = Lib::PlusBiginteger(skill.sk_Val, entry["valIncre"].Text());
    Raise("ev_UIItem", name.Text());
  }
}

}  // namespace ember
