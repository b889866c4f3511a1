/*
 * Runs a draw from payment to the last card. StartDraw decides all results before the effect
 * begins, Play reveals them one after another, and CreditUpTo grants each as its card appears.
 * `credited_` counts how many of `results_` have been granted, so an interrupted draw can be
 * completed without granting anything twice. Switching the window off, losing the focus and
 * starting another draw all credit the remainder at once.
 */
#include "screens/draws/DrawWindow.h"

#include "core/Core.h"
#include "core/lib/SevenDigits.h"
#include "core/manager/Odds.h"
#include "engine/widgets/Label.h"
#include "mainscene/GManager.h"
#include "screens/draws/GachaItem.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"

namespace ember {

namespace {

constexpr float kEffectSeconds = 1.2f;
constexpr float kCardGapSeconds = 0.1f;
constexpr float kSettleSeconds = 1;

}  // namespace

std::string DrawWindow::DrawVerb() { return Lib::Split(CommonText("gacha"), ',').at(1); }

void DrawWindow::OnFirstFrame() {
  const std::string draws = Lib::Split(CommonText("gacha"), ',').at(0) + " " + DrawVerb();
  for (const Ref<Label>& label : {lb_OneSpin, lb_OneSpin_01}) label->SetText("1" + draws);
  for (const Ref<Label>& label : {lb_TenSpin, lb_TenSpin_02}) label->SetText(std::to_string(kBatchSize) + draws);
  lb_Title->SetText(CommonText(terms.title));
  lb_Ratio->SetText(CommonText("raiolb"));
}

void DrawWindow::OnSwitchOn() {
  CloseBlock();
  effObj->SetActive(false);
  mainObj->SetActive(true);
  HideCards();
}

// Crediting comes before the clearing, which would lose the ungranted results, and the event comes
// last, so that its listeners find the new state. With no GManager nothing is credited.
void DrawWindow::OnSwitchOff() {
  if (results_.empty() || !GManager::Existing()) return;
  CreditUpTo(std::ssize(results_));
  results_.clear();
  // The back key does not go through the close button, and the rows behind must still show what was drawn.
  Raise("UI_Menu_2", terms.resetWord);
}

// The focus goes before every pause and quit, and so before the save that they make.
void DrawWindow::OnFocus(bool hasFocus) {
  if (!hasFocus) CreditUpTo(std::ssize(results_));
}

void DrawWindow::CloseBlock() { blockSpr->SetActive(false); }

void DrawWindow::UpdateUI() { lb_Ticket->SetText(std::to_string(player().baseData.*terms.tickets)); }

void DrawWindow::BuyWithGems(const char* price, int count) {
  if (data().PossibleToPay("jem", price)) {
    data().PayPrice("jem", price);
    StartDraw(count);
  } else {
    Refuse("lackofjem", 1);
  }
  OnPressed();
}

// `tickets` refers to the player's own count, so the subtraction takes effect at once. A batch
// updates the label here, while a single draw leaves it to Play, after the reveal.
void DrawWindow::BuyWithTickets(int price, int count) {
  if (int& tickets = player().baseData.*terms.tickets; tickets >= price) {
    tickets -= price;
    StartDraw(count);
    if (count == kBatchSize) UpdateUI();
  } else {
    Refuse(terms.lackOfTickets, 1);
  }
  OnPressed();
}

void DrawWindow::StartDraw(int count) {
  // A second finger can release a button after the blocker has gone up.
  StopRoutines();
  // Grants what the stopped run still owed before its results are overwritten: after three of ten
  // cards, the other seven.
  CreditUpTo(std::ssize(results_));

  results_.resize(count);
  for (int& result : results_) result = ResultOfClass(DrawClass(Odds()["gacharatio"]));
  credited_ = 0;
  HideCards();
  audio().EffSound("btn");
  StartRoutine(Play());
}

// The blocker stays up from the start until the cards have settled: 1.2 + 1 = 2.2 seconds for one
// card, and 1.2 + 10 * 0.1 + 1 = 3.2 for a batch of ten. Any count other than 1 is taken as a full
// batch, so `results_` and `tenGacha` must both hold kBatchSize entries.
Routine DrawWindow::Play() {
  audio().EffSound("gacha_open");
  blockSpr->SetActive(true);
  effObj->SetActive(true);
  co_await Wait{kEffectSeconds};
  mainObj->SetActive(false);
  effObj->SetActive(false);

  if (results_.size() == 1) {
    Reveal(*oneGacha, 0);
    UpdateUI();
  } else {
    for (int i = 0; i < kBatchSize; ++i) {
      co_await Wait{kCardGapSeconds};
      Reveal(*tenGacha.at(i), i);
    }
  }
  co_await Wait{kSettleSeconds};
  CloseBlock();
}

void DrawWindow::Reveal(GachaItem& card, int index) {
  const int result = results_[index];
  card.SetActive(true);
  card.SetUp(PictureOf(result), GradeOf(result), data().GetMyMater(GradeOf(result)));
  CreditUpTo(index + 1);
}

// Does nothing when `count` has already been reached, so callers may repeat it freely. The index
// moves on before the grant is counted as a mission and an achievement; the notice check waits for
// the last result.
void DrawWindow::CreditUpTo(int count) {
  while (credited_ < count) {
    Grant(results_[credited_++]);
    data().BaseDataUpdate("rullet");
    game().AddAchivement(false, "rullet", "1");
    if (credited_ == std::ssize(results_)) CheckNotice();
  }
}

void DrawWindow::HideCards() {
  oneGacha->SetActive(false);
  for (const Ref<GachaItem>& card : tenGacha) card->SetActive(false);
}

// Entries alternate between the columns: 0, 2 and 4 go left, 1, 3 and 5 right. The ratios are
// fractions, so 0.25 reads 25%.
void DrawWindow::OpenRatio() {
  audio().EffSound("btn");
  const Node words = lang()["darkworld"][terms.oddsPage];
  const Node ratios = Odds()["gacharatio"];
  std::string columns[2];
  for (int i = 0; i < ratios.Count(); ++i) {
    // Multiplied as a float, 0.00001 would read 0.0009999999.
    const std::string percent = SevenDigits(static_cast<float>(ratios[i].Double() * 100));
    columns[i % 2] += Odds()["Grade"][i].Text() + words[1].Text() + "  " + percent + "%\n\n";
  }
  UI_P_05::Get().OpenInfo(words[0].Text(), columns[0], columns[1], [] {});
}

void DrawWindow::SaveDataToServer() {
  if (data().isAccountLogin) data().SaveDataToServer(false);
}

}  // namespace ember
