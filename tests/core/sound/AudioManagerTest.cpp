/*
 * Tests the game's audio manager with a speaker that only keeps a record. The fixture builds an
 * asset directory of empty clips and hands it and the speaker to the host; the tests then launch
 * the game and read which clips were started and which still play.
 */
#include <filesystem>

#include "engine/sound/SoundPlayer.h"
#include "support/CoreTest.h"

namespace ember {

namespace {

using testing::ElementsAre;

/// Every clip plays until it is stopped.
struct EndlessSpeaker : Speaker {
  Voice Play(const SoundClip& clip, float, bool) override {
    started.push_back(clip.name);
    // The number of clips started so far serves as the voice, so no voice is given out twice.
    return *playing.insert(std::ssize(started)).first;
  }
  void Stop(Voice voice) override { playing.erase(voice); }
  bool IsPlaying(Voice voice) override { return playing.contains(voice); }

  std::vector<std::string> started;
  std::set<Voice> playing;
};

class Audio : public CoreTest {
 protected:
  // The clips can be empty because the speaker looks only at their names. The tables come from the
  // real assets through a link, as the game needs them to launch.
  Audio() {
    for (const std::string clip : {"bgm/intro", "bgm/nor", "bgm/hero", "bgm/dragon", "eff/btn"})
      scratch.Write("assets/sound/" + clip + ".ogg", "");
    std::filesystem::create_directory_symlink(std::filesystem::absolute(EMBER_ASSET_DIR "/data"),
                                              scratch / "assets/data");
  }
  Host MakeHost() override {
    Host made = CoreTest::MakeHost();
    made.assetDir = scratch / "assets";
    // The fixture keeps a share of the speaker, so a test can read it while the game uses it.
    made.speaker = speaker = std::make_shared<EndlessSpeaker>();
    return made;
  }

  std::shared_ptr<EndlessSpeaker> speaker;
};

TEST_F(Audio, ATrackIsRestartedOnlyByTheSwitch) {
  Launch();
  // The second "dragon" is already playing and "unknown" has no clip, so neither starts anything;
  // "intro" comes from the launch.
  for (const char* track : {"dragon", "dragon", "unknown"}) audio().PlayBgm(track);
  EXPECT_THAT(speaker->started, ElementsAre("intro", "dragon"));
  // Switching the music on picks the track by stage type, not the one heard last: a DRAGON stage
  // gets "nor".
  const std::pair<STAGETYPE, const char*> cases[] = {
      {STAGETYPE::DRAGON, "nor"}, {STAGETYPE::METER, "nor"}, {STAGETYPE::hero_3, "hero"}};
  for (const auto& [type, track] : cases) {
    hooks().game.stageType = [type = type] { return type; };
    audio().BgmOnOff(false);
    EXPECT_FALSE(audio().bgmSource->IsPlaying());
    audio().BgmOnOff(true);
    EXPECT_TRUE(audio().bgmSource->IsPlaying());
    EXPECT_EQ(speaker->started.back(), track);
  }
}

TEST_F(Audio, TheSavedSwitchesSilenceEverything) {
  Launch();
  player().baseData.isBgmOn = player().baseData.isEffectOn = false;
  data().SaveJsonData();
  Relaunch();
  audio().EffSound("btn");
  // The first launch had started "intro", so an empty list also shows that the relaunch got a new
  // speaker.
  EXPECT_THAT(speaker->started, ElementsAre());
}

TEST_F(Audio, EffectsTakeTheLastIdlePlayerAndAreDroppedWhenThereIsNone) {
  Launch();
  audio().EffSound("btn", 0.25f);
  EXPECT_EQ(audio().FindAudioSource("btn"), audio().effSource.back());
  EXPECT_EQ(audio().effSource.back()->volume, 0.25f);
  for (int i = 0; i < 60; ++i) audio().EffSound("btn");
  // There are 50 effect players and none falls idle here, so of 61 requests 11 are dropped.
  EXPECT_EQ(std::ranges::count(speaker->started, "btn"), 50);
  audio().EffONOff(false);
  EXPECT_EQ(speaker->playing.size(), 1u) << "the music plays on";
}

}  // namespace

}  // namespace ember
