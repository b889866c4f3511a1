/*
 * Takes a new game from the title to the end of the tutorial. After the title it loops on the
 * active scene: in the main scene it follows the tutorial's lead, and elsewhere it taps through
 * the prologue.
 */
#include "bot/Opening.h"

#include "bot/chores/Smith.h"
#include "engine/scene/Scenes.h"
#include "mainscene/tutorial/TutorialCon.h"

namespace ember {
namespace {

constexpr double kLongestOpening = 15 * 60;

void TapOrRest(Hands& hands, std::string_view path) { IsOffered(path) ? hands.Tap(path) : hands.Rest(); }

void FollowTutorial(Navigator& way) {
  if (Showing("tutorial/talk")) return way.hands.Tap("tutorial/talk");
  way.ClearNotices();
  if (const Object* ring = Showing("tutorial/pointer/ring")) return way.hands.TapAt(PixelOf(*ring));
  // With neither talk nor ring to follow, a merge is tried, and a rest lets time pass when there
  // is none to make.
  if (!Smith::MergeAPair(way.hands)) way.hands.Rest();
}

}  // namespace

void PlayOpening(Navigator& way) {
  way.hands.Await([] { return Showing("title/start") && !Showing("loading/spinner"); }, kLongestOpening);
  way.hands.Tap("title/start");
  while (scenes().ActiveName() != "mainSc" || !TutorialCon::HasEnded()) {
    if (PlayTime() > kLongestOpening) throw Error("the opening does not end");
    scenes().ActiveName() == "mainSc" ? FollowTutorial(way) : TapOrRest(way.hands, "prologue/next");
  }
}

}  // namespace ember
