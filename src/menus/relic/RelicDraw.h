#pragma once

namespace ember {

class BoardUI;

inline constexpr const char* kNormalRelicPrice = "100";
/// The "UI_Menu_2" word that fills the normal relics' panel again.
inline constexpr const char* kResetRelics = "resetrelic";

/// The buy board's actions: one relic of the kind gains a level, or half the price comes back if it has them all.
/// The normal draw is free while the tutorial runs.
void DrawNormalRelic(BoardUI& board);
void DrawRareRelic(BoardUI& board);

}  // namespace ember
