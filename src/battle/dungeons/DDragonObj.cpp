/*
 * Plays the dragon's visit as a chain of two animations. DDragonObj's "breath" event starts the
 * fire, and the fire's "dhit0" event has the level strike. Each figure switches itself off at its
 * "end" event.
 */
#include "battle/dungeons/DDragonObj.h"

#include "battle/LevelManager.h"
#include "battle/stage/EnemyValues.h"
#include "core/Core.h"
#include "engine/rig/Rig.h"

namespace ember {

void DragonShow::OnCreate() {
  sk->OnEvent([this](const std::string& event) { event == "end" ? SetActive(false) : HandleEvent(event); });
}

void DragonShow::Show(std::string_view animation) {
  SetActive(true);
  // The skin is looked up at each show, since the dragon being fought may have changed.
  sk->SetSkin(EnemyValues::DragonSkin());
  sk->Play(animation, false);
}

void BreathObj::Breath() {
  Show("breath");
  audio().EffSound("breath_0", 0.7f);
  audio().EffSound("breath_1", 0.5f);
}

void BreathObj::HandleEvent(const std::string& event) {
  if (event == "dhit0") level().DKnightAttack(true, event);
}

void DDragonObj::Breath() {
  Show("dragon");
  audio().EffSound("Dragon_Growl");
}

void DDragonObj::OnSwitchOff() {
  // The fire goes with the dragon, even in mid-breath.
  if (effObj) effObj->SetActive(false);
}

void DDragonObj::HandleEvent(const std::string& event) {
  if (event == "breath") effObj->Breath();
}

}  // namespace ember
