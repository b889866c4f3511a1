/*
 * Holds each shipped language to the English table, to the game tables that refer to its texts,
 * and to the glyphs of the font. The suite runs once per file in the language directory, so a file
 * added there is tested without a change here. Each test object loads its own language into
 * `texts` and reaches the game tables through its ShippedTables base. Texts are addressed by
 * slash-separated paths, in which a number picks an entry of a list.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "content/ShippedTables.h"
#include "engine/widgets/TextLayout.h"
#include "platform/desktop/render/Font.h"

namespace ember {
namespace {

std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(EMBER_SOURCE_DIR "/assets/data/language")) {
    names.push_back(file.path().stem());
  }
  return names;
}

// Whatever has no children counts as a leaf, so an empty list yields a path too. List entries are
// numbered and other children go by key: {"a": ["x", "y"]} gives "a/0/" and "a/1/".
void CollectLeafPaths(Node node, const std::string& path, std::vector<std::string>& paths) {
  if (node.Count() == 0) paths.push_back(path);
  int index = 0;
  for (Node child : node) {
    CollectLeafPaths(child, path + (node.IsList() ? std::to_string(index++) : child.Key()) + "/", paths);
  }
}

std::vector<std::string> LeafPaths(Node root) {
  std::vector<std::string> paths;
  CollectLeafPaths(root, "", paths);
  // Sorting makes the comparison blind to the order in which a translation lists its keys.
  std::ranges::sort(paths);
  return paths;
}

class TextsTest : public testing::TestWithParam<std::string>, protected ShippedTables {
 protected:
  // Pieces are the commas plus one, so a text without a comma is one piece and "a,b" is two. A
  // comma added for style in a translation therefore fails here.
  void ExpectPieces(int pieces, std::initializer_list<const char*> paths) const {
    for (const char* path : paths) EXPECT_EQ(std::ranges::count(NodeAt(texts, path).Text(), ',') + 1, pieces) << path;
  }

  // Looks for the text of each key node, not for the name under which the node itself is stored.
  void ExpectTextForEach(Node keys, const char* section) const {
    for (Node key : keys) EXPECT_TRUE(NodeAt(texts, section).Has(key.Text())) << section << "/" << key.Text();
  }

  // GoogleTest sets the parameter before it constructs the fixture, which is why GetParam()
  // already works in a member initializer.
  Table texts = ShippedTable("language/" + GetParam());
};

TEST_P(TextsTest, HasTheKeysAndRulesOfEnglish) {
  const Table english = ShippedTable("language/English");
  EXPECT_EQ(LeafPaths(texts), LeafPaths(english));
  // Equal leaf paths say nothing about the values. These four sections are data rather than prose,
  // so their content must match English too.
  for (const char* rule : {"present/reward", "tutorial/seq", "option/type", "Language/Lan"}) {
    EXPECT_EQ(NodeAt(texts, rule).ToJson(), NodeAt(english, rule).ToJson());
  }
}

TEST_P(TextsTest, SplitTextsHoldThePiecesThatTheirReadersTake) {
  ExpectPieces(2, {"common/gold", "common/jem", "common/soul", "common/dstone", "common/pstone", "common/wing",
                   "common/stage_ambush", "common/angellv", "common/angerlv", "common/prisonentrance",
                   "common/meterend", "common/gacha", "common/lastsave", "common/load"});
  ExpectPieces(2,
               {"growth/lab/lapproduction/0", "growth/lab/lapcompose/0", "darkworld/spirit/lock", "mine/title",
                "store/growthpack/sword/content", "store/growthpack/spirit/content", "store/growthpack/stage/content"});
  ExpectPieces(2, {"dungeon/ambush/itemtitle", "dungeon/prison/title", "dungeon/prison/itemtitle",
                   "dungeon/angel/content", "dungeon/angel/item", "dungeon/dragon/name", "dungeon/dragon/item"});
  ExpectPieces(3, {"dungeon/hero/content", "drawing/solcontent"});
  ExpectPieces(4, {"rune/stats", "attendance/subtitle"});

  for (const char* path : {"growth/lab/labproratio/1", "growth/lab/labcomratio/1"}) {
    ExpectPieces(2, {path});
    // Beyond the two pieces, the text must be free of quotes, blanks, signs, dots, colons and the
    // letters T and Z: "3,7" passes and "3, 7" does not.
    EXPECT_EQ(NodeAt(texts, path).Text().find_first_of("\" -_.:\tTZ"), std::string::npos) << path;
  }
}

TEST_P(TextsTest, ListsAreAsLongAsTheTablesThatTheyName) {
  // Expected lengths come from the tables, either as the count of a list or, in the store, as the
  // number stored in itemnumber. The last four are tied to the language's own data or to fixed
  // numbers: with 3 entries in tutorial/seq, tutorial/contents needs 4.
  const std::pair<const char*, int> lengths[] = {{"growth/menu", growth["menu"].Count()},
                                                 {"darkworld/menu", dark["menu"].Count()},
                                                 {"relic/menu", relic["menu"].Count()},
                                                 {"dungeon/menu", dungeon["menu"].Count()},
                                                 {"store/menu", store["menu"].Count()},
                                                 {"Quest/menu", quest["menu"].Count()},
                                                 {"drawing/menu", project["drawing"]["menu"].Count()},
                                                 {"growth/enchant/title", growth["enchant"]["contents"].Count()},
                                                 {"growth/production/title", growth["production"]["contents"].Count()},
                                                 {"sol", dark["army"]["type"].Count()},
                                                 {"relic/normal/title", relic["normal"]["type"].Count()},
                                                 {"relic/rare/title", relic["rare"]["type"].Count()},
                                                 {"dungeon/hero/heroname", dungeon["hero"]["reward"].Count()},
                                                 {"store/package/title", store["package"]["itemnumber"].Int()},
                                                 {"store/jewly/title", store["jems"]["itemnumber"].Int()},
                                                 {"store/free/title", store["free"]["itemnumber"].Int()},
                                                 {"store/mileage/subtitle", store["mileage"]["itemnumber"].Int()},
                                                 {"store/mileage/subCon", store["mileage"]["itemnumber"].Int()},
                                                 {"present/contents", texts["present"]["reward"].Count()},
                                                 {"tutorial/contents", texts["tutorial"]["seq"].Count() + 1},
                                                 {"tutorial/content", 18},
                                                 {"prologue", 5}};
  for (const auto& [path, count] : lengths) EXPECT_EQ(NodeAt(texts, path).Count(), count) << path;
}

TEST_P(TextsTest, EveryKeyOfATableHasItsText) {
  ExpectTextForEach(quest["daily"]["type"], "Quest");
  ExpectTextForEach(quest["achivement"]["type"], "Quest");
  ExpectTextForEach(quest["mission"]["type"], "mission");
  ExpectTextForEach(project["carve"]["carvename"], "common");
  ExpectTextForEach(project["carve"]["carvename"], "growth/carve");
  ExpectTextForEach(dungeon["hero"]["reward"], "common");
  ExpectTextForEach(dark["spirit"]["skilltype"], "darkworld/spirit");
  ExpectTextForEach(dark["zerak"]["itemtype"], "darkworld/zerak");
  ExpectTextForEach(texts["option"]["type"], "option");
  for (Node kind : {relic["normal"], relic["rare"]}) {
    // Each type names an entry of its own kind, and that entry's stat list names the texts. Rare
    // relics have no section of their own here: their stats are looked up under relic/normal as
    // well.
    for (Node key : kind["type"]) ExpectTextForEach(kind[key.Text()]["stat"], "relic/normal");
  }
  for (Node pit : mine) {
    EXPECT_TRUE(texts["mine"].Has(pit.Key())) << pit.Key();
    ExpectTextForEach(pit["minerals"], "common");
  }
  // Sword texts are keyed by number from zero, so three entries in contents ask for 0_sword,
  // 1_sword and 2_sword.
  for (int sword = 0; sword < growth["amplification"]["contents"].Count(); ++sword) {
    EXPECT_TRUE(texts["common"].Has(std::to_string(sword) + "_sword")) << sword;
  }
}

TEST_P(TextsTest, TheFontHasEveryCharacter) {
  Font font;
  // Walks the whole table as JSON, so keys and punctuation must have glyphs as well as the texts.
  for (const char32_t code : DecodeUtf8(texts.ToJson())) {
    EXPECT_TRUE(font.HasGlyph(code)) << EncodeUtf8({&code, 1});
  }
}

TEST_P(TextsTest, NoTypedLineIsEmpty) {
  for (Node script : {texts["prologue"], texts["tutorial"]["contents"]}) {
    for (Node lines : script) {
      // Without this check a block with no lines would pass, since the loop below would have
      // nothing to compare.
      EXPECT_GT(lines.Count(), 0) << lines.Path();
      for (Node line : lines) EXPECT_NE(line.Text(), "") << line.Path();
    }
  }
}

// The file's stem becomes part of the test name, and GoogleTest accepts only letters, digits and
// underscores there, without duplicates. A language file has to be named accordingly.
INSTANTIATE_TEST_SUITE_P(Languages, TextsTest, testing::ValuesIn(ShippedLanguages()),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace ember
