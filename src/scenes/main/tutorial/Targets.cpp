/*
 * Turns a tutorial target's name into the control on screen that it means. FindTutorialTarget
 * looks the name up in kPaths, FindShowing walks the path one name at a time, and FindBelow
 * searches the active objects under the last one found. The object a search starts from is never
 * itself tested.
 */
#include "scenes/main/tutorial/Targets.h"

#include <utility>

#include "engine/widgets/Control.h"

namespace ember {
namespace {

// The names in a path must equal the objects' own names, so renaming an object breaks its target.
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

/// The parent's own children come first, which spares most searches the depths of the scene.
Object* FindBelow(Object& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (Object& child = parent.Child(i); child.IsActive() && child.name == name) return &child;
  }
  for (int i = 0; i < parent.ChildCount(); ++i) {
    // An inactive child closes off its whole branch, so a button in a hidden window is not found.
    Object& child = parent.Child(i);
    if (Object* found = child.IsActive() ? FindBelow(child, name) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

// For "menu/enchant/5/buy" it finds menu, then enchant below it, then 5, then buy. The first match
// for each name is final: if buy is not below that 5, the result is null, and no other 5 is tried.
Object* FindShowing(Object& from, std::string_view path) {
  const std::size_t slash = path.find('/');
  Object* found = FindBelow(from, path.substr(0, slash));
  return found && slash != path.npos ? FindShowing(*found, path.substr(slash + 1)) : found;
}

Control* FindTutorialTarget(Object& root, std::string_view target) {
  for (const auto& [name, path] : kPaths) {
    if (Object* found = name == target ? FindShowing(root, path) : nullptr) return found->Find<Control>();
  }
  return nullptr;
}

}  // namespace ember
