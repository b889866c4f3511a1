/*
 * Plays animations of the shipped rigs on a live Rig and compares the events that reach a listener
 * with an exact list. ExpectEvents() spawns a rig, collects its events in `raised_` and gives each
 * animation time to finish, while the tests supply the rig, the animations and the events. Order
 * and repeats count, so a second "hit" fails just as a missing one does.
 */
#include "content/ShippedTables.h"
#include "engine/rig/Rig.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

using Names = std::vector<std::string>;

/// The battle acts on these events: one missing stalls a boss or strands a pooled effect, one too many strikes twice.
class RigEventsTest : public EngineTest {
 protected:
  void ExpectEvents(const std::string& rigName, const Names& animations, const Names& expected) {
    Rig& rig = Spawn<Rig>();
    rig.Load(rigName);
    rig.OnEvent([this](const std::string& event) { raised_.push_back(event); });
    for (const std::string& animation : animations) {
      // One rig plays the whole list, so the events of the animation before have to be dropped
      // first.
      raised_.clear();
      rig.Play(animation, false);
      // The two extra frames let an event at the very end arrive before the comparison.
      Seconds(rig.LengthOf(animation) + 2 * kFrame);
      EXPECT_EQ(raised_, expected) << rigName << " " << animation;
    }
  }

 private:
  Names raised_;
};

TEST_F(RigEventsTest, PooledEffectsEndThemselvesAndTimedOnesDoNot) {
  ExpectEvents("effects", {"hit_0",   "hit_1",   "a_hit",   "w_hit0",   "w_hit1",    "w_hit2",    "h_hit0", "h_hit1",
                           "d_hit0",  "d_hit1",  "d_hit2",  "d_hit3",   "d_hit4",    "m_blood",   "m_gold", "m_power",
                           "m_death", "s_power", "s_speed", "s_shield", "stone_hit", "hero_lvup", "swd_ef"},
               {"end"});
  // An empty list demands silence: these may not even raise "end".
  ExpectEvents("effects", {"gold", "angel_1", "angel_2", "hero_ef1", "hero_ef4"}, {});
  ExpectEvents("effects", {"hero_ef2"}, {"hero_ef2", "end"});
  ExpectEvents("dragon_hit", {"khit0", "khit1", "dhit0", "kshield"}, {"end"});
}

TEST_F(RigEventsTest, AlliesStrikeOnceALoopAndTheGoblinPaysOnce) {
  ExpectEvents("meteors", {"s_allatk0", "s_allatk1", "s_allatk2"}, {"meteor", "areahit"});
  // Look "2" plays 2_dark_atk and has to raise d_hit2, which is also the name of an animation in
  // the effects rig.
  for (const std::string look : {"0", "1", "2", "3", "4"})
    ExpectEvents("spirit", {look + "_dark_atk"}, {"d_hit" + look});
  ExpectEvents("goblin", {"0_mon_hit"}, {"hit", "end"});
}

TEST_F(RigEventsTest, HeroesGoOnFightingAfterASkillButNotAfterADefeat) {
  for (const std::string n : {"0", "1", "2", "3", "4"}) {
    ExpectEvents("hero", {"hero_" + n + "_atk"}, {"hit", "end"});
    // Pip shows off so often that he would hardly finish a swing, so his somersault lands one.
    ExpectEvents("hero", {"hero_" + n + "_skill"},
                 n == "3" ? Names{"hero_ef3", "hit", "end"} : Names{"hero_ef" + n, "end"});
    ExpectEvents("hero", {"hero_" + n + "_idle1"}, {});
  }
}

TEST_F(RigEventsTest, EveryAngelLeavesTheFieldAndTheArchangelCastsOnce) {
  const int levels = ShippedTable("dungeon")["angel"]["hp"].Count();
  for (int level = 0; level < levels; ++level) ExpectEvents("angel", {std::to_string(level) + "_mon_death"}, {"death"});
  ExpectEvents("archangel", {"99_mon_skill"}, {"skill", "end"});
}

TEST_F(RigEventsTest, TheKnightCallsTheDragonWhoseBreathStrikesOnce) {
  ExpectEvents("dragon_knight", {"atk_0"}, {"khit0", "end"});
  ExpectEvents("dragon_knight", {"atk_1"}, {"khit1", "end"});
  // The names form a chain: "dragon" is also the next rig and its animation, and the "breath"
  // raised there is the rig and animation that raise dhit0.
  ExpectEvents("dragon_knight", {"atk_2"}, {"dragon", "end"});
  ExpectEvents("dragon_knight", {"death"}, {});
  ExpectEvents("dragon", {"dragon"}, {"breath", "end"});
  ExpectEvents("breath", {"breath"}, {"dhit0", "end"});
}

}  // namespace
}  // namespace ember
