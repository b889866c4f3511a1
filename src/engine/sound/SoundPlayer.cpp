/*
 * Remembers the one voice it started and forgets it on stopping, so a replay or the component's
 * end silences just that sound.
 */
#include "engine/sound/SoundPlayer.h"

#include <utility>

#include "engine/Host.h"

namespace ember {

void SoundPlayer::Play() {
  Stop();
  if (clip) voice_ = host().speaker->Play(*clip, volume, loop);
}

void SoundPlayer::Stop() {
  if (voice_ != Speaker::kNoVoice) host().speaker->Stop(std::exchange(voice_, Speaker::kNoVoice));
}

bool SoundPlayer::IsPlaying() const { return voice_ != Speaker::kNoVoice && host().speaker->IsPlaying(voice_); }

}  // namespace ember
