#include "scenes/main/tutorial/Targets.h"

#include <utility>

#include "core/lib/Text.h"
#include "engine/widgets/Control.h"

namespace ember {
namespace {

/// Each name of a path is looked for at any depth below the one before it.
constexpr std::pair<std::string_view, std::string_view> kPaths[] = {
    {"productionsw", "board/forge"},
    {"growth", "menu/menu_growth"},
    {"soul", "menu/enchant/5/buy"},
    {"production", "menu/tab_production/tab"},
    {"soldier", "menu/production/5/buy"},
    {"dark", "menu/menu_darkworld"},
    {"rullet", "menu/board_btn"},
    {"skelone", "windows/soldierDraw/one"},
    {"rulletx", "windows/soldierDraw/close"},
    {"spirit", "menu/tab_spirit/tab"},
    {"levelup", "menu/spirit_btn"},
    {"relic", "menu/menu_relic"},
    {"relicGet", "menu/board_btn"},
    {"xbtn_content", "menu/menu_close"},
    {"stagebtn", "hud/stageTitle"},
    {"mine", "hud/side/mine"},
    {"mine_0", "windows/mines/rows/0/dig"},
    {"xbtn_mine", "windows/mines/close"},
    {"option", "hud/side/option"},
    {"absent", "windows/optionWindow/daily/option"},
    {"absentbtn", "pages/attendance/claim"},
};

Object* FindShowing(Object& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.Child(i);
    if (!child.IsActive()) continue;
    if (Object* found = child.name == name ? &child : FindShowing(child, name)) return found;
  }
  return nullptr;
}

Control* Follow(Object* from, std::string_view path) {
  for (const std::string& name : qzLib::Lib::Split(path, '/')) {
    from = FindShowing(*from, name);
    if (!from) return nullptr;
  }
  return from->Find<Control>();
}

}  // namespace

Control* FindTutorialTarget(Object& root, std::string_view target) {
  for (const auto& [name, path] : kPaths) {
    if (name == target) return Follow(&root, path);
  }
  return nullptr;
}

}  // namespace ember
