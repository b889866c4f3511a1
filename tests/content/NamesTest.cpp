/*
 * Checks that names spelled in the game's code and data tables match the things under assets.
 * SourceLiterals() supplies the names from code, Walk() those from tables, and Stems(), RigNames
 * and Sprites() the sets of things that exist. ExpectKnown() and ExpectSeries() fail on a name
 * without a thing. Unnamed() returns the things without a name, which the sound and text tests
 * want empty and the sprite test wants explained by a rig or a shot. Animations, skins and events
 * are checked in the first direction only.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "content/ShippedTables.h"
#include "content/SourceLiterals.h"
#include "engine/data/Resources.h"
#include "engine/draw/Atlas.h"
#include "engine/rig/RigData.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

using Names = std::set<std::string>;

// The extension keeps its dot, as path::extension() returns it. Subfolders are not searched, and
// Unnamed() relies on that.
Names Stems(const std::string& folder, const std::string& extension) {
  Names stems;
  for (const auto& file : std::filesystem::directory_iterator(EMBER_SOURCE_DIR "/assets/" + folder)) {
    if (file.path().extension() == extension) stems.insert(file.path().stem());
  }
  return stems;
}

// Lets names that differ only in their numbers compare equal: "a/0/b" and "a/12/b" both become
// "a//b".
std::string WithoutDigits(std::string name) {
  std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
  return name;
}

/// Visits every node with its path and its key, which for an entry of a list is the list's.
template <class Visit>
void Walk(Node node, const Visit& visit, const std::string& path = {}, const std::string& key = {}) {
  // A node comes before its children, and the root comes with an empty path and key. Entries of a
  // list keep the list's own path, so an index never appears in it.
  visit(node, path, key);
  for (const Node child : node) {
    if (node.IsList()) Walk(child, visit, path, key);
    if (node.IsMap()) Walk(child, visit, (path.empty() ? "" : path + "/") + child.Key(), child.Key());
  }
}

/// What all the rigs hold between them.
struct RigNames {
  RigNames() {
    for (const std::string& name : Stems("rigs", ".json")) Add(RigData(resources(), name));
  }

  void Add(const RigData& rig) {
    for (const RigData::Outfit& skin : rig.skins()) skins.insert(skin.name);
    for (const auto& [name, animation] : rig.animations()) {
      animations.insert(name);
      for (const Motion::Event& event : animation.motion->events) events.insert(event.name);
    }
  }

  Names animations, skins, events;
};

// Reads each slot in steps of 0.02 and notes a picture only when it differs from the one before,
// so a held picture is not inserted at every step. A slot without tracks gets an end time of 0 and
// is read just once.
void AddPictures(const Clip& clip, Names& pictures) {
  constexpr float kStep = 0.02f;
  for (const Clip::Slot& slot : clip.slots) {
    const Picture* last = nullptr;
    for (float time = 0; time <= (slot.tracks.empty() ? 0 : clip.length); time += kStep) {
      const Picture* picture = slot.At(time).picture;
      if (std::exchange(last, picture) != picture && picture) pictures.insert(picture->name);
    }
  }
}

Names PicturesOfRigs() {
  Names pictures;
  for (const std::string& name : Stems("rigs", ".json")) {
    const RigData rig(resources(), name);
    for (const auto& [key, animation] : rig.animations()) {
      // Animations of the first look are built with every skin, the others with the first skin
      // only, which keeps the number of clips down. Both tests compare addresses, so `look` has to
      // point into this rig's own looks().
      const bool isFirstLook = animation.look == &rig.looks().front();
      for (const RigData::Outfit& skin : rig.skins()) {
        if (isFirstLook || &skin == &rig.skins().front()) AddPictures(rig.ClipOf(animation, skin), pictures);
      }
    }
  }
  return pictures;
}

/// Holds the names that code and tables use to the things that there are, and the other way round.
class NamesTest : public EngineTest, protected ShippedTables {
 protected:
  /// Every whole literal with one of the uses is in `known`, once `prefix` is put before it.
  static void ExpectKnown(const Names& uses, const Names& known, const std::string& prefix = {}) {
    // Guards against a check that passes because it found nothing: each use must turn up with at
    // least one whole, non-empty literal.
    Names met;
    for (const SourceLiteral& literal : SourceLiterals()) {
      if (!uses.contains(literal.use) || literal.isPiece || literal.text.empty()) continue;
      EXPECT_TRUE(known.contains(prefix + literal.text)) << literal.place << ": " << literal.text;
      met.insert(literal.use);
    }
    EXPECT_EQ(met, uses) << "a function has been renamed";
  }

  /// `pattern` with each number below `count` in place of its '#'.
  static void ExpectSeries(const Names& known, const std::string& pattern, int count) {
    for (int n = 0; n < count; ++n) {
      // Only the first '#' is replaced: "dhit_#" with a count of 3 asks for dhit_0, dhit_1 and
      // dhit_2. A pattern without one makes replace() throw, and a count of 0 checks nothing.
      const std::string name = std::string(pattern).replace(pattern.find('#'), 1, std::to_string(n));
      EXPECT_TRUE(known.contains(name)) << name;
    }
  }

  /// Those that no word of the code, the tables or `more` spells, alone or joined to a number or another word.
  static Names Unnamed(const Names& things, Names more = {}) {
    for (const SourceLiteral& literal : SourceLiterals()) more.insert(literal.text);
    Names pieces;
    for (const SourceLiteral& literal : SourceLiterals()) {
      // A PlayOneOf literal gets its number at run time, so it counts as a piece although no '+'
      // stands beside it.
      if (literal.isPiece || literal.use == "PlayOneOf") pieces.insert(literal.text);
    }
    // Stems() stays in assets/data itself, so the language tables in the subfolder are left out.
    // With them in, each key of the English table would name itself, and the text test would find
    // nothing unnamed whatever the code says.
    for (const std::string& table : Stems("data", ".json")) {
      Walk(ShippedTable(table), [&](Node node, auto&, auto& key) {
        more.insert({key, node.IsText() ? node.Text() : ""});
      });
    }
    const auto fills = [&](const std::string& part) {
      // Digits alone pass, and so does an empty name, such as the key that Walk() gives a root.
      return more.contains(part) || part.find_first_not_of("0123456789") == std::string::npos;
    };
    Names unnamed;
    for (const std::string& thing : things) {
      bool isNamed = fills(thing);
      // Each place is tried for a single cut, and one side has to be a piece: with the piece
      // "dark_ef", "dark_ef2" passes because 2 is a number. Two words of which neither is used as
      // a piece do not pass.
      for (std::size_t cut = 1; cut < thing.size() && !isNamed; ++cut) {
        const std::string head = thing.substr(0, cut), tail = thing.substr(cut);
        isNamed = (pieces.contains(head) && fills(tail)) || (fills(head) && pieces.contains(tail));
      }
      if (!isNamed) unnamed.insert(thing);
    }
    return unnamed;
  }

  static Names Sprites() {
    Names names;
    // The part from '@' on is dropped. Without an '@', find() gives npos and substr() keeps the
    // whole name.
    for (const auto& [name, picture] : resources().atlas().All()) names.insert(name.substr(0, name.find('@')));
    return names;
  }

  /// Entries of the language table that the code takes as names.
  Names RuleWords() const {
    Names words;
    for (const char* rule : {"option/type", "Language/Lan"}) {
      for (const Node word : NodeAt(english, rule)) words.insert(word.Text());
    }
    return words;
  }

  Table english = ShippedTable("language/English");
  // Base classes are built before members, so `dungeon` is already loaded here.
  const int heroes = dungeon["hero"]["reward"].Count();
  const int spirits = 5;
};

TEST_F(NamesTest, EverySoundThatIsNamedIsThereAndNoOther) {
  const Names effects = Stems("sound/eff", ".sfx"), tracks = Stems("sound/bgm", ".abc");
  const Names events = RigNames().events;
  ExpectKnown({"EffSound"}, effects);
  ExpectKnown({"PlayBgm"}, tracks);
  for (const SourceLiteral& literal : SourceLiterals()) {
    // The count is read from the code behind the literal: from ", 3);" substr(1) drops the comma,
    // and stoi() skips the blank and stops at the bracket, giving 3. It has to be a plain number
    // on the literal's own line, or stoi() throws.
    if (literal.use == "PlayOneOf") ExpectSeries(effects, literal.text + "#", std::stoi(literal.rest.substr(1)));
  }
  ExpectSeries(effects, "hero_#atk", heroes);
  ExpectSeries(effects, "dark_ef#", spirits);
  ExpectSeries(effects, "dhit_#", 3);
  for (const Node skill : dark["spirit"]["skilltype"]) EXPECT_TRUE(effects.contains(skill.Text())) << skill.Text();
  EXPECT_THAT(effects, testing::IsSupersetOf({"angel_powerdown", "angel_speeddown"}));
  // Of the rig events, only those that start with "khit" need an effect of the same name.
  for (const std::string& event : events) EXPECT_TRUE(!event.starts_with("khit") || effects.contains(event)) << event;

  EXPECT_EQ(Unnamed(effects, events), Names{});
  EXPECT_EQ(Unnamed(tracks), Names{});
}

TEST_F(NamesTest, EveryTextThatIsNamedIsThereAndNoOther) {
  Names paths, keys;
  Walk(english, [&](Node, const std::string& path, const std::string& key) { paths.insert(path), keys.insert(key); });
  ExpectKnown({"CommonText", "Toast", "Refuse"}, paths, "common/");
  ExpectKnown({"UiText"}, paths, "ui/");
  for (const SourceLiteral& literal : SourceLiterals()) {
    // A literal outside lang() has an empty textPath. It passes because Walk() visits the root
    // with the empty path, which puts "" among the paths.
    EXPECT_TRUE(literal.isPiece || paths.contains(literal.textPath)) << literal.place << ": " << literal.textPath;
  }
  EXPECT_EQ(Unnamed(keys, RuleWords()), Names{});

  for (const std::string& table : Stems("data", ".json")) {
    // Code subscripts the data tables with literals too, so their keys join the English ones
    // before "[]" is checked.
    Walk(ShippedTable(table), [&](Node, auto&, const std::string& key) { keys.insert(key); });
  }
  ExpectKnown({"[]"}, keys);
}

TEST_F(NamesTest, EverySpriteThatIsNamedIsThereAndNoOther) {
  const Names sprites = Sprites();
  ExpectKnown({"SetSprite", "Back"}, sprites);
  const Names columns{"sprite", "spritename", "spr", "payment", "reward", "rewardtype", "minerals", "skilltype"};
  for (const std::string& table : Stems("data", ".json")) {
    Walk(ShippedTable(table), [&](Node node, auto&, const std::string& key) {
      // Text that is empty or all digits is not taken for a name. Entries of a list carry the
      // list's key, so a list under "reward" is checked entry by entry.
      const bool isName = node.IsText() && node.Text().find_first_not_of("0123456789") != std::string::npos;
      EXPECT_TRUE(!isName || !columns.contains(key) || sprites.contains(node.Text())) << node.Path();
    });
  }
  // These lists stand under "type", which is not among the columns above, so they are checked on
  // their own.
  for (const Node list :
       {dark["army"]["type"], relic["normal"]["type"], relic["rare"]["type"], quest["daily"]["type"]}) {
    for (const Node name : list) EXPECT_TRUE(sprites.contains(name.Text())) << name.Path();
  }
  ExpectSeries(sprites, "#_sword", growth["amplification"]["contents"].Count());
  ExpectSeries(sprites, "solspr/#", dark["army"]["type"].Count());
  for (const char* rune : {"rune_#", "rune/rune_#"}) ExpectSeries(sprites, rune, relic["rune"]["Grade"].Count());
  ExpectSeries(sprites, "mine_#", mine.Count());
  ExpectSeries(sprites, "hero_#", heroes);
  ExpectSeries(sprites, "dragon_portrait_#", dungeon["dragon"]["reward"].Count());

  // A recipe bakes a part for every row of its table, also for the few figures that go without it.
  Names parts;
  for (const std::string& family : TextsOf(stage["enemy"]["type"])) {
    ExpectSeries(sprites, family + "/#/shot", stage["enemy"][family].Count());
    // All rows of a family shrink to one form, so "mon_farmer/7/shot" is covered by
    // "mon_farmer//shot" even if no rig shows it.
    parts.insert(WithoutDigits(family + "/0/shot"));
  }
  for (const std::string& picture : PicturesOfRigs()) parts.insert(WithoutDigits(picture));
  // A sprite that nothing names still passes when a rig shows it, or shows one that differs only
  // in its digits.
  for (const std::string& sprite : Unnamed(sprites, RuleWords())) {
    EXPECT_TRUE(parts.contains(WithoutDigits(sprite))) << "nothing shows " << sprite;
  }
}

TEST_F(NamesTest, EveryAnimationSkinAndEventThatIsNamedIsThere) {
  // All rigs are merged here, so a name passes when any one of them holds it.
  const RigNames rigs;
  ExpectKnown({"Play"}, rigs.animations);
  ExpectKnown({"event =="}, rigs.events);
  ExpectSeries(rigs.animations, "stage_#", 3);
  ExpectSeries(rigs.animations, "prologue_#", english["prologue"].Count());
  for (const char* spirit : {"#_dark_idle", "#_dark_atk"}) ExpectSeries(rigs.animations, spirit, spirits);
  for (const char* name : {"dragon_knight", "dragon", "breath", "dragon_hit"}) {
    const RigData rig(resources(), name);
    // Each of the four rigs needs every skin in the dragon's list, not just one rig among them.
    for (const Node skin : dungeon["dragon"]["skin"]) EXPECT_TRUE(rig.FindSkin(skin.Text())) << name << skin.Path();
  }
  const std::pair<const char*, std::size_t> looks[] = {{"hero", 5}, {"angel", 20}, {"mon_machine", 5}};
  for (const auto& [rig, count] : looks) EXPECT_EQ(RigData(resources(), rig).looks().size(), count) << rig;
  EXPECT_EQ(RigData(resources(), "goblin").skins().size(), 3u);
}

}  // namespace
}  // namespace ember
