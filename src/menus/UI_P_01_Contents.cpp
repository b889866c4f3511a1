/*
 * Shows one registered panel at a time. Listner refills the panel whose reset word it hears, and
 * hands other words to SetUp, which hides everything, announces the key on "UI_Menu" and lets Open
 * test the lock, show the panel and fill it. Each entry remembers whether it was built and where
 * its list stood, for its next opening.
 */
#include "menus/UI_P_01_Contents.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "menus/boards/BoardUI.h"

namespace ember {

void UI_P_01_Contents::Register(ContentsPanel panel, ScrollView& scroll, Object& holder) {
  entries_.push_back({std::move(panel), scroll, holder});
}

void UI_P_01_Contents::Listner(Object*, const std::string& str) {
  // Panels without a reset word hold an empty one, so an empty word would match them.
  Entry* reset = str.empty() ? nullptr : Find(&ContentsPanel::resetWord, str);
  if (!reset) return SetUp(str);
  if (reset->holder->IsOn()) Fill(*reset, reset->panel.resetScrolls);
}

void UI_P_01_Contents::SetUp(const std::string& str) {
  audio().EffSound("btn");
  // A lock is tested again: its stage may have been reached while the menu was closed.
  if (str == curUI && !blockerObj->IsOn()) return;
  OpenBlock(false, "");
  curUI = str;
  // Saves the offset of the list being left, before the next panel can move a shared scroll view.
  DisableAll();
  // Raised before the lock is tested, so it goes out even when only the blocker will show.
  Raise("UI_Menu", str);
  if (Entry* entry = Find(&ContentsPanel::key, str)) Open(*entry);
}

UI_P_01_Contents::Entry* UI_P_01_Contents::Find(std::string ContentsPanel::*field, const std::string& value) {
  const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.panel.*field == value; });
  // The pointer leads into entries_, so it must not be kept across a Register, which may move the
  // storage.
  return found == entries_.end() ? nullptr : &*found;
}

void UI_P_01_Contents::Open(Entry& entry) {
  if (!PassLock(entry.panel.lock)) return;
  boardUI->SetActive(entry.panel.board != nullptr);
  entry.scroll->SetActive(true);
  entry.holder->SetActive(true);
  // Before the first filling there is no place to keep, so the list starts at its beginning.
  const bool keepsPlace = entry.panel.keepsPlace && entry.isBuilt;
  Fill(entry, !keepsPlace);
  // The lists share their scroll views, so each one's place is put back by hand.
  if (keepsPlace) entry.scroll->ScrollTo(entry.offset);
}

// Stage 0 means no lock, and sets no mark. With a lock at 50, a best stage of 49 shows the blocker
// and 50 opens the panel.
bool UI_P_01_Contents::PassLock(const ContentsPanel::Lock& lock) {
  if (lock.stage == 0) return true;
  StageData& stages = player().stageData;
  if (stages.bestStage < lock.stage) {
    OpenBlock(true, std::to_string(lock.stage) + lock.gap + CommonText("stageoption"));
    return false;
  }
  stages.newObjArr.at(lock.seenMark) = true;
  return true;
}

void UI_P_01_Contents::Fill(Entry& entry, bool scrollsToStart) {
  const ContentsPanel& panel = entry.panel;
  if (panel.board) panel.board(*boardUI);
  const bool needsRows = !(panel.isBuiltOnce && entry.isBuilt);
  if (needsRows && panel.rows) panel.rows(entry.holder->Get<Grid>());
  entry.isBuilt = true;
  if (scrollsToStart) entry.scroll->ResetPosition();
  // Runs after the reset, so a scroll made by onFilled is not undone by it.
  if (needsRows) RunIfSet(panel.onFilled);
}

void UI_P_01_Contents::DisableAll() {
  for (Entry& entry : entries_) {
    // Only the panel that is on may read the shared view; the others would lose their saved
    // places.
    if (entry.holder->IsOn()) entry.offset = entry.scroll->Offset();
    entry.scroll->SetActive(false);
    entry.holder->SetActive(false);
  }
  boardUI->DisableAll();
  boardUI->SetActive(false);
}

void UI_P_01_Contents::OpenBlock(bool isOpen, const std::string& str) {
  blockerObj->SetActive(isOpen);
  lb_Block->SetText(str);
}

void UI_P_01_Contents::RepositionHalf() {
  constexpr Vec3 kPlace(0, -32, 0);
  halfScroll->object().localPosition = kPlace;
}

int UI_P_01_Contents::GetRelicNumber() {
  const auto& relics = player().Dic_NorRelic;
  const Node keys = tables().json_Relic["normal"]["type"];
  int levels = 0;
  // Levels below zero count as none: 3, -1 and 5 add up to 8.
  for (int i = 0; i < relics.Count(); ++i) levels += std::max(0, relics.at(keys[i].Text()).rc_Lv);
  return levels;
}

}  // namespace ember
