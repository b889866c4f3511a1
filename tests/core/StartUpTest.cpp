/*
 * Starts the game over different contents of the data directory and checks what becomes of them:
 * no save, a good one, an older file, or one that cannot be played. A test prepares files or the
 * environment first, then calls Launch or Relaunch, and reads the outcome from the save on disk,
 * the logged errors and the notices shown. The later tests cover the order of the start-up notices
 * and the way from the start buttons to a scene.
 */
#include "core/lib/DataFiles.h"
#include "core/save/RecordJson.h"
#include "support/CoreTest.h"

namespace ember {

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUp : public CoreTest {
 protected:
  // Uses the game's own pass phrase, so a save built with it gets past decryption and is judged by
  // its JSON.
  std::string Encrypted(const std::string& json) { return AESCrypto(Setting("save_pass_phrase")).AESEncrypt128(json); }

  // Reads the files whatever they are called, so tests need not know under which name a broken
  // save is kept.
  std::vector<std::string> ContentsOfDataFiles() {
    std::vector<std::string> contents;
    for (const auto& file : fs::directory_iterator(host().dataDir)) contents.push_back(ReadWholeFile(file.path()));
    return contents;
  }

  /// Leaves nothing but an older file that holds 77 gold.
  void LeaveOlderFile() {
    Launch();
    player().baseData.gold = "77";
    Lib::BinarySerialize(player(), Save().OlderPath());
    // Launch has already written a current save, which would otherwise lie beside the older file.
    fs::remove(Save().Path());
    RestartEngine();
  }
};

TEST_F(StartUp, ANewGameIsWrittenAtOnceInTheDeviceLanguage) {
  deviceLanguage = "French";
  Relaunch();
  EXPECT_EQ(ObjectToJson(Save().Read().value()), ObjectToJson(player()));
  EXPECT_EQ(player().baseData.selLang, "French");
  // The device language is recorded as it is, although the texts in use come from the English
  // table.
  EXPECT_THAT(lang().Path(), HasSubstr("English"));
  EXPECT_EQ(player().List_Present.Count(), lang()["present"]["reward"].Count());
  EXPECT_FALSE(player().baseData.isTutorialEnd);
}

TEST_F(StartUp, ASaveIsPreparedButNotRewritten) {
  Launch();
  Relic& relic = player().Dic_NorRelic.at("nor_0");
  relic.rc_Lv = 4;
  // The bonus expected for level 4 is four times the relic's first value: a value of 5 would give
  // "20".
  const std::pair<std::string, std::string> bonus{
      relic.rc_Stat[0], std::to_string(4 * tables().json_Relic["normal"]["nor_0"]["val"][0].Int())};
  data().AddRune(2);
  ASSERT_TRUE(data().SaveJsonData());
  const std::string written = ReadWholeFile(Save().Path());

  RestartEngine();
  std::vector<std::pair<std::string, std::string>> bonuses;
  // The hook must be in place before Launch, because the bonuses are reported while the save is
  // being prepared.
  hooks().addRelicBonus = [&](const std::string& stat, const std::string& value) { bonuses.emplace_back(stat, value); };
  Launch();
  EXPECT_THAT(bonuses, Contains(bonus));
  // The test never sets this flag, and a new game starts with it false. It is turned on in memory
  // only, as the unchanged file below shows.
  EXPECT_TRUE(player().baseData.isTutorialEnd);
  EXPECT_EQ(data().runePower, player().List_Rune[2].power);
  EXPECT_EQ(ReadWholeFile(Save().Path()), written);
}

TEST_F(StartUp, TheOlderFileGoesOnlyOnceTheNewSaveIsWritten) {
  LeaveOlderFile();
  // fs::remove takes a directory only when it is empty. This one is, since the current save is
  // gone and the older file lies outside it. The plain file then put in its place makes saving
  // fail.
  fs::remove(host().dataDir);
  scratch.Write("data", "a file where the directory should be");
  Launch();
  EXPECT_THAT(TakeErrors(), Contains(HasSubstr("not saved")));
  EXPECT_THAT(shown.toasts, ElementsAre(CommonText("savefail")));
  EXPECT_TRUE(Save().OlderExists());

  fs::remove(host().dataDir);
  Relaunch();
  EXPECT_FALSE(Save().OlderExists());
  EXPECT_EQ(Save().Read()->baseData.gold, "77");
}

TEST_F(StartUp, EveryUnplayableSaveIsKeptAndANewGameStarts) {
  Launch();
  const std::string good = ReadWholeFile(Save().Path());
  player().baseData.gold = "12x";
  // The cases are an empty file, half a file, a foreign pass phrase, JSON cut short, a record
  // without content, and a complete record whose gold is no number.
  const std::vector<std::string> saves = {"",
                                          good.substr(0, good.size() / 2),
                                          AESCrypto("another pass phrase").AESEncrypt128("{}"),
                                          Encrypted("{\"baseData\":"),
                                          Encrypted("{}"),
                                          Encrypted(ObjectToJson(player()))};
  for (const std::string& save : saves) {
    scratch.Write("data/data.json", save);
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be played")));
    EXPECT_EQ(shown.notice, CommonText("savebroken"));
    EXPECT_EQ(Save().Read()->baseData.gold, "0");
  }
  // A superset, because the directory also holds the new game's save. All six texts must still be
  // there unchanged, so keeping one must not overwrite another.
  EXPECT_THAT(ContentsOfDataFiles(), testing::IsSupersetOf(saves));
}

TEST_F(StartUp, ASaveOfNullIsSimplyANewGame) {
  scratch.Write("data/data.json", Encrypted("null"));
  Launch();
  EXPECT_EQ(shown.notice, "");
  EXPECT_FALSE(Save().Read()->baseData.isTutorialEnd);
}

TEST_F(StartUp, TheBrokenSaveNoticeOutlastsTheNetworkAndVersionChecks) {
  scratch.Write("datadata_1.dat", "not an object graph");
  scratch.Write("data/cloud/database.json", R"({"version": "2.0"})");
  Launch();
  TakeErrors();
  // Leaving and returning must not replace the first notice. The version notice waits until the
  // button has been pressed.
  engine->Leave();
  engine->Return();
  EXPECT_EQ(shown.notice, CommonText("savebroken"));
  EXPECT_FALSE(Save().OlderExists());
  RunIfSet(shown.noticeButton);
  EXPECT_EQ(shown.notice, CommonText("difversion"));
}

TEST_F(StartUp, WithoutANetworkThePopUpStaysUntilARetryFindsOne) {
  local->network.reachable = false;
  Launch();
  // Pressing the button while the network is still away brings the same pop-up back, without a
  // loading overlay left behind.
  RunIfSet(shown.noticeButton);
  EXPECT_EQ(shown.notice, CommonText("notinternet"));
  EXPECT_FALSE(shown.loading);
  local->network.reachable = true;
  RunIfSet(shown.noticeButton);
  EXPECT_EQ(shown.notice, "");
}

TEST_F(StartUp, TheFirstStartButtonChoosesTheScene) {
  const std::tuple<void (DataManager::*)(), bool, const char*> cases[] = {
      {&DataManager::StartData, true, "proSc"},
      {&DataManager::StartData, false, "mainSc"},
      {&DataManager::StartGuest, false, "loadingSc"},
      {&DataManager::StartAccount, false, "loadingSc"}};
  for (const auto& [button, isPrologue, scene] : cases) {
    Relaunch();
    // Empty scenes are enough, as only the name of the active one is checked.
    for (const char* name : {"proSc", "loadingSc", "mainSc"}) scenes().Register(name, [](Object&) {});
    // This reference shows at the end that the manager outlives the change of scene.
    const Ref<DataManager> manager = data();
    player().baseData.isPrologue = isPrologue;
    (data().*button)();
    // A second press must not redirect the first: after StartGuest the scene is still loadingSc,
    // not mainSc.
    data().StartData();
    Frames(3);
    EXPECT_EQ(scenes().ActiveName(), scene);
    EXPECT_TRUE(manager);
  }
}

}  // namespace

}  // namespace ember
