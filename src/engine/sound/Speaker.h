#pragma once

#include <string>

namespace ember {

struct SoundClip {
  /// The file's name without folder and extension.
  std::string name;
  std::string file;
};

/// Where sound goes. This base is silent, and every clip is over at once.
class Speaker {
 public:
  /// Numbers one playing of a clip; numbers are not reused.
  using Voice = long;
  static constexpr Voice kNoVoice = 0;

  virtual ~Speaker() = default;

  virtual Voice Play(const SoundClip& /*clip*/, float /*volume*/, bool /*loops*/) { return kNoVoice; }
  virtual void Stop(Voice /*voice*/) {}
  virtual bool IsPlaying(Voice /*voice*/) { return false; }
};

}  // namespace ember
