/*
 * Describes the relic menu's normal, rare and rune panels: their boards, rows and reset words. The
 * two relic panels share one buy board, which differs in its kind, price and draw action. The rune
 * board shows the totals of all runes above a button that opens the rune window. Boards take their
 * texts and prices when they are shown, so later changes need a new fill or an explicit update.
 */
#include "menus/relic/RelicPanels.h"

#include "core/Core.h"
#include "engine/widgets/Grid.h"
#include "mainscene/InfoManger.h"
#include "mainscene/Unlocks.h"
#include "mainscene/tutorial/TutorialCon.h"
#include "menus/boards/BoardUI.h"
#include "menus/relic/RelicDraw.h"
#include "menus/relic/RelicItem.h"
#include "menus/relic/RuneItem.h"
#include "ui/layers/UI_P_03.h"

namespace ember {

namespace {

void ShowBuyBoard(BoardUI& board, const RelicKind& kind, const std::string& price, void (*draw)(BoardUI&)) {
  const Node words = lang()["relic"][kind.key];
  const Node lines = words["board"];
  // The button keeps a reference to the board, which must outlive it, and a copy of the function
  // pointer.
  board.SetUpVer_01(lines[0].Text(), lines[1].Text() + "\n" + lines[2].Text(), words["btn"].Text(), kind.payment, price,
                    [&board, draw] { draw(board); });
}

std::string RuneTotals() {
  // Bound by position, so the names must follow the order in which the totals are returned.
  const auto [power, hp, swing, march] = data().GetAllStatOfRune();
  // Four captions in the order of the totals. With fewer, at() throws.
  const std::vector<std::string> captions = Lib::Split(lang()["rune"]["stats"].Text(), ',');
  // Power and health are in hundredths of a percent, so 300 shows as 3%; the two speeds are shown
  // as they are.
  return Lib::CombineString({captions.at(0), Lib::DevideBiginteger(power, "100"), "%    ", captions.at(1),
                             Lib::DevideBiginteger(hp, "100"), "%\n", captions.at(2), swing, "    ", captions.at(3),
                             march});
}

void ShowRuneBoard(BoardUI& board) {
  const Node words = lang()["rune"];
  board.SetUpVer_01(words["title"].Text(), words["content"].Text() + RuneTotals(), words["btn"].Text(), "", "", [] {
    audio().EffSound("btn");
    UI_P_03::Get().OpenRune();
  });
}

}  // namespace

ContentsPanel SetRelicNormal() {
  // The price is a constant here, so the board needs no update after a draw.
  return {.key = kNormalRelics.key,
          .board = [](BoardUI& board) { ShowBuyBoard(board, kNormalRelics, kNormalRelicPrice, DrawNormalRelic); },
          .rows = [](Grid& grid) { grid.Fill<RelicItem>(kNormalRelics.Count()); },
          .onFilled =
              [] {
                notices().CheckRelic("relic");
                tutorial().Complete("relic");
              },
          .resetWord = kResetRelics,
          .resetScrolls = true};
}

ContentsPanel SetZerakRelic() {
  // The price is read from the save each time the board is shown, because it rises with the draws.
  return {
      .key = kRareRelics.key,
      .lock = {.stage = kRareRelicStage, .seenMark = 4},
      .board = [](BoardUI& board) { ShowBuyBoard(board, kRareRelics, player().baseData.relicPrice, DrawRareRelic); },
      .rows = [](Grid& grid) { grid.Fill<RelicItem>(kRareRelics.Count()); }};
}

ContentsPanel SetRune() {
  // One row for each grade in the table, whatever the player owns.
  return {.key = "rune",
          .board = ShowRuneBoard,
          .rows = [](Grid& grid) { grid.Fill<RuneItem>(tables().json_Relic["rune"]["Grade"].Count()); },
          .resetWord = "resetrune"};
}

}  // namespace ember
