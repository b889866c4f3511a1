#include "platform/desktop/MixerSpeaker.h"

#include "support/EngineTest.h"

namespace ember {
namespace {

const SoundClip kEffect{"btn", EMBER_ASSET_DIR "/sound/eff/btn.wav"};
const SoundClip kTrack{"intro", EMBER_ASSET_DIR "/sound/bgm/intro.ogg"};

class MixerSpeakerTest : public EngineTest {
 protected:
  static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
};

TEST_F(MixerSpeakerTest, MixesFiftyEffectsOverOneTrack) {
  UseDriver("dummy");
  MixerSpeaker speaker;
  const Speaker::Voice oldTrack = speaker.Play(kTrack, 1, true), track = speaker.Play(kTrack, 1, true);
  std::vector<Speaker::Voice> effects(50);
  for (Speaker::Voice& effect : effects) effect = speaker.Play(kEffect, 1, true);
  for (const Speaker::Voice effect : effects) EXPECT_TRUE(speaker.IsPlaying(effect));

  speaker.Stop(effects[3]);
  const Speaker::Voice successor = speaker.Play(kEffect, 1, true);
  for (const Speaker::Voice stale : {effects[3], oldTrack}) {
    EXPECT_FALSE(speaker.IsPlaying(stale));
    speaker.Stop(stale);
  }
  EXPECT_TRUE(speaker.IsPlaying(successor));
  EXPECT_TRUE(speaker.IsPlaying(track));
}

TEST_F(MixerSpeakerTest, IsSilentWithoutADevice) {
  UseDriver("none such");
  MixerSpeaker speaker;
  EXPECT_FALSE(speaker.IsPlaying(speaker.Play(kTrack, 1, true)));
  EXPECT_FALSE(speaker.IsPlaying(speaker.Play(kEffect, 1, true)));
  speaker.SetPaused(true);
}

}  // namespace
}  // namespace ember
