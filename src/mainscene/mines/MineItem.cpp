/*
 * Draws one mine's row and turns a tap on it into either a countdown or an instant yield. SetUp
 * binds the row to a shaft, and ViewSlider then polls that shaft every frame while its countdown
 * runs. The shaft itself calls EndTime when the countdown is over, which makes the button usable
 * again.
 */
#include "mainscene/mines/MineItem.h"

#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "mainscene/mines/Mines.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

const std::string& MineText(std::string_view key) { return lang()["mine"][key].Text(); }

}  // namespace

void MineItem::SetUp(int index) {
  mine_ = game().mines->shafts.at(index);
  closedObj->SetActive(!mine_->IsOpen());
  closedIcon->SetSprite(mine_->Key());
  if (!mine_->IsOpen()) return lb_Close->SetText(MineText("close"));

  const std::string& key = mine_->Key();
  const auto [least, most] = data().GetMineralAmount(key);
  totalTime_ = mine_->Cool();
  icon->SetSprite(key);
  lb_Title->SetText("Lv." + std::to_string(mine_->Level()) + " " + Lib::Frame(MineText("title"), index + 1));
  lb_Content->SetText(MineText(key) + Lib::FloatToTime(totalTime_));
  lb_ContentSub->SetText(MineText("production") + least + "~" + most);
  ShowIdle();
  ViewSlider();
}

void MineItem::ShowIdle() {
  // -1 matches no whole second, so ViewSlider writes the time afresh when the next countdown
  // begins.
  shownSeconds_ = -1;
  lb_Btn->SetText(MineText("mining"));
  coll->SetState(Button::State::Normal);
  slider->SetValue(1);
}

void MineItem::ViewSlider() {
  if (!mine_ || mine_->CheckMine()) return;
  const float remaining = mine_->Remaining();
  // The bar fills as time runs out: 15 of 60 seconds left give 1 - 0.25 = 0.75.
  slider->SetValue(1 - remaining / totalTime_);
  // The text is rewritten only when the whole second changes, though the bar moves each frame.
  if (shownSeconds_ == static_cast<int>(remaining)) return;
  shownSeconds_ = static_cast<int>(remaining);
  lb_Btn->SetText(Lib::FloatToTime(remaining));
  coll->SetState(Button::State::Disabled);
}

void MineItem::EndTime() {
  audio().EffSound("up");
  ShowIdle();
  coll->SetEnabled(true);
}

void MineItem::ClickEtrance() {
  audio().EffSound("btn");
  // An instant yield returns before the button is disabled, as no countdown would call EndTime to
  // enable it again.
  if (stats().GetMineralRightNow()) return YieldAtOnce();
  coll->SetEnabled(false);  // until the countdown ends
  mine_->ClickMine();
  tutorial().Complete("mine_0");
  notices().CheckMine();
}

void MineItem::YieldAtOnce() {
  data().GetMinerals(mine_->Key());
  FloatText(object().Position(), CommonText("getrightnow"));
}

}  // namespace ember
