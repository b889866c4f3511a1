/*
 * Shows one ambush either as a lock or with its monster, its reward ranges and a button that
 * counts down. SetUp decides between the two and starts a repeating call; DisplayTime ends it once
 * the deadline has passed, and ClickUpgrade checks the deadline again before it asks to enter.
 */
#include "menus/dungeon/AmbushItem.h"

#include "battle/LevelManager.h"
#include "battle/stage/EnemyValues.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Label.h"
#include "mainscene/InfoManger.h"
#include "menus/dungeon/Deadline.h"
#include "ui/Feedback.h"
#include "ui/layers/UI_P_05.h"

namespace ember {
namespace {

std::string RangeText(Node range) { return range[0].Text() + "~" + range[1].Text(); }

}  // namespace

// An ambush may have been won while the menu was closed.
void AmbushItem::OnSwitchOn() {
  Item::OnSwitchOn();
  SetUp(myNum);
}

void AmbushItem::SetUp(int index) {
  myNum = index;
  const Node texts = lang()["dungeon"]["ambush"];
  // Rows count from 0, so an ambushStage of 2 opens rows 0 and 1.
  const bool isLocked = index >= player().stageData.ambushStage;
  lockObj->SetActive(isLocked);
  for (const Ref<Object>& detail : details) detail->SetActive(!isLocked);
  // Stands ahead of the locked return, so that a row set up again neither keeps an old tick nor
  // runs two.
  CancelCalls();
  if (isLocked) return lb_lock->SetText(texts["locktext"].Text());

  const Node ranges = EnemyValues::AmbushEntry(index)["rewardnum"];
  lb_Title->SetText(Lib::Frame(texts["itemtitle"].Text(), index + 1));
  machine->Play(EnemyValues::AmbushEntry(index)["machineprefab"].Text() + "_mon_idle", true);
  lb_Pstone->SetText(RangeText(ranges[0]));
  lb_Soul->SetText(RangeText(ranges[1]));
  // Scheduled before the first display, which cancels the calls if the ambush is ready; the other
  // way round, a ready row would be left with a needless tick.
  CallEvery(&AmbushItem::DisplayTime, 1, 1);
  DisplayTime();
}

// A row that waits keeps its button's look: a press then does nothing, and the time on it says why.
void AmbushItem::DisplayTime() {
  const Deadline deadline = Deadline::OfAmbush(myNum);
  lb_Btn->SetText(deadline.CaptionOrWait(CommonText("entrance")));
  if (!deadline.IsReady()) return;
  CancelCalls();
  notices().CheckDun("ambush");
}

void AmbushItem::ClickUpgrade() {
  if (level().stageType != STAGETYPE::NOR) return Refuse("trynorstage");
  if (!Deadline::OfAmbush(myNum).IsReady()) return;
  audio().EffSound("btn");
  UI_P_05::Get().OpenYes(CommonText("ambushopen"), [number = myNum] { level().SetAmbushStage(number); });
}

}  // namespace ember
