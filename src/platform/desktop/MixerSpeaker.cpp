#include "platform/desktop/MixerSpeaker.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace ember {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 23 ms, which is how late a sound may start.
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;
constexpr int kAnyChannel = -1;

void LogUnreadable(const std::string& file) { LogError("cannot play " + file + ": " + Mix_GetError()); }

}  // namespace

MixerSpeaker::MixerSpeaker() {
  const QuietStderr quiet;
  isOpen_ = audio_.IsUp() && Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples) == 0;
  if (isOpen_) Mix_AllocateChannels(kChannels);
}

MixerSpeaker::~MixerSpeaker() {
  if (!isOpen_) return;
  track_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

Speaker::Voice MixerSpeaker::Play(const SoundClip& clip, float volume, bool loops) {
  if (!isOpen_) return kNoVoice;
  const auto level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
  const int repeats = loops ? kForEver : 0;
  return clip.file.ends_with(".ogg") ? PlayTrack(clip.file, level, repeats) : PlayEffect(clip.file, level, repeats);
}

Speaker::Voice MixerSpeaker::PlayTrack(const std::string& file, int volume, int repeats) {
  track_.reset(Mix_LoadMUS(file.c_str()));
  Mix_VolumeMusic(volume);
  const bool plays = track_ && Mix_PlayMusic(track_.get(), repeats) == 0;
  if (!plays) LogUnreadable(file);
  return trackVoice_ = plays ? ++lastVoice_ : kNoVoice;
}

Speaker::Voice MixerSpeaker::PlayEffect(const std::string& file, int volume, int repeats) {
  const auto [entry, isNew] = effects_.try_emplace(file);
  auto& effect = entry->second;
  if (isNew) effect.reset(Mix_LoadWAV(file.c_str()));
  if (isNew && !effect) LogUnreadable(file);
  const int channel = Mix_GroupAvailable(kAnyChannel);
  if (!effect || channel < 0) return kNoVoice;
  Mix_Volume(channel, volume);
  Mix_PlayChannel(channel, effect.get(), repeats);
  return channelVoices_[channel] = ++lastVoice_;
}

int MixerSpeaker::ChannelOf(Voice voice) const {
  const auto* found = std::ranges::find(channelVoices_, voice);
  return found == channelVoices_.end() ? -1 : static_cast<int>(found - channelVoices_.begin());
}

void MixerSpeaker::Stop(Voice voice) {
  if (!IsPlaying(voice)) return;
  if (voice == trackVoice_) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(ChannelOf(voice));
  }
}

bool MixerSpeaker::IsPlaying(Voice voice) {
  if (voice == kNoVoice) return false;
  if (voice == trackVoice_) return Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerSpeaker::SetPaused(bool isPaused) {
  if (!isOpen_ || std::exchange(isPaused_, isPaused) == isPaused) return;
  if (isPaused) {
    Mix_Pause(kAnyChannel);
    Mix_PauseMusic();
  } else {
    Mix_Resume(kAnyChannel);
    Mix_ResumeMusic();
  }
}

}  // namespace ember
