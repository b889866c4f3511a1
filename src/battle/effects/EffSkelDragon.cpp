/*
 * Plays a hit effect once and switches it off at the animation's "end" event. The skin is chosen
 * at each switch-on, so a reused effect matches the current dragon.
 */
#include "battle/effects/EffSkelDragon.h"

#include "battle/stage/EnemyValues.h"
#include "engine/rig/Rig.h"

namespace ember {

void EffSkelDragon::OnCreate() {
  sk = object().FindInChildren<Rig>();
  sk->OnEvent([this](const std::string& event) {
    if (event == "end") SetActive(false);
  });
}

void EffSkelDragon::OnSwitchOn() { sk->SetSkin(EnemyValues::DragonSkin()); }

void EffSkelDragon::SetUp(std::string_view anim, int order) {
  object().order = order;
  sk->Play(anim, false);
}

}  // namespace ember
