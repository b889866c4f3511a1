/*
 * Checks the shipped rigs against the data tables by reading the events stored in each motion,
 * without playing anything. EventsOf() lists the events of one animation, and ExpectFighter()
 * holds the idle, stun, walk, death and attack animations under a prefix to fixed sequences. The
 * tests build the prefixes from table rows and fixed counts, so a fighter that lacks one of these
 * animations fails here.
 */
#include <filesystem>

#include "content/ShippedTables.h"
#include "engine/data/Resources.h"
#include "engine/draw/Atlas.h"
#include "engine/rig/RigData.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Rigs : public EngineTest, protected ShippedTables {
 protected:
  static std::vector<std::string> EventsOf(const RigData& rig, const std::string& name) {
    const RigData::Animation* animation = rig.FindAnimation(name);
    // A missing animation must not look like one without events, which is what idle and stun
    // should be. This text fails every matcher used here and shows up in the message.
    if (!animation) return {"no such animation"};
    std::vector<std::string> events;
    for (const Motion::Event& event : animation->motion->events) events.push_back(event.name);
    return events;
  }

  /// A unit stalls for good when an attack raises no "end", and never leaves the field without "death".
  static void ExpectFighter(const RigData& rig, const std::string& prefix, const std::vector<std::string>& attacks,
                            bool shoots = false) {
    SCOPED_TRACE(rig.name() + " " + prefix);
    EXPECT_THAT(EventsOf(rig, prefix + "idle"), ElementsAre());
    EXPECT_THAT(EventsOf(rig, prefix + "stun"), ElementsAre());
    EXPECT_THAT(EventsOf(rig, prefix + "walk"), ElementsAre("walk"));
    EXPECT_THAT(EventsOf(rig, prefix + "death"), ElementsAre("death"));
    using Events = testing::Matcher<std::vector<std::string>>;
    // The two ElementsAre() calls return different types, so both are wrapped in one Matcher type
    // for the conditional below.
    const Events shot =
        ElementsAre(AnyOf("loose", "hurl", "conjure"), AnyOf("a_hit", "w_hit0", "w_hit1", "w_hit2"), "end");
    const Events swing = ElementsAre("hit", "end");
    for (const std::string& attack : attacks) EXPECT_THAT(EventsOf(rig, prefix + attack), shoots ? shot : swing);
  }
};

TEST_F(Rigs, EveryRigFindsAllItsPartsAndSprites) {
  for (const auto& file : std::filesystem::directory_iterator(EMBER_SOURCE_DIR "/assets/rigs")) {
    if (file.is_regular_file()) RigData(resources(), file.path().stem()).Verify();
  }
}

TEST_F(Rigs, EveryEnemyOfTheTablesFightsAsItsKindSays) {
  for (const std::string& family : TextsOf(stage["enemy"]["type"])) {
    const RigData rig(resources(), family);
    const Node kinds = stage["enemy"][family];
    for (int look = 0; look < kinds.Count(); ++look) {
      // The row's index is the look: "RAN" in row 3 makes 3_mon_atk raise the three events of a
      // shot, any other kind the two of a swing.
      ExpectFighter(rig, std::to_string(look) + "_mon_", {"atk"}, kinds[look].Text() == "RAN");
    }
  }
  const RigData machines(resources(), "mon_machine");
  for (const Node ambush : dungeon["ambush"]) {
    // The key is optional, and "ambush" also holds the plain number tpyenumber, so Has() is asked
    // first.
    if (ambush.Has("machineprefab")) ExpectFighter(machines, ambush["machineprefab"].Text() + "_mon_", {"atk"});
  }
}

TEST_F(Rigs, EverySoldierAndPrisonerIsThere) {
  constexpr int kSoldiers = 37, kPrisoners = 32, kSwords = 41;
  const RigData soldier(resources(), "soldier"), prison(resources(), "prison");
  for (int n = 0; n < kSoldiers; ++n) {
    const std::string look = std::to_string(n);
    ExpectFighter(soldier, look + "_sol_", {"atk_0", "atk_1"});
    // Prisoners share the soldiers' animation names, but in their own rig and for looks 0 to 31
    // only.
    if (n < kPrisoners) ExpectFighter(prison, look + "_sol_", {"atk_0", "atk_1"});
    EXPECT_THAT(EventsOf(soldier, look + "_sol_start"), ElementsAre());
    EXPECT_TRUE(resources().PictureNamed(look + "_sol") && resources().PictureNamed("solspr/" + look));
  }
  for (int n = 0; n < kSwords; ++n) EXPECT_TRUE(soldier.FindSkin(std::to_string(n) + "_sword")) << n;
}

}  // namespace
}  // namespace ember
