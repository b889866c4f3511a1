#include "battle/effects/EffSkelDragon.h"

#include "core/Core.h"
#include "engine/rig/Rig.h"

namespace ember {

void EffSkelDragon::OnCreate() {
  sk = object().FindInChildren<Rig>();
  sk->OnEvent([this](const std::string& event) {
    if (event == "end") SetActive(false);
  });
}

void EffSkelDragon::OnSwitchOn() {
  sk->SetSkin(tables().json_Dungeon["dragon"]["skin"][player().baseData.dragonClear].Text());
}

void EffSkelDragon::SetUp(std::string_view anim, int order) {
  object().order = order;
  sk->Play(anim, false);
}

}  // namespace ember
