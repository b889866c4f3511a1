#include "battle/stage/StageKind.h"

#include "core/Core.h"

namespace ember {
namespace {

/// The normal stage's landscape changes after these stages.
constexpr int kLastOfFirstLand = 5000;
constexpr int kLastOfSecondLand = 10'000;

int AmbushNumber(const LevelManager& field) { return field.curSelectAmbush + 1; }
int AngelLevel(const LevelManager& field) { return field.angelLv + 1; }
int Floor(const LevelManager&) { return player().stageData.prisonStage.pr_Floor; }
int FloorBelow(const LevelManager& field) { return Floor(field) - 1; }

using enum qzLib::STAGETYPE;
using L = LevelManager;

// clang-format off
constexpr StageKind kKinds[] = {
  // type     goblin background  music     title             number        bar               spawn step
  {NOR,       false, "stage_0",  "nor",    "",               nullptr,      &L::enemyEnergy,  &L::SetEnemyNor},
  {AMBUSH,    false, "attack_0", "prison", "stage_ambush",   AmbushNumber, &L::ambushEnergy, &L::SetAmbush},
  {ANGEL,     true,  "angel_0",  "angel",  "angellv",        AngelLevel,   &L::angelEnergy,  &L::SetAngel_02},
  {PRISON,    true,  "prison_0", "prison", "prisonentrance", Floor,        &L::prisonEnergy, &L::SetPrison_Second},
  {PRISONMAE, false, "prison_0", "",       "prisonentrance", FloorBelow,   &L::prisonEnergy, &L::SetPrisonMae_Second},
  {hero_0,    true,  "hero_0",   "hero",   "heroentrance",   nullptr,      &L::heroEnergy,   &L::SetHero_2},
  {METER,     false, "prison_0", "prison", "meter",          nullptr,      &L::meterEnergy,  &L::SetMeter_02},
  {DRAGON,    true,  "dragon",   "",       "dknight",        nullptr,      nullptr,          &L::SetDragon_02},
};
// clang-format on

}  // namespace

const StageKind& StageKind::Of(STAGETYPE type) {
  for (const StageKind& kind : kKinds) {
    if (kind.type == (IsHeroStage(type) ? hero_0 : type)) return kind;
  }
  throw Error("no stage is running");
}

std::span<const StageKind> StageKind::All() { return kKinds; }

std::string StageKind::Title(const LevelManager& field) const {
  return titleNumber ? Lib::Frame(CommonText(title), titleNumber(field)) : CommonText(title);
}

std::string_view StageKind::Background() const {
  const int stage = player().stageData.curStage;
  if (type != NOR || stage <= kLastOfFirstLand) return background;
  return stage <= kLastOfSecondLand ? "stage_1" : "stage_2";
}

}  // namespace ember
