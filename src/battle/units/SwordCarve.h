#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The carve on a soldier's sword, as the fight needs it.
struct SwordCarve {
  enum class Kind { None, Hp, Gold, Power, Stun, Kill };

  Kind kind = Kind::None;
  /// The chance to fire on a hit, in percent.
  float carveRatio = 0;
  /// In 1/10,000; for a stun, in hundredths of a second.
  std::string carveVal = "0";
  std::string carveTxt;
  /// The effect animation; a stun has none.
  std::string_view picture;

  static SwordCarve Of(int swordNumber);
};

}  // namespace ember
