/*
 * Finds in one constant table what a stage type shows, plays and calls. The member pointers of a
 * row need a LevelManager to work on, and some are null, so test them before use. Background alone
 * also looks at the player's progress.
 */
#include "battle/stage/StageKind.h"

#include "core/Core.h"

namespace ember {
namespace {

/// The normal stage's landscape changes after these stages.
constexpr int kLastOfFirstLand = 5000;
constexpr int kLastOfSecondLand = 10'000;

using enum qzLib::STAGETYPE;
using L = LevelManager;

// clang-format off
constexpr StageKind kKinds[] = {
  // type     goblin background  music     bar               set-up            spawn step
  {NOR,       false, "stage_0",  "nor",    &L::enemyEnergy,  nullptr,          &L::SetEnemyNor},
  {AMBUSH,    false, "attack_0", "prison", &L::ambushEnergy, nullptr,          &L::SetAmbush},
  {ANGEL,     true,  "angel_0",  "angel",  &L::angelEnergy,  &L::SetAngel,     &L::SetAngel_02},
  {PRISON,    true,  "prison_0", "prison", &L::prisonEnergy, &L::SetPrison,    &L::SetPrison_Second},
  {PRISONMAE, false, "prison_0", "",       &L::prisonEnergy, &L::SetPrisonMae, &L::SetPrisonMae_Second},
  {hero_0,    true,  "hero_0",   "hero",   &L::heroEnergy,   &L::SetHero,      &L::SetHero_2},
  {METER,     false, "prison_0", "prison", &L::meterEnergy,  &L::SetMeter,     &L::SetMeter_02},
  {DRAGON,    true,  "dragon",   "",       nullptr,          &L::SetDragon,    &L::SetDragon_02},
};
// clang-format on

}  // namespace

const StageKind& StageKind::Of(STAGETYPE type) {
  for (const StageKind& kind : kKinds) {
    // Every hero type is looked up as hero_0, so hero_3 finds the hero_0 row. Any other new stage
    // type needs a row of its own, or Of throws.
    if (kind.type == (IsHeroStage(type) ? hero_0 : type)) return kind;
  }
  throw Error("no stage is running");
}

std::span<const StageKind> StageKind::All() { return kKinds; }

std::string_view StageKind::Background() const {
  const int stage = player().stageData.curStage;
  // Only the normal stage changes its land: stage 5000 still shows stage_0, 5001 to 10,000 show
  // stage_1, and from 10,001 on it is stage_2.
  if (type != NOR || stage <= kLastOfFirstLand) return background;
  return stage <= kLastOfSecondLand ? "stage_1" : "stage_2";
}

}  // namespace ember
