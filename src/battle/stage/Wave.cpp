/*
 * Draws the enemies of a wave by chance from table rows. For a normal stage the stage number
 * settles the group of looks, the family and the range of the head count; an ambush names all of
 * these in its own row. The members hold views of the table's texts, which must outlive the wave.
 */
#include "battle/stage/Wave.h"

#include "core/Core.h"

namespace ember {
namespace {

constexpr int kStagesPerFamily = 960;
constexpr int kStagesPerLookGroup = 80;
constexpr int kFamilies = 9;
/// After this stage every wave is a full one.
constexpr int kLastSmallWave = 100;
constexpr int kFewestInFullWave = 12;
constexpr int kMostInFullWave = 14;

Node Enemies() { return tables().json_Stage["enemy"]; }

int CountOf(int stage) {
  if (stage > kLastSmallWave) return Lib::GetRanIntValue(kFewestInFullWave, kMostInFullWave + 1);
  // Before stage 80 the tens count: stage 47 gives step 4, so 7 enemies. From 80 on it is the
  // first digit of the remainder: 85 leaves 5, so 8 enemies, and 100 leaves 20, so step 2 and 5
  // enemies.
  const int step = stage < kStagesPerLookGroup ? stage / 10 : std::to_string(stage % kStagesPerLookGroup)[0] - '0';
  return step + (step == 1 ? 2 : 3);
}

WaveMember Draw(std::string_view family, Node looks) {
  const int look = looks[Lib::GetRanIntValue(0, looks.Count())].Int();
  return {look, family, Enemies()[family][look].Text()};
}

}  // namespace

std::vector<WaveMember> NormalWave(int stage) {
  // Stage 1000 belongs to family 1, and its remainder of 40 falls into look group 0.
  const Node looks = Enemies()["enemynumber"][stage % kStagesPerFamily / kStagesPerLookGroup];
  const int family = stage / kStagesPerFamily;
  std::vector<WaveMember> wave(CountOf(stage));
  for (WaveMember& member : wave) {
    // Once every family has had its turn, they all come together.
    member = Draw(Enemies()["type"][family < kFamilies ? family : Lib::GetRanIntValue(0, kFamilies)].Text(), looks);
  }
  return wave;
}

std::vector<WaveMember> AmbushWave(Node ambush) {
  std::vector<WaveMember> wave(ambush["norspawnnum"].Int());
  for (WaveMember& member : wave) member = Draw(ambush["norprefab"].Text(), ambush["nortypenum"]);
  return wave;
}

}  // namespace ember
