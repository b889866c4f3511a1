/*
 * Walks through the game's screens by tapping and proofreads the text at each stop, once per
 * language. Begin prepares a save, enters the main scene and clears away what would cover it; only
 * the tour of the first minute starts at the title instead. From there Visit and its relatives tap
 * a way in, hand the stop to Inspect and tap a way out. A fault is reported as a failure that does
 * not end the walk, so one run can list many.
 */
#include <cstdlib>
#include <set>

#include "battle/GoblinObj.h"
#include "battle/LevelManager.h"
#include "core/Core.h"
#include "engine/draw/Placement.h"
#include "engine/widgets/Label.h"
#include "harness/SampleSaves.h"
#include "menus/UI_P_01.h"
#include "support/GameTest.h"
#include "support/Legibility.h"
#include "ui/Feedback.h"

namespace ember {
namespace {

/// The same in every language: the game's fixed texts and the grades.
const std::set<std::string> kUniversalWords{"Lv", "LV",  "MAX", "OK", "BONUS", "DAY", "x",  "X",  "sec",
                                            "ON", "OFF", "D",   "C",  "CC",    "B",   "BB", "A",  "AA",
                                            "S",  "SS",  "R",   "SR", "L",     "SL",  "UR", "UL", "English"};

/// Goes everywhere by real taps and inspects each stop. With EMBER_TOUR_SHOTS set to a folder, it leaves a picture of
/// each there.
class Tour : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  // The language has to be set before Start builds the driver from the options, and the
  // constructor is early enough for that.
  Tour() { options.language = GetParam(); }

  // The record's name goes into the picture names, and "late" also raises every mine to level 30.
  // The tour of the dungeons uses another name, so its mines stay as its edit leaves them.
  void Begin(std::string record, const Edit& edit) {
    record_ = std::move(record);
    EnterMainScene([&](Player& save) {
      edit(save);
      if (record_ == "late") {
        for (auto& [mine, level] : save.Dic_Mine) level = 30;
      }
      // A sword that the forge found by itself would put its notice in the way.
      for (const char* work : {"AUTOMAKE", "AUTOCOMPOSE"}) save.dic_Production.at(work).p_Lv = 0;
    });
    TapOn("board/forge");
    Wait(2);
    // The attendance window may or may not have opened by now; left open, it would cover the stops
    // that follow.
    if (Shows(lang()["attendance"]["title"].Text())) TapOn("attendance/close");
    Inspect("main");
  }

  // Settling comes first, so that a window is not judged halfway through its opening. A picture is
  // named after language, record and stop, such as "English-late-main.png".
  void Inspect(const std::string& stop, double settle = 0.5) {
    Wait(settle);
    Proofread(stop);
    if (const char* folder = std::getenv("EMBER_TOUR_SHOTS")) {
      driver().Shot(std::string(folder) + "/" + GetParam() + "-" + record_ + "-" + stop + ".png");
    }
  }

  /// For a label that shows one text of many: tries it with each in turn.
  void TryAll(std::string_view label, Node texts, const std::function<bool(const std::string&)>& suits = {}) {
    for (const Node text : texts) {
      // A node that is not a text is a nested table, and its texts are tried in the same way.
      // Without a filter every text is tried.
      if (!text.IsText()) {
        TryAll(label, text, suits);
      } else if (!suits || suits(text.Text())) {
        LabelAt(label).SetText(text.Text());
        // The text's own path serves as the stop, so a failure names the text at fault and not
        // just the label.
        Proofread(text.Path());
      }
    }
  }

  /// Taps a control, inspects what opens, and leaves by another control if one is given.
  void Visit(const std::string& stop, std::string_view way, std::string_view wayOut = {}, double settle = 0.5) {
    TapOn(way);
    Inspect(stop, settle);
    if (!wayOut.empty()) TapOn(wayOut);
  }

  // Works whether the menu is closed, shows another page or already shows this one; only in the
  // last case is the menu button left alone.
  void OpenPanel(const std::string& menu, const std::string& panel) {
    if (!UI_P_01::Get().menuGroup->IsOn() || UI_P_01::Get().curUI != menu) TapOn("menu_" + menu);
    TapOn("tab_" + panel + "/tab");
  }

  void VisitPanels() {
    const JsonManager& all = tables();
    const std::pair<std::string, Node> menus[] = {{"growth", all.json_Growth},
                                                  {"darkworld", all.json_Dark},
                                                  {"relic", all.json_Relic},
                                                  {"dungeon", all.json_Dungeon},
                                                  {"store", all.json_Store}};
    for (const auto& [menu, table] : menus) {
      TapOn("menu_" + menu);
      // The tabs come from the game's own tables, so a panel added there is toured without a
      // change here.
      for (const Node panel : table["menu"]) Visit(menu + "_" + panel.Text(), "tab_" + panel.Text() + "/tab");
      TapOn("menu_close");
    }
  }

  void VisitSideWindows() {
    // No way out is given here, because the next stop is another tab of the same window. The same
    // holds wherever a later visit starts from inside the window just opened.
    Visit("quests", "side/achivement");
    Visit("quests_lifetime", "tab_achivement/tab", "quests/close");
    Visit("book", "side/drawing");
    Visit("book_sword", "entries/0/info", "newObj/ok");
    Visit("book_soldiers", "tab_soldier/tab");
    Visit("book_soldier", "entries/0/info", "newObj/ok");
    TapOn("book/close");
    Visit("gifts", "side/present", "presents/close");
    Visit("mail", "side/mail", "dailyPresent/close");
    Visit("mines", "side/mine");
    Visit("mines_auto", "mines/auto", "yesPop/no");
    TapOn("mines/close");
    Visit("stages", "stageTitle", "stagePicker/close");
    TapOn("hud/help");
    for (const std::string page : {"0", "1", "2"}) {
      Inspect("help_" + page);
      // The button of the last page must end the help, since the next tap goes to the side menu
      // behind it.
      TapOn("page" + page + "/next");
    }
    // The option window stays open beneath the five windows visited from it and is closed last.
    Visit("options", "side/option");
    Visit("roll_call", "daily/option", "attendance/close");
    Visit("statistics", "stat/option", "stat/close");
    Visit("languages", "language/option", "languages/close");
    Visit("rankings", "ranking/option", "rankings/close");
    Visit("cloud_save", "save/option", "yesPop/no");
    TapOn("optionWindow/close");
  }

  void VisitDraw(const std::string& menu, const std::string& panel, const std::string& window) {
    OpenPanel(menu, panel);
    Visit(window, "board_btn");
    Visit(window + "_odds", window + "/odds", "infoPop/ok");
    // The draw window is kept open, as the batch button is in it too. The long settle times let
    // the draw play out before it is inspected.
    Visit(window + "_one", window + "/one", {}, 4);
    Visit(window + "_batch", window + "/batch", window + "/close", 6);
    TapOn("menu_close");
  }

  void VisitFight(const std::string& stop, std::string_view entrance) {
    Visit(stop + "_question", entrance, "yesPop/yes");
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its next
    // line.
    ASSERT_TRUE(WaitUntil([] { return level().isGameReady; }, 6));
    Inspect(stop + "_fight", 1.5);
    TapOn("side/door");
    TapOn("yesPop/yes");
    // Waits for the normal stage to be ready again, as the next entrance is tapped from there.
    ASSERT_TRUE(WaitUntil([] { return level().stageType == STAGETYPE::NOR && level().isGameReady; }, 10));
  }

 private:
  // Searches only the graphics that are placed for drawing, so a label that is not shown is not
  // found and the search throws.
  static Label& LabelAt(std::string_view pathSuffix) {
    for (const auto& [graphic, placement] : PlaceGraphics()) {
      if (PathEndsWith(graphic->object().Path(), pathSuffix)) return graphic->object().Get<Label>();
    }
    throw Error("nothing shows at " + std::string(pathSuffix));
  }

  void Proofread(const std::string& stop) {
    for (const std::string& fault : LegibilityFaults()) Report(stop, fault);
    for (const auto& [word, path] : LatinWords()) {
      // On a Korean screen "Lv" passes as universal, while a word such as "Sword" would be
      // reported as left untranslated. In English this check does not apply.
      if (GetParam() != "English" && !kUniversalWords.contains(word)) Report(stop, path + " says \"" + word + "\"");
    }
  }

  void Report(const std::string& stop, const std::string& fault) {
    // Faults are remembered without their stop: one that shows on ten screens is reported at the
    // first only.
    if (reported_.insert(fault).second) ADD_FAILURE() << stop << ": " << fault;
  }

  // This name serves the tour that never calls Begin.
  std::string record_ = "first";
  std::set<std::string> reported_;
};

TEST_P(Tour, OfTheFirstMinute) {
  Start();
  Inspect("title");
  TapOn("start");
  for (const Node picture : lang()["prologue"]) {
    // Nine seconds let the picture's text finish typing, so the whole of it is proofread.
    Inspect("prologue_" + picture.Key(), 9);
    TapOn("next");
  }
  Inspect("tutorial", 6);
  TryAll("box/line", lang()["tutorial"]["contents"]);
}

TEST_P(Tour, OfANewGame) {
  Begin("new", [](Player&) {});
  TryAll("mission/claim/text", lang()["tutorial"]["content"]);
  Toast("lackofgold");
  // A toast soon fades, so it is inspected after a tenth of a second instead of the usual half.
  Inspect("toast", 0.1);
  // The toast is tried only with texts of a single line; the question window at the end of this
  // test gets all of them.
  TryAll("toast/plate/text", lang()["common"], [](const std::string& text) { return text.find('\n') == text.npos; });
  VisitPanels();
  VisitSideWindows();
  for (const std::string boost : {"gold", "hp"}) Visit("boost_" + boost, "boosts/" + boost, "yesPop/no");
  Visit("boost_power", "boosts/power");
  Visit("ad", "yesPop/yes");
  // Six seconds outlast the ad that was just accepted, so this stop shows the boost at work.
  Inspect("boosted", 6);
  driver().Back();
  Inspect("exit");
  // The exit question is still open and lends its label to every common text.
  TryAll("yesPop/text", lang()["common"]);
}

TEST_P(Tour, OfALateGame) {
  Begin("late", MakeLateGame);
  VisitPanels();
  VisitSideWindows();
  VisitDraw("darkworld", "army", "soldierDraw");
  VisitDraw("relic", "rune", "runeDraw");
  OpenPanel("relic", "normal");
  Visit("relic_found", "board_btn", "newObj/ok");
  OpenPanel("growth", "carve");
  Visit("carving", "carve/0/buy", "carveWindow/take");
  OpenPanel("store", "package");
  Visit("package", "package/2/buy", "reward/ok");
  OpenPanel("dungeon", "hero");
  Visit("hero_rewards", "hero/0/rewards", "rewardView/close");
  TapOn("menu_close");
  TapOn("skills/0");
  Visit("skill_reset", "skills/reset", "payPop/no");

  // The goblin is brought out by hand, so the tour need not wait for one to appear. It is tapped
  // through its collider, not by a path.
  GoblinObj& goblin = *level().goblin;
  goblin.SetActive(true);
  goblin.SetUp();
  Wait(1);
  TapOn(*goblin.coll);
  Inspect("loot", 4);
}

TEST_P(Tour, OfTheDungeons) {
  Begin("dungeons", [](Player& save) {
    MakeLateGame(save);
    // Copies the gold as MakeLateGame left it, so it has to come after that call.
    save.baseData.hp = save.baseData.gold;
  });
  const std::pair<std::string, const char*> entrances[] = {{"ambush", "ambush/0/enter"},
                                                           {"prison", "prison/enter"},
                                                           {"hero", "hero/4/enter"},
                                                           {"angel", "board_btn"},
                                                           {"dragon", "board_btn"}};
  for (const auto& [dungeon, entrance] : entrances) {
    OpenPanel("dungeon", dungeon);
    VisitFight(dungeon, entrance);
  }
  VisitFight("meter", "side/meter");
}

// The language becomes the last part of the test's name, which GoogleTest allows only with
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Tour, testing::Values("English", "Korean", "Japanese"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace ember
