#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/sound/Speaker.h"
#include "platform/desktop/Limiter.h"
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
  /// A pause gives the device back, which would else be fed silence all along. Effects end; the track keeps its place.
  void SetPaused(bool isPaused);

 private:
  struct Track {
    Voice voice = kNoVoice;
    std::string file;
    int volume = 0, repeats = 0;
    double startSeconds = 0;
  };

  void Open();
  void Close();
  void StartTrack();
  Voice PlayEffect(const std::string& file, int volume, int repeats);
  /// -1 when the voice has none, or has lost it to another.
  int ChannelOf(Voice voice) const;

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  bool isOpen_ = false;
  bool isPaused_ = false;
  Voice lastVoice_ = kNoVoice;
  Limiter limiter_;
  Track track_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<Voice, kChannels> channelVoices_{};
};

}  // namespace ember
