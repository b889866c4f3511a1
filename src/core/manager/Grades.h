#pragma once

#include <array>
#include <string_view>

#include "engine/draw/Material.h"

namespace ember {

struct Picture;

/// How the grades of soldiers and runes look: colour, card finish and picture.
class Grades {
 public:
  static constexpr int kSoldierCount = 37;
  static constexpr int kRuneCount = 15;

  Grades();

  /// Entry 0 serves the grades below "B"; 1 to 12 are "B" to "UL". The dragon's rewards use all 18 colours.
  std::array<Color, 18> colors;
  std::array<Material, 13> maters;

  Color GetMyColor(std::string_view grade) const;
  Material GetMyMater(std::string_view grade) const;
  /// For these three a number out of range is an Error.
  Color GetColor(int index) const;
  const Picture* GetSolSprite(int num) const;
  const Picture* GetRuneSprite(int num) const;
};

}  // namespace ember
