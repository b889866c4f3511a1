/*
 * Walks through the windows beside the main game: quests, attendance, presents, mail, cloud saves,
 * options and rankings. A test prepares the record or the cloud, presses the buttons and, where
 * something has to last, restarts the game and reads it from the save. The cloud is a local file
 * and a local account object, so a test decides what it holds and at which step it fails.
 */
#include <filesystem>

#include "core/Core.h"
#include "engine/base/Files.h"
#include "platform/services/LocalServices.h"
#include "support/GameTest.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_04.h"

namespace ember {
namespace {

constexpr double kHour = 3600;

class SideWindowsTest : public GameTest {
 protected:
  // Opens the option window only if its contact entry is not already on screen, so calls can
  // follow one another whether it is open or closed.
  void Choose(const std::string& option) {
    if (!Shows(lang()["option"]["contact"].Text())) TapOn("option");
    TapOn("cells/" + option + "/option");
    Wait(0.5);
  }
  void AnswerYes() {
    TapOn("yesPop/yes");
    Wait(0.5);
  }
  void SetCloud(const std::string& json) {
    std::filesystem::create_directories(options.dataDir + "/cloud");
    WriteFileAtomically(options.dataDir + "/cloud/database.json", json);
  }
  long Gems() { return std::stol(Record().baseData.jem); }
};

TEST_F(SideWindowsTest, ADailyQuestPaysOnceAndALifetimeOneForEveryMultiple) {
  EnterMainScene();
  const Node table = tables().json_Quest;
  // Takes whichever quest comes first that day, so its goal and reward are looked up by its key.
  auto& [dailyKey, daily] = *Record().Dic_Daily.begin();
  daily.curVal = table["daily"][dailyKey]["val"].Text();
  const int target = table["achivement"]["angel"]["val"].Int();
  // Three times the goal: a single claim pays three rewards and uses up the whole count.
  Record().Dic_Achivement.at("angel").curVal = std::to_string(3 * target);

  TapOn("achivement");
  TapOn(dailyKey + "/claim");
  EXPECT_EQ(Gems(), table["daily"][dailyKey]["reward"].Int());
  EXPECT_EQ(TextOf(dailyKey + "/claim/caption"), CommonText("complete"));
  EXPECT_ANY_THROW(TapOn(dailyKey + "/claim"));

  const long before = Gems();
  TapOn("tab_achivement/tab");
  TapOn("angel/claim");
  EXPECT_EQ(Gems() - before, 3 * table["achivement"]["angel"]["reward"].Int());
  EXPECT_EQ(Record().Dic_Achivement.at("angel").curVal, "0");
}

TEST_F(SideWindowsTest, OpeningTheQuestsCountsThePlayTimeAgainOnlyOnADayThatAsksForIt) {
  EnterMainScene();
  const auto countedByOpening = [&] {
    const std::string& seconds = Record().Dic_Achivement.at("playtime").curVal;
    Wait(30.7);
    // Read after the wait, so the ordinary counting during it is left out and just what the
    // opening adds is measured. With the daily quest present that is 30, the whole seconds of
    // 30.7.
    const int before = std::stoi(seconds);
    UI_P_03::Get().OpenAc();
    UI_P_03::Get().CloseAc();
    return std::stoi(seconds) - before;
  };
  Record().Dic_Daily.erase("d_playtime");
  EXPECT_EQ(countedByOpening(), 0);
  Record().Dic_Daily.Set("d_playtime", {.curVal = "0"});
  EXPECT_EQ(countedByOpening(), 30);
}

TEST_F(SideWindowsTest, AttendanceWaitsTwelveHoursAndWrapsAfterDayFifteen) {
  // Index 13 is the fourteenth day. The first claim pays rewards[13], the second rewards[14], and
  // then curAttGot goes back to 0 and attLv rises by one.
  EnterMainScene([](Player& save) { save.baseData.curAttGot = 13; });
  const Node rewards = tables().json_Project["option"]["attendance"]["rewardnum"];
  Choose("daily");
  TapOn("attendance/claim");
  const auto passTime = [&](double seconds) {
    driver().Away(seconds);
    Record().dic_Time.erase("lastcon");  // keeps the offline reward out of the way
    Wait(1.5);
  };
  // One minute short of twelve hours: the claim must be ignored and the caption counts the last
  // minute down. The 60 s after it complete the wait.
  passTime(12 * kHour - 60);
  TapOn("attendance/claim");
  EXPECT_EQ(Gems(), rewards[13].Int());
  EXPECT_THAT(TextOf("attendance/claim/caption"), testing::StartsWith("00:00:5"));
  passTime(60);
  TapOn("attendance/claim");
  EXPECT_EQ(Gems(), rewards[13].Int() + rewards[14].Int());
  EXPECT_EQ(Record().baseData.curAttGot, 0);
  EXPECT_EQ(Record().baseData.attLv, 1);
}

TEST_F(SideWindowsTest, APresentIsTakenForGood) {
  EnterMainScene();
  TapOn("present");
  TapOn("presents/list/content/rows/0/claim");
  // Comes straight after the claim, so the gems and the mark on the present must both have reached
  // the save by then.
  Restart();
  EXPECT_EQ(Gems(), lang()["present"]["reward"][0].Int());
  EXPECT_TRUE(Record().List_Present[0].isRecived);
  EXPECT_FALSE(Record().List_Present[1].isRecived);
}

TEST_F(SideWindowsTest, MailIsGrantedOnceForEachNumberAndNeverWhenMalformed) {
  // Each text holds a switch, a number, a reward and an amount; beside it stands the ticket total
  // expected afterwards. Number 7 pays once, -5 is refused, and "false" pays nothing without using
  // up number 9, which then brings 3 + 2 = 5.
  const std::pair<const char*, int> days[] = {{"true,7,free_char,3", 3},
                                              {"true,7,free_char,3", 3},
                                              {"true,8,free_char,-5", 3},
                                              {"false,9,free_char,3", 3},
                                              {"true,9,free_char,2", 5}};
  // One new save for the whole loop, because the numbers already granted have to be remembered
  // across its restarts.
  StartFrom({});
  for (const auto& [present, tickets] : days) {
    SetCloud(std::string(R"({"present":")") + present + R"("})");
    Restart();
    EnterMainScene();
    Wait(0.5);
    if (Record().baseData.freeChar < tickets) {
      TapOn("mail");
      TapOn("dailyPresent/claim");
    }
    // Should the window be opened all the same, its button must not pay.
    EXPECT_ANY_THROW(TapOn("mail")) << present;
    UI_P_04::Get().OpenDailyPresent();
    TapOn("dailyPresent/claim");
    EXPECT_EQ(Record().baseData.freeChar, tickets) << present;
  }
}

TEST_F(SideWindowsTest, ACloudLoadAndARestartBringBackTheSavedGame) {
  EnterMainScene([](Player& save) { save.baseData.wing = "77"; });
  Choose("save");
  // Before the first upload there is no save time to show, only dots.
  EXPECT_TRUE(Shows("....:..:..:.."));
  AnswerYes();
  // Changed after the upload, so that 77 can only come from the cloud. Closing the game after the
  // load must not write this 5 over it.
  Record().baseData.wing = "5";
  Choose("load");
  EXPECT_TRUE(Shows(Record().dic_Time.at("save").ToString()));
  AnswerYes();
  Wait(5);
  TapOn("conPop/ok");
  EXPECT_TRUE(driver().HasQuit());
  Restart();
  EXPECT_EQ(Record().baseData.wing, "77");
}

TEST_F(SideWindowsTest, ACloudFailureSaysSoAndLeavesNoOverlay) {
  EnterMainScene();
  LocalAccount& account = driver().outside().account;
  account.failing = true;
  Choose("save");
  EXPECT_TRUE(Shows(CommonText("loginfail")));
  AnswerYes();

  account.failing = false;
  // The login works again and the save now breaks at its commit. Nothing has been stored, so the
  // load ends with the same message.
  account.failingStep = LocalAccount::Step::Commit;
  for (const char* option : {"save", "load"}) {  // the load finds nothing
    Choose(option);
    AnswerYes();
    EXPECT_EQ(TextOf("toast/plate/text"), CommonText("fail")) << option;
    // Lets the first message go, so that the second round does not read it again.
    Wait(2);
  }
  // Works only if nothing is left lying over the window.
  TapOn("optionWindow/close");
}

TEST_F(SideWindowsTest, TheSwitchesAndTheLanguageSurviveTheRestart) {
  EnterMainScene();
  Choose("bgm");
  // Chosen last because changing the language quits the game; the restart then shows both
  // settings.
  Choose("language");
  TapOn("Korean/choose");
  TapOn("conPop/ok");
  EXPECT_TRUE(driver().HasQuit());
  Restart();
  EXPECT_FALSE(Record().baseData.isBgmOn);
  EXPECT_TRUE(Record().baseData.isEffectOn);
  EXPECT_TRUE(Shows("시작"));
}

TEST_F(SideWindowsTest, TheRankingsShowTheReportedScores) {
  EnterMainScene([](Player& save) {
    save.baseData.bestMeterScore = "12345000000000";
    save.baseData.dragonClear = 4;
  });
  Choose("ranking");
  // The score is shown in units of 10,000,000,000 with the rest dropped: 12345000000000 gives
  // 1234.5, so 1,234. The dragon ranking shows one more than dragonClear, so 4 becomes 5.
  EXPECT_EQ(TextOf("rankmeter/score"), "1,234");
  EXPECT_EQ(TextOf("rankdragon/score"), "5");
  TapOn("rankings/close");
  TapOn("optionWindow/close");
}

}  // namespace
}  // namespace ember
