#pragma once

#include <span>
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
  /// The enemies' HP bar, if any.
  Ref<EnergyUi> LevelManager::*bar;
  /// None for the two kinds whose set-up takes an argument.
  void (LevelManager::*setUp)();
  void (LevelManager::*spawnStep)();

  /// The five heroes share one kind; NONE has none, and is an Error.
  static const StageKind& Of(STAGETYPE type);
  static std::span<const StageKind> All();

  std::string_view Background() const;
};

/// On the player's floor or the one below.
inline bool IsPrisonStage(STAGETYPE type) { return type == STAGETYPE::PRISON || type == STAGETYPE::PRISONMAE; }

}  // namespace ember
