/*
 * Builds the title of the current stage: the battle's stage type picks the wording, and the number
 * comes from the player's progress or from the battle itself.
 */
#include "mainscene/StageTitle.h"

#include "battle/LevelManager.h"
#include "core/Core.h"

namespace ember {
namespace {

constexpr int kStagesInChapter = 100;

std::string PrisonTitle(int floor) { return Lib::Frame(lang()["dungeon"]["prison"]["itemtitle"].Text(), floor); }

}  // namespace

std::string StageTitle(const LevelManager& battle) {
  const StageData& progress = player().stageData;
  switch (battle.stageType) {
    case STAGETYPE::NONE:  // before the first battle
    case STAGETYPE::NOR:
      return NormalStageTitle(progress.curStage);
    case STAGETYPE::AMBUSH:
      // The selected ambush counts from 0 and the title from 1.
      return Lib::Frame(CommonText("stage_ambush"), battle.curSelectAmbush + 1);
    case STAGETYPE::PRISON:
      return PrisonTitle(progress.prisonStage.pr_Floor);
    case STAGETYPE::PRISONMAE:
      // Here the title names the floor below pr_Floor: with pr_Floor at 7 it shows 6.
      return PrisonTitle(progress.prisonStage.pr_Floor - 1);
    case STAGETYPE::ANGEL:
      return Lib::Frame(CommonText("angellv"), battle.angelLv + 1);
    case STAGETYPE::METER:
      return CommonText("meter");
    case STAGETYPE::DRAGON:
      return CommonText("dknight");
    // Any stage type without a case of its own ends up with this title, so a new type needs its
    // own case above.
    default:
      return Lib::Frame(CommonText("angerlv"), battle.heroAngerLv + 1);
  }
}

std::string NormalStageTitle(int stage) {
  // The rest is not padded: 99 stays "99", 100 gives "1-0" and 1234 gives "12-34".
  const std::string chapter = stage < kStagesInChapter ? "" : std::to_string(stage / kStagesInChapter) + "-";
  return CommonText("stagenor") + chapter + std::to_string(stage % kStagesInChapter);
}

}  // namespace ember
