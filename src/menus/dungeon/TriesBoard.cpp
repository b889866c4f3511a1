/*
 * Runs a board whose entries are limited by a stock of tries that refills after a wait. The rules
 * given by each subclass choose the texts, the deadline and the saved counter, so one base serves
 * both the hero and the angel board. Challenge asks, takes a try, then enters; the last try sets
 * the deadline, and DisplayCool ticks until that has passed and fills the stock.
 */
#include "menus/dungeon/TriesBoard.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "engine/widgets/Label.h"
#include "mainscene/InfoManger.h"
#include "menus/dungeon/Deadline.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

constexpr int kHeroCount = 5;

}  // namespace

Node TriesBoard::Texts() const { return lang()["dungeon"][rules_.dicKey]; }

int& TriesBoard::TriesLeft() const { return player().stageData.*rules_.triesLeft; }

void TriesBoard::SetUp() {
  std::string content = Texts()["content"].Text();
  std::ranges::replace(content, ',', '\n');
  lb_Title->SetText(Texts()["name"].Text());
  lb_Content->SetText(content);
  CancelCalls();
  // A board that waits changes its button at the first tick, which also makes a refill that fell due meanwhile.
  if (Deadline{rules_.dicKey}.IsReady() && TriesLeft() >= 1) return ShowButton();
  CallEvery(&TriesBoard::DisplayCool, 1, 1);
}

void TriesBoard::ShowButton() {
  const std::string tries = std::to_string(TriesLeft()) + "/" + std::to_string(rules_.tries);
  lb_Btn->SetText(Deadline{rules_.dicKey}.CaptionOrWait(Texts()["boardbtn"].Text() + "\n" + tries));
}

void TriesBoard::DisplayCool() {
  if (Deadline{rules_.dicKey}.IsReady()) {
    CancelCalls();
    // Set rather than added to, so a refill gives exactly the full number.
    TriesLeft() = rules_.tries;
    notices().CheckDun(rules_.dicKey);
  }
  ShowButton();
}

// Only a lack of tries brings a toast; outside the normal stage the answer is a silent no.
bool TriesBoard::MayChallenge(int triesLeft) {
  if (level().stageType != STAGETYPE::NOR) return false;
  if (triesLeft < 1) Toast("herocool");
  return triesLeft >= 1;
}

void TriesBoard::Challenge(const char* question, Action enter) {
  audio().EffSound("btn");
  if (!MayChallenge(TriesLeft())) return;
  UI_P_05::Get().OpenYes(Texts()[question].Text(), [this, enter] {
    TakeTry();
    enter();
  });
}

void TriesBoard::TakeTry() {
  // Only the try that empties the stock starts the wait: the hero board's three go to 2, 1, 0, and
  // its four hours begin at 0. SetUp then starts the tick.
  if (--TriesLeft() == 0) Deadline{rules_.dicKey}.Time() = now().AddHours(rules_.refillHours);
  SetUp();
}

BoardVer_05::BoardVer_05()
    : TriesBoard({.dicKey = "hero", .triesLeft = &StageData::hero_R_Count, .tries = 3, .refillHours = 4}) {}

void BoardVer_05::ClickBtn() {
  Challenge("chllengerandom", [] { GoToHero(Lib::GetRanIntValue(0, kHeroCount)); });
}

void BoardVer_05::GoToHero(int num) {
  // Relies on the hero stages standing in a row in STAGETYPE: 2 gives the value two after hero_0.
  // A number that leads outside them enters nothing.
  const auto type = static_cast<STAGETYPE>(static_cast<int>(STAGETYPE::hero_0) + num);
  if (IsHeroStage(type)) level().SetStage(type);
}

void BoardVer_05::Listner(Object* /*sender*/, const std::string& word) {
  if (word == "hero") ResetHero();
}

BoardVer_06::BoardVer_06()
    : TriesBoard({.dicKey = "angel", .triesLeft = &StageData::angel_R_Count, .tries = 2, .refillHours = 6}) {}

void BoardVer_06::ClickChallenge() {
  Challenge("chllenge", [] {
    level().SetStage(STAGETYPE::ANGEL);
    notices().CheckDun("angel");
  });
}

}  // namespace ember
