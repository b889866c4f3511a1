/*
 * Runs each wave as a routine that waits, and then puts units on the path one at a time. The units
 * stay in activeEnemies until "UnitDie" names them as its sender. The frame handler reports the
 * end once the last wave is out and that list is empty.
 */
#include "kit/motion/SpawnPoint.h"

#include <charconv>

#include "core/lib/Text.h"
#include "engine/base/Chance.h"
#include "engine/base/Log.h"
#include "engine/scene/EventBus.h"
#include "kit/ai/AiStates.h"
#include "kit/motion/NavAgent.h"
#include "kit/motion/Pathway.h"

namespace ember::kit {

namespace {

// The whole text must be a number, or the result is 0: "2x" and a number too large for an int both
// give 0. The plus is removed because from_chars does not accept one, while "-1" comes through and
// is turned away by RunWave.
int IndexOrZero(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  int index = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, index).ptr == end ? index : 0;
}

}  // namespace

void SpawnPoint::OnCreate() { path = object().FindInParents<Pathway>(); }

void SpawnPoint::OnSwitchOn() {
  Listen("UnitDie", &SpawnPoint::UnitDie);
  Listen("WaveStart", &SpawnPoint::WaveStart);
}

void SpawnPoint::OnSwitchOff() {
  Unlisten("UnitDie", &SpawnPoint::UnitDie);
  Unlisten("WaveStart", &SpawnPoint::WaveStart);
}

void SpawnPoint::OnFrame() {
  if (!finished || !activeEnemies.empty()) return;
  events().Raise("AllEnemiesAreDead", nullptr, {});
  SetActive(false);
}

void SpawnPoint::WaveStart(Object* /*sender*/, const std::string& payload) {
  StartRoutine(RunWave(IndexOrZero(qzLib::Lib::Trim(payload))));
}

Routine SpawnPoint::RunWave(int waveIdx) {
  if (waveIdx < 0 || waveIdx >= std::ssize(waves)) co_return;
  // A copy, so that the routine does not depend on `waves` staying unchanged during its waits.
  const Wave wave = waves[waveIdx];
  co_await Wait{wave.delayBeforeWave};
  if (endlessWave) {
    // The list is tested again before each unit, so emptying it ends the wave. This branch returns
    // without setting `finished`.
    while (!randomEnemiesList.empty()) {
      Spawn(RandomEnemy());
      co_await Wait{unitSpawnDelay};
    }
    co_return;
  }
  for (const Prefab& entry : wave.enemies) {
    const Prefab enemy = entry ? entry : RandomEnemy();
    Spawn(enemy);
    // An entry that yields no prefab is logged by Spawn and costs no delay.
    if (enemy) co_await Wait{unitSpawnDelay};
  }
  if (waveIdx + 1 == std::ssize(waves)) finished = true;
}

Prefab SpawnPoint::RandomEnemy() const {
  if (randomEnemiesList.empty()) return {};
  return randomEnemiesList[chance().Int(0, static_cast<int>(randomEnemiesList.size()))];
}

void SpawnPoint::Spawn(const Prefab& enemy) {
  if (!enemy) return LogError("Have no enemy prefab. Please specify enemies in Level Manager or in Spawn Point");
  Object& unit = enemy.MakeAt(object());
  unit.Get<AiStatePatrol>().path = path;
  // With a speedRandomizer of 0.2, a template speed of 2 becomes one between 1.6 and 2.4.
  unit.Get<NavAgent>().speed *= chance().Float(1 - speedRandomizer, 1 + speedRandomizer);
  activeEnemies.emplace_back(unit);
}

}  // namespace ember::kit
