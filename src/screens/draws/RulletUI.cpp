/*
 * Gives the shared draw window its soldier side: which odds to draw from, how a drawn class
 * becomes a soldier's number, and how that number is graded, pictured and credited. Soul prizes
 * take a separate path: GetSoul credits one and keeps its formatted amount in a slot, and
 * DisplaySoul shows that slot, so it has to follow GetSoul with the same index.
 */
#include "screens/draws/RulletUI.h"

#include "core/Core.h"
#include "core/manager/Odds.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_04.h"

namespace ember {

namespace {

// The base class keeps a reference to these terms, not a copy, so they need static storage. The
// "tenPrice" buys a batch of twelve: 250 gems, where twelve single draws cost 300.
constexpr DrawWindow::Terms kTerms{.title = "charstone",
                                   .onePrice = "25",
                                   .tenPrice = "250",
                                   .tickets = &BaseData::freeChar,
                                   .lackOfTickets = "lackoffreechar",
                                   .oddsPage = "ratiocon",
                                   .resetWord = "ReSetArmy"};

constexpr std::pair<std::string_view, std::string_view> kSoulPrizes[] = {
    {"normal", "100"}, {"rare", "200"}, {"special", "1000"}, {"legend", "3000"}};

}  // namespace

RulletUI::RulletUI() : DrawWindow(kTerms) {}

Node RulletUI::Odds() const { return tables().json_Project["rullet"]; }

int RulletUI::ResultOfClass(int drawnClass) const { return DrawSoldierOfClass(drawnClass); }

const std::string& RulletUI::GradeOf(int result) const {
  return tables().json_Dark["army"]["gradebynum"][result].Text();
}

const Picture* RulletUI::PictureOf(int result) const { return data().GetSolSprite(result); }

void RulletUI::Grant(int result) { data().AddSoldier(result); }

void RulletUI::CheckNotice() { notices().CheckDarkWorld("army"); }

void RulletUI::OnPressed() { ReportMission(*this); }

void RulletUI::CloseRullet() {
  if (!tutorial().Allows("rulletx")) return;
  Raise("UI_Menu_2", terms.resetWord);
  UI_P_03::Get().CloseAll();
}

// An unknown class credits nothing and leaves the slot alone. The slot is written first, so an
// index outside 0 to 9 throws before any soul is added.
void RulletUI::GetSoul(std::string_view classLv, int soulNum) {
  for (const auto& [prizeClass, amount] : kSoulPrizes) {
    if (prizeClass != classLv) continue;
    soulnumber.at(soulNum) = Lib::MakeCommaWithFigure(amount);
    data().PlusReward("soul", amount);
    game().AddAchivement(false, "soul", amount);
  }
}

void RulletUI::DisplaySoul(int num) {
  UI_P_04::Get().OpenReward({"soul"}, {soulnumber.at(num)}, /*isShow=*/false, /*isNeed=*/false);
}

}  // namespace ember
