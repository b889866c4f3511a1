/*
 * Runs one row of the options; its kind selects the icon, the caption and, through kActions, the
 * effect of a click. A cloud save or load passes two gates: a sign-in if there is none yet, then a
 * question that shows the last save time. The ranking row signs in, reports the scores and then
 * opens the leaderboards.
 */
#include "screens/options/OptionItem.h"

#include <limits>

#include "core/Core.h"
#include "core/Settings.h"
#include "core/cloud/CGameServiceManager.h"
#include "engine/Host.h"
#include "engine/services/Services.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

// The kinds of the rows come from the language table, so a kind added there needs an entry here.
// Without one, a click plays its sound and has no other effect.
constexpr std::pair<std::string_view, void (*)()> kActions[] = {
    {"bgm", OptionItem::BgmClick},
    {"effect", OptionItem::EffectClick},
    {"save", OptionItem::SaveClick},
    {"load", OptionItem::LoadClick},
    {"daily", OptionItem::DailyClick},
    {"ranking", OptionItem::rankingClick},
    {"storepage", OptionItem::StorePageClick},
    {"language", OptionItem::LanguageClick},
    {"stat", OptionItem::ClcikStat},
    {"cafe", OptionItem::ClickCafe},
};

void WhenSignedIn(const Action& action) {
  CGameServiceManager::isLoginSuc() ? action() : CGameServiceManager::SignIn(action);
}

/// Asks with the time of the last cloud save.
void AskAboutCloud(std::string_view textKey, Action onYes) {
  // Null when no save time is recorded; the question then shows dots instead.
  const DateTime* saved = player().dic_Time.Find("save");
  const std::string when = saved ? saved->ToString() : "....:..:..:..";
  UI_P_05::Get().OpenYes(Lib::Frame(CommonText(textKey), when + "\n"), std::move(onYes));
}

// The best score is a digit string that may outgrow 64 bits, so it is divided by ten to the tenth
// and capped at the largest 64-bit value: "30000000000" is reported as 3.
std::int64_t MeterScore() {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  const std::string score = Lib::DevideBiginteger(player().baseData.bestMeterScore, "10000000000");
  return Lib::CompareTwoFigures(score, std::to_string(kLargest)) ? kLargest : Lib::ToInt64(score);
}

}  // namespace

void OptionItem::OnFirstFrame() { services().account.Activate(); }

void OptionItem::SetUp(const std::string& nm) {
  myType = nm;
  object().name = nm;
  UpdateUI();
}

// Two kinds borrow an icon of another name. A switch that is off takes the suffix "off", so "bgm"
// becomes "bgmoff".
std::string OptionItem::IconName() const {
  if (myType == "load") return "save";
  if (myType == "cafe") return "social";
  const BaseData& base = player().baseData;
  const bool isOff = (myType == "bgm" && !base.isBgmOn) || (myType == "effect" && !base.isEffectOn);
  return isOff ? myType + "off" : myType;
}

void OptionItem::UpdateUI() {
  spr->SetSprite(IconName());
  lb_Title->SetText(lang()["option"][myType].Text());
}

void OptionItem::ClickActive() {
  // One tutorial name guards every row, so they are blocked or allowed together.
  if (!tutorial().Allows("absent")) return;
  audio().EffSound("btn");
  for (const auto& [kind, action] : kActions) {
    if (kind == myType) action();
  }
  // Needed for the two sound switches, whose icon depends on the flag that the action has just
  // flipped.
  UpdateUI();
}

void OptionItem::BgmClick() {
  bool& isOn = player().baseData.isBgmOn;
  isOn = !isOn;
  audio().BgmOnOff(isOn);
}

void OptionItem::EffectClick() { player().baseData.isEffectOn = !player().baseData.isEffectOn; }

void OptionItem::SaveClick() { WhenSignedIn(SaveRoutine); }

void OptionItem::LoadClick() { WhenSignedIn(LoadRoutine); }

void OptionItem::DailyClick() { UI_P_03_02::Get().OpenAtt(); }

void OptionItem::rankingClick() {
  // After a failed sign-in nothing is reported and the leaderboards stay closed.
  services().account.SignIn([](bool success) {
    if (success) ReportLeaderBoard([] { services().leaderboards.Show(); });
  });
}

void OptionItem::StorePageClick() { OpenStorePage(); }

void OptionItem::LanguageClick() { UI_P_03_02::Get().OpenLan(); }

void OptionItem::ClcikStat() { UI_P_03_02::Get().OpenStat(); }

void OptionItem::ClickCafe() { OpenSocialPage(); }

void OptionItem::SaveRoutine() {
  AskAboutCloud("lastsave", [] { data().SaveDataToServer(true); });
}

void OptionItem::LoadRoutine() {
  AskAboutCloud("load", [] { data().LoadDataToServer(); });
}

void OptionItem::ReportLeaderBoard(Action ac) {
  Leaderboards& boards = services().leaderboards;
  boards.ReportScore(Setting("leaderboard_meter"), MeterScore(), {});
  boards.ReportScore(Setting("leaderboard_dragon"), player().baseData.dragonClear + 1, {});
  // Only this last report carries `ac`; nothing here waits for the answers to the first two.
  boards.ReportScore(Setting("leaderboard_sword"), data().BestSwordNum(), [ac = std::move(ac)](bool) { RunIfSet(ac); });
}

}  // namespace ember
