#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/Speaker.h"

namespace ember {

/// Plays one clip at a time.
class SoundPlayer : public Component {
 public:
  /// Clips belong to the Resources and live as long as the engine.
  const SoundClip* clip = nullptr;
  float volume = 1;
  bool loop = false;

  /// From the beginning; nothing without a clip.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDestroy() override { Stop(); }

  Speaker::Voice voice_ = Speaker::kNoVoice;
};

}  // namespace ember
