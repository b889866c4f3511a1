#pragma once

#include "menus/ContentsPanel.h"
#include "scenes/main/MainScene.h"

namespace ember {

class UI_P_01_Contents;

/// The area under the tabs, and the board at its top.
inline constexpr Vec2 kContentsSize{720, 510};
inline constexpr Vec2 kBoardSize{700, 204};

/// The menu while it is being built: where each panel's builder puts its rows and its board.
struct MenuScene {
  MainScene& scene;
  UI_P_01_Contents& switcher;
  BoardUI& boardUI;
  Area contents;
  Area board;
  /// The list of a panel without a board (510 high), and the one under the board (300 high).
  ListParts norScroll, halfScroll;

  /// Registers a panel of rows; the grid is named after its key. `build` is kept: no locals by reference.
  Grid& AddRows(ContentsPanel panel, Vec2 cell, std::function<void(Area)> build, int columns = 1) const;
  /// Registers a panel that is laid out by hand, and answers its area, 700 wide. It fills itself in `onFilled`.
  Area AddPage(ContentsPanel panel, float height) const;
  /// A hidden, framed area of kBoardSize for one of the board's layouts.
  Area AddLayout(std::string name) const;

 private:
  const ListParts& ListOf(const ContentsPanel& panel) const { return panel.board ? halfScroll : norScroll; }
};

/// A board with a button: its panel's emblem, a title and up to three lines of text.
struct BoardFace {
  Sprite& emblem;
  Label& title;
  Label& text;
};
BoardFace DressBoard(const Area& layout, std::string_view emblem = {});
inline constexpr Rect kBoardButton{466, 122, 224, 74};
inline constexpr look::Type kBoardTitle = look::kHeading.Sized(28).In(look::kEmber).Left();

/// For rows whose value takes two lines; under the board a fourth peeps in, so the list shows that it scrolls.
inline constexpr Vec2 kTallRowSize{700, 86};
/// Moves a tall row's title up, and lets its value take two lines.
void MakeRoomForTwoLines(const RowParts& parts);

/// The bottom bar, the menus with all their panels, and the layer under them.
void BuildMenu(MainScene& scene);

}  // namespace ember
