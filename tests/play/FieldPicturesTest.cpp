/*
 * Plays real fights through the dungeon fixture and checks what is drawn on the field instead of
 * what is recorded. Every test begins a game and waits for a fight. Then it reads the screen's
 * labels or the level's own objects while time is stepped.
 */
#include <algorithm>
#include <map>

#include "battle/units/Damage.h"
#include "battle/units/Obj.h"
#include "engine/rig/Rig.h"
#include "engine/widgets/Sprite.h"
#include "harness/Screen.h"
#include "play/DungeonFixture.h"

namespace ember {
namespace {

using FieldPictures = DungeonFixture;

TEST_F(FieldPictures, ABurstOfNumbersNeitherOverlapsNorHidesUnderTheButtons) {
  Begin([](Player& save) { save.stageData.curStage = 400; });
  AwaitFight();
  // No time passes between these calls and the critical hit, so all their numbers are raised
  // together, the hardest case for the layout.
  for (int impact = 0; impact < 5; ++impact) level().AreaAttack("1000");
  level().enemyList[0]->dmg->TakeDamage("2000", true, "hit_0", "enemy");
  Wait(0.35);

  std::vector<Rect> numbers;
  for (const auto& label : Screen::Read().labels) {
    if (label.path.find("dmgnor") != std::string::npos) numbers.push_back(label.rect);
  }
  // Without this floor the loop below would pass on an empty list.
  EXPECT_GE(numbers.size(), 3u);
  EXPECT_TRUE(Shows("CRITICAL"));
  for (auto number = numbers.begin(); number != numbers.end(); ++number) {
    EXPECT_LT(number->Right(), 646);
    EXPECT_GT(number->y, 224);
    for (auto other = number + 1; other != numbers.end(); ++other) EXPECT_TRUE(number->Intersection(*other).IsEmpty());
  }
}

// The stages of the farmers' slingers, the gnomes' bombers and the centaurs' mages.
TEST_F(FieldPictures, AShotIsAtItsTargetWhenTheHitLands) {
  Begin();
  for (const int stage : {170, 2090, 6400}) {
    SCOPED_TRACE(stage);
    Record().stageData.curStage = stage;
    Ref<Obj> shooter;
    // A wave need not hold a ranged enemy, so the stage is set again until one turns up, ten times
    // at most.
    for (int wave = 0; wave < 10 && !shooter; ++wave) {
      level().SetStage(STAGETYPE::NOR);
      AwaitFight();
      for (const Ref<Obj>& enemy : level().enemyList) {
        if (enemy->unitStr.type == ATKTYPE::RANGE) shooter = enemy;
      }
    }
    ASSERT_TRUE(shooter);
    const Sprite& shot = shooter->object().FindByName("shot")->Get<Sprite>();
    ASSERT_TRUE(WaitUntil([&] { return shot.GetPicture(); }, 2));

    // Shared, as the callback stays with the shooter and may outlive this pass of the loop.
    const auto hasLanded = std::make_shared<bool>();
    shooter->sk->OnEvent(
        [hasLanded](const std::string& event) { *hasLanded |= event.find("hit") != std::string::npos; });
    ASSERT_TRUE(WaitUntil([&] { return *hasLanded; }, 1));
    EXPECT_LT(glm::distance(shot.object().Position(), shooter->target->Figure().Position()), 0.5f);
  }
}

TEST_F(FieldPictures, NoSoldierJumpsWhenTheSquadTurnsAfterTheAngels) {
  Begin();
  level().SetStage(STAGETYPE::ANGEL);
  AwaitFight();
  Wait(0.1);
  std::map<const Obj*, Vec3> last;
  float longestStep = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    driver().Step();
    for (const Ref<Obj>& soldier : level().solList) {
      const Vec3 now = soldier->Figure().Position();
      // A soldier seen for the first time is entered at its present place, so its first step
      // counts as 0 and not as a jump.
      Vec3& before = last.try_emplace(soldier.Get(), now).first->second;
      longestStep = std::max(longestStep, glm::distance(std::exchange(before, now), now));
    }
  }
  EXPECT_LT(longestStep, 0.06f);
}

}  // namespace
}  // namespace ember
