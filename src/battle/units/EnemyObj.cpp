/*
 * Gives marching enemies a single attack motion and, in the normal stage, pays gold when they die.
 * Damage asks for the death through ChangeState, so the gold comes with the killing hit and not at
 * the end of the falling motion.
 */
#include "battle/units/EnemyObj.h"

#include "battle/LevelManager.h"
#include "battle/effects/EffSkel.h"
#include "battle/effects/FieldPool.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/rig/Rig.h"

namespace ember {
namespace {

constexpr float kCoinHeight = 0.1f;
constexpr int kCoinOrder = 15;
constexpr float kCoinSeconds = 0.7f;

}  // namespace

void EnemyObj::ChangeState(STATE ss) {
  // Read before the base class changes it: only the step into death pays, so a repeated request
  // cannot pay twice.
  const bool wasDead = state == STATE::DEATH;
  FoeObj::ChangeState(ss);
  if (ss == STATE::DEATH && !wasDead && level().stageType == STAGETYPE::NOR) DropGold();
}

void EnemyObj::Swing(float speed) {
  sk->timeScale = speed;
  PlayMotion("atk", false);
}

// The wallet has the gold at once; the coin is only for show.
void EnemyObj::DropGold() {
  std::string amount = stats().GetGold();
  if (stats().Get2XGold()) amount = Lib::TimesBiginteger(amount, "2");
  const float sideways = Lib::GetRanValue(-0.01f, 0.01f);
  const float upward = Lib::GetRanValue(0.8f, 1.2f);
  Take<EffSkel>("ef_heroskill", Above(Figure(), kCoinHeight))
      .TweenGo_2("gold", kCoinOrder, sideways, upward, kCoinSeconds);
  data().PlusReward("gold", amount);
  audio().EffSound("coin");
}

}  // namespace ember
