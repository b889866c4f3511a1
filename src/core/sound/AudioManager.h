#pragma once

#include <array>
#include <map>

#include "core/lib/SingleTon.h"

namespace ember {

class SoundPlayer;
struct SoundClip;

/// Plays music and effects by clip name. Without a record, with the record's switch off, or for an unknown name, it
/// stays silent.
class AudioManager : public SingleTon<AudioManager> {
 public:
  Ref<SoundPlayer> bgmSource;
  std::array<Ref<SoundPlayer>, 50> effSource;

  /// Never restarts the track that is already set.
  void PlayBgm(std::string_view nm);
  /// The music switch: on plays the current stage type's track from its beginning.
  void BgmOnOff(bool isOn);
  void BgmOn();

  /// Dropped when every player is busy.
  void EffSound(std::string_view ss, float vol = 1);
  void EffSound(std::string_view main, std::string_view sub, std::string_view name) {
    EffSound(main == "basic" ? sub : name);
  }
  void EffLoopSound(std::string_view ss, bool isPlay, float vol);
  /// Off stops what is playing; on does nothing.
  void EffONOff(bool isOn);

  /// The first player that is playing this effect, or null.
  SoundPlayer* FindAudioSource(std::string_view ss) const;
  /// The last idle player, or null.
  SoundPlayer* GetAudioSource() const;

 private:
  using Clips = std::map<std::string, const SoundClip*, std::less<>>;

  void OnCreate() override;
  void OnFirstFrame() override;
  static Clips LoadClips(const std::string& folder);
  /// An idle player that is set to the effect, or null when it is not to be heard.
  SoundPlayer* Cue(std::string_view name, float volume, bool loops) const;

  Clips effClips, bgmClip;
};

inline AudioManager& audio() { return AudioManager::Get(); }

}  // namespace ember
