#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kit/Prefab.h"

namespace ember::kit {

class Pathway;

/// Lets out waves of units on or below a Pathway. "WaveStart", with an index, starts one; when the last is out and
/// all are dead, it raises "AllEnemiesAreDead" and switches itself off.
class SpawnPoint : public Component {
 public:
  struct Wave {
    float delayBeforeWave = 0;
    /// An empty one stands for a random one.
    std::vector<Prefab> enemies;
  };

  /// The share by which a unit may be slower or faster than its template.
  float speedRandomizer = 0.2f;
  float unitSpawnDelay = 1.5f;
  std::vector<Wave> waves;
  /// Random units without end, in place of a wave's own.
  bool endlessWave = false;
  std::vector<Prefab> randomEnemiesList;

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void OnFrame() override;
  void WaveStart(Object* sender, const std::string& payload);
  void UnitDie(Object* sender, const std::string& /*payload*/) { std::erase(activeEnemies, sender); }
  Routine RunWave(int waveIdx);
  Prefab RandomEnemy() const;
  void Spawn(const Prefab& enemy);

  Ref<Pathway> path;
  std::vector<Ref<Object>> activeEnemies;
  bool finished = false;
};

}  // namespace ember::kit
