#pragma once

#include <string>
#include <string_view>

#include "bot/Hands.h"

namespace ember {

/// A tab of one of the bottom bar's menus.
struct Place {
  std::string menu, tab;
};

/// Finds the way through menus and windows, and deals with whatever pops up meanwhile.
class Navigator {
 public:
  explicit Navigator(Hands& ownHands) : hands(ownHands) {}

  Hands& hands;

  /// Closes notices, declines questions that the bot has not asked for, and sits through ads.
  void ClearNotices();
  void Tap(std::string_view path);
  /// Taps, and says yes to the question that follows.
  void TapAndAgree(std::string_view path);
  void Open(const Place& place);
  /// By its side button.
  void OpenWindow(const std::string& button);
  /// Leaves the HUD free to be tapped; an open menu stays.
  void CloseWindows();
  void ShowBoard();
  /// Opens the draw window of the open panel, taps one of its buttons, and watches the cards turn.
  void Draw(const std::string& button);
};

}  // namespace ember
