#pragma once

#include "ui/Tab.h"

namespace ember {

class Grid;
class ScrollView;

inline constexpr const char* kBookTabEvent = "UI_MenuDrwaing";

class DrwaingMItem : public Tab {
 public:
  DrwaingMItem() : Tab(kBookTabEvent) {}
};

/// The collection book: a page of every sword, and one of every soldier.
class DrawingUI : public Component {
 public:
  Ref<Label> lb_Title;
  Ref<Grid> menuGrid, scrollGrid;
  Ref<ScrollView> scroll;

  void Open();
  void CloseMe();

 private:
  void OnCreate() override;
  void OnSwitchOn() override { Listen(kBookTabEvent, &DrawingUI::Listner); }
  void OnSwitchOff() override { Unlisten(kBookTabEvent, &DrawingUI::Listner); }
  void Listner(Object* sender, const std::string& page);

  template <class SetUp>
  void ShowPage(int count, SetUp setUp);
};

}  // namespace ember
