/*
 * Sells steps of the spirit's gauge and turns a full gauge into a level. ClickUpgrade pays,
 * UpgradeGauge counts the step and moves the bar, and EndFill, run when the bar arrives, calls
 * LevelUp if the gauge is full and then rewrites the texts. SetUp enters at EndFill too, so a
 * level still owed is given on opening.
 */
#include "menus/boards/BoardVer_03.h"

#include <algorithm>

#include "core/Core.h"
#include "core/lib/StringMoneyChanger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscene/InfoManger.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/UI_P_00.h"
#include "menus/darkworld/Sp_SkillItem.h"
#include "menus/darkworld/SpiritRules.h"
#include "ui/Feedback.h"
#include "ui/TweenCon.h"

namespace ember {
namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kLevelUpJump = 1.2f;

// The cast keeps the fraction: 3 of 12 steps give 0.25. A count past the last step stays at 1.
float GaugeShare() {
  const Spirit& spirit = player().SpiritData;
  return std::min(1.f, static_cast<float>(spirit.sp_Guage) / GaugeSteps(spirit));
}

std::string WholePercent(const std::string& rate) { return Lib::DevideBiginteger(rate, "100"); }

}  // namespace

// The base's listening is not taken up; this class overrides no Listner that would need it.
void BoardVer_03::OnSwitchOn() { UI_P_00::Get().OpenSpirit(); }

void BoardVer_03::OnSwitchOff() {
  // Existing() may answer null, so the board can also be switched off when the layer is gone.
  if (UI_P_00* layer = UI_P_00::Existing()) layer->CloseAll();
}

void BoardVer_03::DisplayUI() {
  const Spirit& spirit = player().SpiritData;
  // Only a preview for the "now > next" lines; LevelUp is what stores such a result.
  const Spirit next = NextLevelOf(spirit);
  const Node words = lang()["darkworld"]["spirit"];
  const Node lines = words["content"];
  lb_Title->SetText("Lv." + std::to_string(spirit.sp_Lv) + " " + words["title"].Text());
  lb_Btn->SetText(words["btn"].Text());
  lb_Price->SetText(StringMoneyChanger::ToStringMoney(SpiritStepPrice()));
  lb_Content->SetText(lines[0].Text() + WholePercent(spirit.sp_Spower) + "(%)\n" +  //
                      lines[1].Text() + WholePercent(spirit.sp_Power) + " > " + WholePercent(next.sp_Power) + "(%)\n" +
                      lines[3].Text() + WholePercent(spirit.sp_Hp) + " > " + WholePercent(next.sp_Hp) + "(%)");
  lb_Info->SetText(lines[2].Text() + "\n" + lines[4].Text());
  ShowGauge();
}

void BoardVer_03::ShowGauge() {
  slide->SetValue(GaugeShare());
  // The cast cuts rather than rounds: 2 of 3 steps show 66%.
  lb_SliderVal->SetText(std::to_string(static_cast<int>(GaugeShare() * 100)) + "%");
}

void BoardVer_03::ClickUpgrade() {
  if (!data().PossibleToPay("soul", SpiritStepPrice())) return Refuse("lackofsoul");
  data().PayPrice("soul", SpiritStepPrice());
  UpgradeGauge();
  audio().EffSound("up");
  UI_P_00::Get().OpenSpirit();
}

void BoardVer_03::UpgradeGauge() {
  // Counted before the bar moves, so the record already holds the paid step while the tween runs.
  ++player().SpiritData.sp_Guage;
  TweenCon::ToSpriteSldierTween(*slide, GaugeShare(), kFillSeconds, [this] { EndFill(); });
}

void BoardVer_03::EndFill() {
  if (player().SpiritData.sp_Guage >= GaugeSteps(player().SpiritData)) LevelUp();
  DisplayUI();
}

void BoardVer_03::LevelUp() {
  // Stored before any word is raised, so listeners that read the record find the new level.
  player().SpiritData = NextLevelOf(player().SpiritData);
  for (const Node name : tables().json_Dark["spirit"]["skilltype"]) {
    // A skill is announced only if UpgradeData answers true for it.
    if (Sp_SkillItem::UpgradeData(name.Text())) Raise("ev_UIItem", name.Text());
  }
  Raise("ev_UIItem", "splvup");
  notices().CheckStore("growthpack");
  tutorial().Complete("levelup");
  Raise("ev_UIItem", "mission");
  // The spirit takes its new look at the next paid step.
  if (IsRunning()) TweenCon::TweenScaleUpToDown(lb_Title->object(), kLevelUpJump);
}

}  // namespace ember
