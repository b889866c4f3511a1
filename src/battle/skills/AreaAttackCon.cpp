/*
 * SetUp fixes the damage and starts the meteors; from then on the events of their animations
 * trigger the hits and sounds.
 */
#include "battle/skills/AreaAttackCon.h"

#include "battle/LevelManager.h"
#include "battle/units/UnitSound.h"
#include "core/Core.h"
#include "economy/StatManager.h"
#include "engine/rig/Rig.h"

namespace ember {
namespace {

constexpr const char* kFalls[] = {"s_allatk0", "s_allatk1", "s_allatk1", "s_allatk2", "s_allatk1"};

}  // namespace

void AreaAttackCon::OnCreate() {
  // Must be set before DisableArea, which uses it.
  myObj = object().Child(0);
  for (const Ref<Rig>& meteor : sks) meteor->OnEvent([this](const std::string& event) { HandleEvent(event); });
  DisableArea();
}

void AreaAttackCon::SetUp() {
  // Worked out once for each SetUp, so the impacts of one shower share the same power.
  power = Lib::CalPercentageToValue_Rate(stats().GetPower(0, "0"), player().Dic_skill.at("areaatk").sk_Val);
  myObj->SetActive(true);
  // kFalls needs an entry for each of the sks.
  for (std::size_t i = 0; i < sks.size(); ++i) sks[i]->Play(kFalls[i], true);
}

void AreaAttackCon::PauseSkill() {
  for (const Ref<Rig>& meteor : sks) meteor->Clear();
}

void AreaAttackCon::HandleEvent(const std::string& event) {
  if (event == "areahit") level().AreaAttack(power);
  if (event == "meteor") PlayOneOf("meteor_", 2, 0.6f);
}

}  // namespace ember
