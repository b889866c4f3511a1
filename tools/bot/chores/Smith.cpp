/*
 * Works the board in rounds of a few touches, forging while there is stock and room, and merging
 * otherwise. The round ends early when `isBuringMode` is set or no pair is left.
 */
#include "bot/chores/Smith.h"

#include "economy/ProductionManager.h"
#include "economy/board/DragUI.h"
#include "economy/board/SwordFunc.h"
#include "harness/Screen.h"

namespace ember {
namespace {

constexpr int kTouchesInARound = 8;
/// A piece that covers another is moved this far, towards the middle of the board.
constexpr float kShove = 130;

void DragOnto(Hands& hands, const SwordFunc& piece, const SwordFunc& twin) {
  const Vec2 here = PixelOf(piece.object()), there = PixelOf(twin.object());
  // The drag starts from whichever piece is the topmost control at its own centre. If both are
  // covered, whatever lies over the first is pushed aside, and a later touch can try again.
  if (TopControlAt(here) == piece.drUI.Get()) return hands.Drag(here, there);
  if (TopControlAt(there) == twin.drUI.Get()) return hands.Drag(there, here);
  hands.Drag(here, here + Vec2(here.x < kScreen.Centre().x ? kShove : -kShove, 0));
}

}  // namespace

bool Smith::MergeAPair(Hands& hands) {
  const auto& pieces = workshop().listOfSword;
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    for (auto twin = piece + 1; twin != pieces.end(); ++twin) {
      if (!(*piece)->CanMergeWith(**twin)) continue;
      DragOnto(hands, **piece, **twin);
      // True also after a mere shove. Returning at once means that the iterators are not used
      // after the drag, which may change the list.
      return true;
    }
  }
  return false;
}

void Smith::Tend() {
  const ProductionManager& shop = workshop();
  for (int touch = 0; touch < kTouchesInARound && !shop.isBuringMode; ++touch) {
    way.ShowBoard();
    if (shop.curProductedSword > 0 && shop.curWorkingSword < shop.workingLotMax) {
      way.hands.Tap("board/forge");
    } else if (!MergeAPair(way.hands)) {
      return;
    }
  }
}

}  // namespace ember
