#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/sound/Speaker.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/SdlSubsystem.h"

namespace ember {

/// Streams one Ogg track at a time and mixes effects over it. Without a sound device it is silent.
class MixerSpeaker : public Speaker {
 public:
  static constexpr int kChannels = 50;

  MixerSpeaker();
  ~MixerSpeaker() override;

  Voice Play(const SoundClip& clip, float volume, bool loops) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) override;
  /// Holds every sound where it is.
  void SetPaused(bool isPaused);

 private:
  Voice PlayTrack(const std::string& file, int volume, int repeats);
  Voice PlayEffect(const std::string& file, int volume, int repeats);
  /// -1 when the voice has none, or has lost it to another.
  int ChannelOf(Voice voice) const;

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool isOpen_ = false;
  bool isPaused_ = false;
  Voice lastVoice_ = kNoVoice;
  Owned<Mix_Music, Mix_FreeMusic> track_;
  Voice trackVoice_ = kNoVoice;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<Voice, kChannels> channelVoices_{};
};

}  // namespace ember
