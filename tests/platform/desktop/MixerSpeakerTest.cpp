/*
 * Plays real sound files through the mixer on SDL's dummy driver and checks which voices count as
 * playing. A voice returned by Play is used later to ask about that sound or stop it, even after
 * the sound has ended. The driver must be chosen before the speaker is made. The limiter is tested
 * by itself on a plain buffer.
 */
#include "platform/desktop/MixerSpeaker.h"

#include "support/EngineTest.h"

namespace ember {
namespace {

const SoundClip kEffect{"btn", EMBER_ASSET_DIR "/sound/eff/btn.wav"};
const SoundClip kTrack{"intro", EMBER_ASSET_DIR "/sound/bgm/intro.ogg"};

class MixerSpeakerTest : public EngineTest {
 protected:
  // Override priority makes this choice win over an audio driver set in the environment.
  static void UseDriver(const char* name) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE); }
};

TEST_F(MixerSpeakerTest, MixesFiftyEffectsOverOneTrack) {
  UseDriver("dummy");
  MixerSpeaker speaker;
  // There is one track at a time, so the second Play ends the first voice.
  const Speaker::Voice oldTrack = speaker.Play(kTrack, 1, true), track = speaker.Play(kTrack, 1, true);
  std::vector<Speaker::Voice> effects(50);
  for (Speaker::Voice& effect : effects) effect = speaker.Play(kEffect, 1, true);
  for (const Speaker::Voice effect : effects) EXPECT_TRUE(speaker.IsPlaying(effect));

  speaker.Stop(effects[3]);
  const Speaker::Voice successor = speaker.Play(kEffect, 1, true);
  // The new effect may have taken over the stopped one's channel. An old voice must not count as
  // playing, and stopping it must not silence the newcomer.
  for (const Speaker::Voice stale : {effects[3], oldTrack}) {
    EXPECT_FALSE(speaker.IsPlaying(stale));
    speaker.Stop(stale);
  }
  EXPECT_TRUE(speaker.IsPlaying(successor));
  EXPECT_TRUE(speaker.IsPlaying(track));
}

TEST_F(MixerSpeakerTest, APauseGivesTheDeviceBackAndKeepsTheTrack) {
  UseDriver("dummy");
  MixerSpeaker speaker;
  const Speaker::Voice track = speaker.Play(kTrack, 1, true);
  speaker.SetPaused(true);
  // A result of 0 means that the mixer has no open device.
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  speaker.SetPaused(false);
  EXPECT_TRUE(Mix_PlayingMusic() && speaker.IsPlaying(track));
  EXPECT_TRUE(speaker.IsPlaying(speaker.Play(kEffect, 1, true)));

  speaker.SetPaused(true);
  // Stopped while the device is closed, so resuming must not bring the track back.
  speaker.Stop(track);
  speaker.SetPaused(false);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(Limiter, TurnsAPeakDownWithoutCuttingItAndRecovers) {
  std::vector<float> mix(44100, 0.5f);
  mix[1] = -2;
  mix[2] = 1;
  Limiter().Apply(mix);
  EXPECT_EQ(mix.front(), 0.5f);
  // The peak of -2 is scaled by half the ceiling. The gain recovers slowly, so the next sample, 1,
  // comes out at about half the ceiling too, and the end of the buffer is back at full level.
  EXPECT_FLOAT_EQ(mix[1], -Limiter::kCeiling);
  EXPECT_NEAR(mix[2], Limiter::kCeiling / 2, 0.001);
  EXPECT_EQ(mix.back(), 0.5f);
}

TEST_F(MixerSpeakerTest, IsSilentWithoutADevice) {
  UseDriver("none such");
  MixerSpeaker speaker;
  // Without a device Play still returns a voice, but one that is not playing, so callers need no
  // special case.
  EXPECT_FALSE(speaker.IsPlaying(speaker.Play(kTrack, 1, true)));
  EXPECT_FALSE(speaker.IsPlaying(speaker.Play(kEffect, 1, true)));
  speaker.SetPaused(true);
}

}  // namespace
}  // namespace ember
