/*
 * Notes every new request but enters only idle and chase, so neither a stun nor a death changes
 * the state or the motion.
 */
#include "battle/units/DarkStoneObj.h"

#include "engine/rig/Rig.h"

namespace ember {

void DarkStoneObj::SetUp() {
  SetUpAsEnemy();
  // ChangeState plays no motion here, so the idle one is started by hand.
  sk->Play("d_idle", true);
}

void DarkStoneObj::ChangeState(STATE ss) {
  if (TakeRequest(ss) && (ss == STATE::IDLE || ss == STATE::CHASE)) state = ss;
}

}  // namespace ember
