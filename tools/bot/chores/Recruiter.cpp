/*
 * Turns tickets into draws and spare copies into higher grades, for soldiers and runes alike.
 * Draws come first, so what they bring can be merged in the same round.
 */
#include "bot/chores/Recruiter.h"

#include "core/Core.h"

namespace ember {
namespace {

constexpr int kCopiesToMerge = 5;
constexpr int kTicketsOfABatch = 10;

}  // namespace

void Recruiter::Tend() {
  const Place army{"darkworld", "army"}, runes{"relic", "rune"};
  const Player& record = player();
  SpendTickets(army, record.baseData.freeChar, record.baseData.rulletCounter == "0");
  SpendTickets(runes, record.baseData.freeRune, record.baseData.runeCounter == "0");
  const Node grades = tables().json_Dark["army"]["Grade"];
  MergeCopies(army, grades.Count(), [&](int grade) { return record.Dic_SolMerge.at(grades[grade].Text()); });
  // A rune works while one copy of it is left.
  MergeCopies(runes, record.List_Rune.Count(), [&](int grade) {
    // `grade + 1` stays in range because the last grade is never asked for. Five copies make one
    // merge while the next grade is empty, but none once it is owned, as one copy is then held
    // back.
    return record.List_Rune[grade].number - (record.List_Rune[grade + 1].number > 0 ? 1 : 0);
  });
}

void Recruiter::SpendTickets(const Place& panel, int tickets, bool isEager) {
  // Unless the draw is eager, 9 tickets wait for a tenth; 25 pay for one batch in this round.
  if (tickets < (isEager ? 1 : kTicketsOfABatch)) return;
  way.Open(panel);
  way.Draw(tickets >= kTicketsOfABatch ? "batchByTicket" : "oneByTicket");
}

void Recruiter::MergeCopies(const Place& panel, int grades, const std::function<int(int grade)>& copies) {
  for (int grade = 0; grade + 1 < grades; ++grade) {
    for (int merges = copies(grade) / kCopiesToMerge; merges > 0; --merges) {
      way.Open(panel);
      way.Tap("menu/contents/" + panel.tab + "/" + std::to_string(grade) + "/buy");
    }
  }
}

}  // namespace ember
