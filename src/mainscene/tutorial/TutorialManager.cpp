/*
 * Steps through the help pages under one shared panel. SetUp shows a page and records it in
 * curIndex, which EndTuto reads to know what to hide; SetUp hides no earlier page itself, so
 * TurnPage closes before it opens.
 */
#include "mainscene/tutorial/TutorialManager.h"

#include "battle/LevelManager.h"
#include "mainscene/tutorial/TutorialItem.h"

namespace ember {

void TutorialManager::SetUp(int index) {
  TutorialItem& page = *tutoItems.at(index);
  curIndex = index;
  myObj->SetActive(true);
  page.SetActive(true);
  page.SetUp(index);
}

void TutorialManager::EndTuto() {
  // Only the start of the first battle hides the prompt again.
  if (curIndex == 0 && !level().isGameStarted) level().MakeStartObj();
  tutoItems.at(curIndex)->SetActive(false);
  myObj->SetActive(false);
}

void TutorialManager::TurnPage() {
  // EndTuto leaves curIndex alone: with three pages, 1 leads to 2, and 2 just closes.
  EndTuto();
  if (curIndex + 1 < std::ssize(tutoItems)) SetUp(curIndex + 1);
}

bool TutorialManager::CheckOpen() {
  if (!myObj->IsOn()) return false;
  EndTuto();
  return true;
}

}  // namespace ember
