#pragma once

namespace ember {

// The best stage from which a content is open.
inline constexpr int kAmbushStage = 10;
inline constexpr int kPrisonStage = 50;
inline constexpr int kHeroStage = 150;
inline constexpr int kZerakStage = 150;
inline constexpr int kAngelStage = 250;
inline constexpr int kRareRelicStage = 250;
inline constexpr int kDragonStage = 500;

}  // namespace ember
