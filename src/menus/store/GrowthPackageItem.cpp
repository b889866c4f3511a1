/*
 * Shows a reward track and pays out its steps. The state is a GrowthStore in the player's data:
 * whether the track is taken, and lv, the number of steps claimed, which is also the index of the
 * next one in the table. ClickTake sets the first, ClickGetReward advances the second, and both
 * redraw the row from it.
 */
#include "menus/store/GrowthPackageItem.h"

#include "core/Core.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "mainscene/InfoManger.h"
#include "menus/store/StoreGoods.h"
#include "ui/layers/UI_P_04.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

Node Track(std::string_view name) { return StoreTable("growthpack")[name]; }

// The sword counter is one behind the target's scale: a counter of 9 reaches target 10. An unknown
// track name reaches nothing.
bool HasReached(std::string_view track, int target) {
  const Player& record = player();
  if (track == "sword") return Lib::ToInt(record.baseData.newSwCounter) + 1 >= target;
  if (track == "spirit") return record.SpiritData.sp_Lv >= target;
  return track == "stage" && record.stageData.bestStage >= target;
}

}  // namespace

void GrowthPackageItem::SetUp(const std::string& nm) {
  myName = nm;
  titleIcon->SetSprite(nm);
  UpdateUI();
}

GrowthStore& GrowthPackageItem::Progress() const { return player().baseData.dicGrowthPack.at(myName); }

// With a max of 10, the steps are lv 0 to 9; at lv 10 none are left and the track is complete.
int GrowthPackageItem::ClaimsLeft() const { return Track(myName)["max"].Int() - Progress().lv; }

void GrowthPackageItem::UpdateUI() {
  const Node track = Track(myName);
  const Node texts = StoreTexts("growthpack");
  const int lv = Progress().lv;
  const bool isComplete = IsComplete();
  for (int i = 0; const RewardView& view : rewards) {
    view.payIcon->SetSprite(track["reward"][i].Text());
    view.main_payIcon->SetSprite(track["reward"][i].Text());
    // A complete track has lv at max, one past its last step, so neither rewardval nor targetval
    // is read for it.
    view.lb_pay->SetText(isComplete ? "max" : Lib::MakeCommaWithFigure(track["rewardval"][lv][i].Text()));
    view.lb_totalpay->SetText(isComplete ? "max" : Lib::MakeCommaWithFigure(track["totalreward"][i].Text()));
    ++i;
  }
  lb_Title->SetText(texts[myName]["title"].Text() + std::to_string(isComplete ? 0 : ClaimsLeft()));
  lb_TitleCon->SetText(texts["common"].Text());
  lb_TargetCon->SetText(
      Lib::Frame(texts[myName]["content"].Text(), isComplete ? "MAX" : track["targetval"][lv].Text()));
  SetBtn();
}

void GrowthPackageItem::SetBtn() {
  const bool isTaken = Progress().isPurchased;
  btn_1->SetUsable(!isTaken);
  lb_Titlebtn->SetText(isTaken ? CommonText("purchased") : StoreTexts("btn").Text());
  SetContentBtn();
}

void GrowthPackageItem::SetContentBtn() {
  const bool isDone = Progress().isPurchased && IsComplete();
  btn_2->SetUsable(CanClaim(myName));
  lb_ContentBtn->SetText((isDone ? lang()["present"]["compl"] : StoreTexts("btn2")).Text());
}

// The test of lv against max comes before targetval is read, so a finished track does not look up
// a step past its end. The binding follows the order of GrowthStore's fields.
bool GrowthPackageItem::CanClaim(std::string_view name) {
  const auto& [lv, isTaken] = player().baseData.dicGrowthPack.at(name);
  return isTaken && lv < Track(name)["max"].Int() && HasReached(name, Track(name)["targetval"][lv].Int());
}

void GrowthPackageItem::ClickTake() {
  audio().EffSound("btn");
  Progress().isPurchased = true;
  UI_P_05::Get().OpenCon(StoreTexts("growthpack")["purchase"].Text(), [] { UI_P_05::Get().CloseCon(); });
  UpdateUI();
}

void GrowthPackageItem::ClickGetReward() {
  const Node types = Track(myName)["reward"];
  // Picked before lv goes up, so the payment is that of the step being claimed; the redraw below
  // then shows the next one.
  const Node amounts = Track(myName)["rewardval"][Progress().lv];
  audio().EffSound("up");
  UI_P_04::Get().OpenReward({types[0].Text(), types[1].Text()}, {amounts[0].Text(), amounts[1].Text()});
  ++Progress().lv;
  UpdateUI();
  notices().CheckStore("growthpack");
}

}  // namespace ember
