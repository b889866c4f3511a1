#pragma once

#include <string>

#include "core/lib/Chance.h"
#include "core/sound/AudioManager.h"

namespace ember {

/// Plays one of `count` takes of a sound, which are named by the stem and a digit: "hit0", "hit1", ...
inline void PlayOneOf(std::string stem, int count, float volume) {
  stem += static_cast<char>('0' + qzLib::Lib::GetRanIntValue(0, count));
  audio().EffSound(stem, volume);
}

}  // namespace ember
