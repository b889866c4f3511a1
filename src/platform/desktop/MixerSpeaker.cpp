/*
 * Plays sound through SDL_mixer, with one streamed track and many short effects. Play hands out
 * rising voice numbers; track_ remembers the track's, and channelVoices_ the last voice on each
 * channel, so Stop and IsPlaying can find them again. A pause closes the device and frees the
 * loaded sounds but keeps track_, from which StartTrack resumes the music.
 */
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

// SDL_mixer calls this with each mixed buffer and its size in bytes: 8192 bytes are 2048 float
// samples.
void Limit(void* limiter, Uint8* mix, int bytes) {
  static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

}  // namespace

MixerSpeaker::MixerSpeaker() { Open(); }

MixerSpeaker::~MixerSpeaker() {
  Close();
  Mix_Quit();
}

void MixerSpeaker::Open() {
  const QuietStderr quiet;
  isOpen_ = audio_.IsUp() && Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples) == 0;
  if (!isOpen_) return;
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(Limit, &limiter_);
}

void MixerSpeaker::Close() {
  // A second call does nothing, so the destructor may follow a pause.
  if (!std::exchange(isOpen_, false)) return;
  // The limiter is unhooked and the sounds are freed while the mixer is still open; closing it
  // comes last.
  Mix_SetPostMix(nullptr, nullptr);
  music_.reset();
  effects_.clear();
  channelVoices_.fill(kNoVoice);
  Mix_CloseAudio();
}

Speaker::Voice MixerSpeaker::Play(const SoundClip& clip, float volume, bool loops) {
  if (!isOpen_) return kNoVoice;
  // Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of SDL_mixer's 128.
  const auto level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
  const int repeats = loops ? kForEver : 0;
  if (!clip.file.ends_with(".ogg")) return PlayEffect(clip.file, level, repeats);
  track_ = {++lastVoice_, clip.file, level, repeats};
  StartTrack();
  return track_.voice;
}

// On failure track_ is emptied, so Play returns kNoVoice and a later resume has nothing to start.
void MixerSpeaker::StartTrack() {
  music_.reset(Mix_LoadMUS(track_.file.c_str()));
  Mix_VolumeMusic(track_.volume);
  if (music_ && Mix_FadeInMusicPos(music_.get(), track_.repeats, 0, track_.startSeconds) == 0) return;
  LogUnreadable(track_.file);
  track_ = {};
}

Speaker::Voice MixerSpeaker::PlayEffect(const std::string& file, int volume, int repeats) {
  // A file that fails to load keeps its empty entry, so it is logged once and not tried again
  // until Close clears the cache.
  const auto [entry, isNew] = effects_.try_emplace(file);
  auto& effect = entry->second;
  if (isNew) effect.reset(Mix_LoadWAV(file.c_str()));
  if (isNew && !effect) LogUnreadable(file);
  const int channel = Mix_GroupAvailable(kAnyChannel);
  // With every channel busy the new effect is dropped; none of those playing is cut off.
  if (!effect || channel < 0) return kNoVoice;
  Mix_Volume(channel, volume);
  Mix_PlayChannel(channel, effect.get(), repeats);
  // Replaces the channel's former voice, so a late Stop for that one cannot halt the new effect.
  return channelVoices_[channel] = ++lastVoice_;
}

int MixerSpeaker::ChannelOf(Voice voice) const {
  const auto* found = std::ranges::find(channelVoices_, voice);
  return found == channelVoices_.end() ? -1 : static_cast<int>(found - channelVoices_.begin());
}

void MixerSpeaker::Stop(Voice voice) {
  if (voice == track_.voice) {
    music_.reset();
    track_ = {};
  } else if (IsPlaying(voice)) {
    Mix_HaltChannel(ChannelOf(voice));
  }
}

bool MixerSpeaker::IsPlaying(Voice voice) {
  if (voice == kNoVoice) return false;
  // While the device is closed the track counts as playing, since it is due to resume.
  if (voice == track_.voice) return !isOpen_ || Mix_PlayingMusic() != 0;
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerSpeaker::SetPaused(bool isPaused) {
  if (std::exchange(isPaused_, isPaused) == isPaused) return;
  if (isPaused) {
    // A track that has ended is forgotten here, or it would start again on resuming. This and the
    // position are read before Close, which frees the music.
    if (!IsPlaying(track_.voice)) track_ = {};
    if (music_) track_.startSeconds = Mix_GetMusicPosition(music_.get());
    Close();
  } else {
    Open();
    if (isOpen_ && track_.voice != kNoVoice) StartTrack();
  }
}

}  // namespace ember
