/*
 * Drives the tutorial as a cycle of lines and targets. The text box calls EndSeq_2 after its last
 * line, which starts the step's targets; a completed target leads through EndArrow to the next one
 * or to the next step's lines. index_ counts the steps, arrowIndex_ the targets within one, and
 * isPointing_ tells which half of the cycle runs.
 */
#include "mainscene/tutorial/TutorialCon.h"

#include "battle/LevelManager.h"
#include "core/Core.h"
#include "mainscene/GManager.h"
#include "mainscene/missions/MissionUI.h"
#include "mainscene/tutorial/TutoContents.h"
#include "mainscene/tutorial/TutorialPointer.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"
#include "ui/layers/UI_P_04.h"

namespace ember {
namespace {

constexpr float kNoticeCheckSeconds = 0.05f;

std::vector<std::string> TextsOf(Node list) {
  std::vector<std::string> texts;
  for (const Node text : list) texts.push_back(text.Text());
  return texts;
}

}  // namespace

TutorialCon& tutorial() { return TutorialCon::Get(); }

bool TutorialCon::HasEnded() { return player().baseData.isTutorialEnd; }

bool TutorialCon::HasMerged() { return player().dic_Sword.at(1).lv > 0; }

void TutorialCon::OnFirstFrame() {
  if (player().baseData.isFirstIn) level().MakeStartObj();
  if (!HasEnded()) tutoCont->FirstInit(lang()["tutorial"]["title"].Text());
}

void TutorialCon::SetUp() {
  if (HasEnded()) return;
  // Set before the lines are shown, so that EndSeq_2 returns at their end and Finish is not
  // reached.
  player().baseData.isTutorialEnd = true;
  HideArrow();
  ShowStep();
}

void TutorialCon::Complete(std::string_view target) {
  if (curState == target) EndArrow();
}

void TutorialCon::EndArrow() {
  if (!isPointing_) return;
  HideArrow();
  if (HasEnded()) return;
  // With two targets, index 0 becomes 1 and the second is shown; then 1 becomes 2 and the step
  // ends.
  if (++arrowIndex_ < std::ssize(arrowArr_)) return MoveArrow();
  ++index_;
  ShowStep();
}

void TutorialCon::EndSeq_2() {
  if (HasEnded()) return;
  // The last step has lines but no targets: with 3 entries in "seq", index 3 leads to Finish.
  if (index_ < lang()["tutorial"]["seq"].Count()) return SetUpArrow();
  Finish();
}

void TutorialCon::ShowStep() { tutoCont->SetUp(TextsOf(lang()["tutorial"]["contents"][index_])); }

void TutorialCon::SetUpArrow() {
  arrowIndex_ = 0;
  arrowArr_ = TextsOf(lang()["tutorial"]["seq"][index_]);
  MoveArrow();
}

void TutorialCon::MoveArrow() { SetPositionOfArrow(arrowArr_.at(arrowIndex_)); }

void TutorialCon::SetPositionOfArrow(const std::string& curStr) {
  curState = curStr;
  isPointing_ = true;
  if (curState != kBlank) return pointer->PointAt(curState);
  SetTimer(&TutorialCon::PassClosedNotice, kNoticeCheckSeconds, /*loops=*/true);
}

// The back key closes a notice without telling anyone.
void TutorialCon::PassClosedNotice() {
  // A notice not yet opened looks the same as a closed one, so HasMerged must hold too.
  if (HasMerged() && !UI_P_04::Get().IsOpen()) EndArrow();
}

void TutorialCon::HideArrow() {
  isPointing_ = false;
  ClearTimer(&TutorialCon::PassClosedNotice);
  pointer->Hide();
}

void TutorialCon::Finish() {
  player().baseData.isTutorialEnd = true;
  UI_P_03_02::Get().TutorialOffAtt();
  UI_P_03::Get().CloseAll();
  UI_P_03::Get().OpenPresent();
  game().missionUI->isFirst = true;
}

}  // namespace ember
