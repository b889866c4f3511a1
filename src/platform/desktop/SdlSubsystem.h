#pragma once

#include <SDL.h>

#include "platform/desktop/QuietStderr.h"

namespace ember {

/// Keeps one part of SDL started for as long as it lives.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 part) : part_(part) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const QuietStderr quiet;
    isUp_ = SDL_InitSubSystem(part) == 0;
  }
  ~SdlSubsystem() {
    if (isUp_) SDL_QuitSubSystem(part_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool IsUp() const { return isUp_; }

 private:
  Uint32 part_;
  bool isUp_;
};

}  // namespace ember
