#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "menus/ContentsPanel.h"

namespace ember {

class Label;
class ScrollView;

/// The area under the tabs, which shows one panel at a time. While shown it answers "UI_Menu_2": a panel's key opens
/// that panel, and its reset word fills it again in place.
class UI_P_01_Contents : public Component {
 public:
  Ref<BoardUI> boardUI;
  Ref<ScrollView> halfScroll;
  Ref<Object> blockerObj;
  Ref<Label> lb_Block;
  /// The key last opened. It outlasts the menu's closing, so the same tab comes back as it was left.
  std::string curUI;

  /// `holder` lies in `scroll`, and carries the Grid of a panel that has rows.
  void Register(ContentsPanel panel, ScrollView& scroll, Object& holder);

  void SetUp(const std::string& str);
  void DisableAll();
  void OpenBlock(bool isOpen, const std::string& str);
  void RepositionHalf();
  /// The levels of all normal relics together.
  static int GetRelicNumber();

 private:
  struct Entry {
    ContentsPanel panel;
    Ref<ScrollView> scroll;
    Ref<Object> holder;
    bool isBuilt = false;
    /// Where the list was when the panel was last left.
    float offset = 0;
  };

  void OnSwitchOn() override { Listen("UI_Menu_2", &UI_P_01_Contents::Listner); }
  void OnSwitchOff() override { Unlisten("UI_Menu_2", &UI_P_01_Contents::Listner); }
  void Listner(Object* sender, const std::string& str);

  Entry* Find(std::string ContentsPanel::*field, const std::string& value);
  void Open(Entry& entry);
  bool PassLock(const ContentsPanel::Lock& lock);
  void Fill(Entry& entry, bool scrollsToStart);

  std::vector<Entry> entries_;
};

}  // namespace ember
