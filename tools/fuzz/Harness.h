#pragma once

#include <cstdint>
#include <cstdlib>

#include "core/save/LoadedGame.h"
#include "core/save/Playable.h"
#include "core/save/RecordJson.h"
#include "core/save/SampleGames.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace ember::fuzz {

inline const SampleGames& Games() {
  static const SampleGames kGames;
  return kGames;
}

/// Whether `attempt` ends without an Error. Any other exception is a finding.
bool Succeeds(auto&& attempt) {
  try {
    attempt();
    return true;
  } catch (const Error&) {
    return false;
  }
}

/// Whatever a reader hands over can be saved and read again; if it is playable, it still is after a start and a save.
inline void HoldToPromises(Player player) {
  const RecordContext& context = Games().context;
  const bool isPlayable = Succeeds([&] { RequirePlayable(player, context.tables); });
  if (isPlayable) {
    RecomputeRelics(player, context.tables.relic, [](const std::string&, const std::string&) {});
    SetNewData(player, context);
  }
  const std::string json = ObjectToJson(player);
  const Player reread = JsonToOject(json).value();
  if (ObjectToJson(reread) != json) std::abort();
  if (isPlayable) RequirePlayable(reread, context.tables);
}

/// Gives the fuzzer playable records to start from, which the fixtures are not.
void WriteSeeds(auto&& encode) {
  WriteFileAtomically("corpus/new-game", encode(Games().NewGame()));
  WriteFileAtomically("corpus/late-game", encode(Games().LateGame()));
}

}  // namespace ember::fuzz
