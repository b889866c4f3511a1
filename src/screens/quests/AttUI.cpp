/*
 * Draws the attendance window from the player's record and pays out its claims. SetUp redraws
 * everything and ends in DisplayTime, which also runs on a timer, so that the countdown moves and
 * the button comes alive without a full redraw. A claim changes the record first and then calls
 * SetUp.
 */
#include "screens/quests/AttUI.h"

#include "core/Core.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

// ClickAtt reads the reward table at 0 to 14 before the count wraps, so the table needs at least
// this many entries.
constexpr int kCycleDays = 15;
constexpr int kHoursBetweenClaims = 12;
constexpr int kPercentPerCycle = 10;

Node Days() { return tables().json_Project["option"]["attendance"]; }
const std::string& Text(std::string_view key) { return lang()["attendance"][key].Text(); }
DateTime& NextClaim() { return player().dic_Time.at("attendance"); }

}  // namespace

void AttItem::SetUp(bool isGot, const std::string& dayLb, const std::string& num, const std::string& sprite) {
  checkObj->SetActive(isGot);
  lb_Day->SetText(dayLb);
  lb_Number->SetText(num);
  icon->SetSprite(sprite);
}

void AttUI::SetUp() {
  const BaseData& base = player().baseData;
  // The text must hold at least four pieces, or at() throws. At attLv 2 the first line is piece 0,
  // "2", piece 1, "20", piece 2; piece 3 is the second line.
  const std::vector<std::string> pieces = Lib::Split(Text("subtitle"), ',');
  lb_Title->SetText(Text("title"));
  lb_SubTitle->SetText(pieces.at(0) + std::to_string(base.attLv) + pieces.at(1) +
                       std::to_string(long{base.attLv} * kPercentPerCycle) + pieces.at(2));
  lb_SubTitle2->SetText(pieces.at(3));
  grid->Fill<AttItem>(Days()["rewardnum"].Count(), [&](AttItem& day, int i) {
    day.SetUp(i < base.curAttGot, "DAY " + std::to_string(i + 1), Days()["rewardnum"][i].Text(),
              Days()["spr"][i].Text());
    // With 3 days claimed, indexes 0 to 2 are ticked and "DAY 4" is marked as next.
    day.nextObj->SetActive(i == base.curAttGot);
  });
  DisplayTime();
}

void AttUI::DisplayTime() {
  const bool isWaiting = NextClaim() > now();
  lb_Btn->SetText(isWaiting ? Lib::TimeDiff(NextClaim(), now()) : Text("btn"));
  btn->SetState(isWaiting ? Button::State::Disabled : Button::State::Normal);
}

void AttUI::ClickAtt() {
  // The button's state is only as fresh as the last DisplayTime, so the time is checked again
  // here.
  if (NextClaim() > now()) return;
  audio().EffSound("item");
  BaseData& base = player().baseData;
  data().PlusReward("jem", Days()["rewardnum"][base.curAttGot++].Text());
  // The wait runs from this claim, not from when it fell due, so a late claim moves the later ones
  // back.
  NextClaim() = now().AddHours(kHoursBetweenClaims);
  // The claim at count 14 pays the last entry, makes the count 15, and so starts the next cycle at
  // 0 with attLv one higher.
  if (base.curAttGot >= kCycleDays) {
    base.curAttGot = 0;
    ++base.attLv;
  }
  SetUp();
  ReportMission(*this);
}

}  // namespace ember
