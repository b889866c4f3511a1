/*
 * Plays one music track at a time through bgmSource, and effects through a pool of players made in
 * OnCreate. The first frame indexes the clips of two folders by name and then starts the intro, so
 * names asked for earlier are unknown and stay silent. PlayBgm and Cue both consult the record's
 * switches; Cue only readies an idle player, and its caller starts it.
 */
#include "core/sound/AudioManager.h"

#include "core/DataManager.h"
#include "core/Hooks.h"
#include "engine/data/Resources.h"
#include "engine/sound/SoundPlayer.h"

namespace ember {

namespace {

constexpr float kMusicVolume = 0.5f;

bool IsSwitchedOn(bool BaseData::*setting) {
  const DataManager* manager = DataManager::Existing();
  return manager && manager->HasRecord() && manager->data_1.baseData.*setting;
}

std::string_view TrackOf(STAGETYPE type) {
  if (type == STAGETYPE::AMBUSH) return "ambush";
  if (type == STAGETYPE::ANGEL) return "angel";
  if (type == STAGETYPE::PRISON) return "prison";
  return IsHeroStage(type) ? "hero" : "nor";
}

void Set(SoundPlayer& source, const SoundClip* clip, float volume, bool loops) {
  source.clip = clip;
  source.volume = volume;
  source.loop = loops;
}

}  // namespace

void AudioManager::OnCreate() {
  for (Ref<SoundPlayer>& source : effSource) source = object().Add<SoundPlayer>();
}

void AudioManager::OnFirstFrame() {
  bgmClip = LoadClips("sound/bgm");
  effClips = LoadClips("sound/eff");
  PlayBgm("intro");
}

AudioManager::Clips AudioManager::LoadClips(const std::string& folder) {
  Clips clips;
  for (const SoundClip& clip : resources().ClipsIn(folder)) {
    // The map holds the clip's address, so the clip must stay in place for as long as it can be
    // played.
    if (!clips.emplace(clip.name, &clip).second) throw Error(folder + " has two clips named " + clip.name);
  }
  return clips;
}

void AudioManager::PlayBgm(std::string_view nm) {
  const auto track = bgmClip.find(nm);
  if (!IsSwitchedOn(&BaseData::isBgmOn) || track == bgmClip.end() || bgmSource->clip == track->second) return;
  Set(*bgmSource, track->second, kMusicVolume, true);
  BgmOn();
}

void AudioManager::BgmOnOff(bool isOn) {
  if (!isOn) return bgmSource->Stop();
  // PlayBgm reads the record's switch and not isOn, so the record must already say on for the
  // track to change. It also returns early when the track is already set, which is why BgmOn
  // follows.
  PlayBgm(TrackOf(hooks().game.stageType()));
  BgmOn();
}

void AudioManager::BgmOn() { bgmSource->Play(); }

void AudioManager::EffSound(std::string_view ss, float vol) {
  if (SoundPlayer* source = Cue(ss, vol, false)) source->Play();
}

void AudioManager::EffLoopSound(std::string_view ss, bool isPlay, float vol) {
  SoundPlayer* source = Cue(ss, vol, true);
  if (!source) return;
  if (isPlay) return source->Play();
  // This cannot find the player that Cue has just readied, because only playing ones are looked
  // at.
  if (SoundPlayer* playing = FindAudioSource(ss)) playing->Stop();
}

void AudioManager::EffONOff(bool isOn) {
  if (isOn) return;
  for (const Ref<SoundPlayer>& source : effSource) source->Stop();
}

SoundPlayer* AudioManager::FindAudioSource(std::string_view ss) const {
  for (const Ref<SoundPlayer>& source : effSource) {
    // IsPlaying comes first, since a player that was never cued need not have a clip to read.
    if (source->IsPlaying() && source->clip->name == ss) return source.Get();
  }
  return nullptr;
}

SoundPlayer* AudioManager::GetAudioSource() const {
  // With all 50 idle the first effect takes player 49, and the next takes 48 if 49 is still
  // playing.
  for (auto source = effSource.rbegin(); source != effSource.rend(); ++source) {
    if (!(*source)->IsPlaying()) return source->Get();
  }
  return nullptr;
}

SoundPlayer* AudioManager::Cue(std::string_view name, float volume, bool loops) const {
  const auto effect = effClips.find(name);
  if (!IsSwitchedOn(&BaseData::isEffectOn) || effect == effClips.end()) return nullptr;
  SoundPlayer* source = GetAudioSource();
  if (source) Set(*source, effect->second, volume, loops);
  return source;
}

}  // namespace ember
