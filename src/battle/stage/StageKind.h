#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/LevelManager.h"

namespace ember {

/// What one stage type's set-up shows, plays and schedules.
struct StageKind {
  STAGETYPE type;
  bool hidesGoblin;
  std::string_view background;
  /// Empty to let the track play on.
  std::string_view music;
  /// A key of the language table's section "common".
  std::string_view title;
  /// The number that the title frames, if any.
  int (*titleNumber)(const LevelManager&);
  /// The enemies' HP bar, if any.
  Ref<EnergyUi> LevelManager::*bar;
  void (LevelManager::*spawnStep)();

  /// The five heroes share one kind; NONE has none, and is an Error.
  static const StageKind& Of(STAGETYPE type);
  static std::span<const StageKind> All();

  std::string Title(const LevelManager& field) const;
  std::string_view Background() const;
};

}  // namespace ember
