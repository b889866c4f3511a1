/*
 * Tests the object pools, the ready-made tweens and the choice of a soldier's frame. PoolTest
 * registers two small templates and builds a PoolManager over them, so its tests run on objects
 * that hold just a life component. The tween tests move time on with Seconds and look at the state
 * between steps.
 */
#include "engine/data/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"
#include "ui/TweenCon.h"
#include "ui/notices/NewManyObjUI.h"
#include "ui/pool/ParticleLife.h"
#include "ui/pool/PoolManager.h"

namespace ember {
namespace {

class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resources().AddTemplate("obj/sword", [](Object& object) { object.Add<ParticleLife>(1.f); });
    resources().AddTemplate("eff/herolveff", [](Object& object) { object.Add<ParticleLif_2>(1.f); });
    world().Root().AddChild("pools", [](Object& object) {
      PoolManager& pools = object.Add<PoolManager>();
      pools.poolPapa = object.AddChild("field");
      pools.uiPoolPapa = object.AddChild("ui");
    });
    // Templates other than the two above are missing here, and errors about that are accepted; an
    // error of another kind fails the test.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("there is no template")));
  }
};

TEST_F(PoolTest, HandsOutWhatWasGivenBackAndGrowsUnderItsOwnParent) {
  // The first object and the five from the loop are in use together, hence the size of 6.
  // Switching the first off gives it back, and it must return with its scale reset from 3 to 1.
  Object& first = pool().GiveObj("herolveff");
  first.SetScale(3);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pool().GiveObj("herolveff").Parent()->name, "ui");
  first.SetActive(false);
  EXPECT_EQ(&pool().GiveObj("herolveff"), &first);
  EXPECT_EQ(first.localScale.x, 1);
  EXPECT_EQ(pool().SizeOf("herolveff"), 6);
  EXPECT_THROW(pool().GiveObj("nothing"), Error);
}

TEST_F(PoolTest, AnObjectLeftUnderAHiddenParentIsStillHandedOutVisible) {
  Object& owner = world().Root().AddChild("owner");
  pool().GiveObj("sword").SetParent(owner);
  owner.SetActive(false);
  EXPECT_TRUE(pool().GiveObj("sword").IsActive());
  // A size of 1 shows that the second call handed out the same sword again, not a new one.
  EXPECT_EQ(pool().SizeOf("sword"), 1);
}

TEST_F(PoolTest, OneKindOfEffectEndsItsFirstLifeAndTheOtherEveryLife) {
  // Both lives last 1 second, so the checks fall at 0.9 and 1.1. The second round takes the same
  // objects from the pool, and there the sword must outlast its time.
  for (const bool isFirstLife : {true, false}) {
    const Object &once = pool().GiveObj("sword"), &always = pool().GiveObj("herolveff");
    Seconds(0.9);
    EXPECT_TRUE(once.IsOn() && always.IsOn());
    Seconds(0.2);
    EXPECT_EQ(once.IsOn(), !isFirstLife);
    EXPECT_FALSE(always.IsOn());
  }
}

using PresetTest = EngineTest;

TEST_F(PresetTest, ATransitionIsBlackAtHalfASecondAndASecondOneTakesOver) {
  Sprite& cover = Spawn<Sprite>();
  Label& title = Spawn<Label>();
  std::string done;
  TweenCon::TransitionTween(cover, title, "Failed", [&] { done += "first"; });
  Seconds(0.3);
  TweenCon::TransitionTween(cover, title, "Stage 2", [&] { done += "second"; });
  // This is 0.8 seconds after the first transition began but 0.5 after the second, so black here
  // means that the second started afresh.
  Seconds(0.5);
  EXPECT_NEAR(cover.color.a, 1, 1e-3);
  EXPECT_EQ(title.Text(), "Stage 2");
  Seconds(0.6);
  EXPECT_EQ(cover.color, kClear);
  EXPECT_EQ(done, "second");
}

TEST_F(PresetTest, AFloaterRisesAndASwordLandsUpright) {
  Object &floater = world().Root().AddChild("floater"), &sword = world().Root().AddChild("sword");
  floater.SetPosition({0, 2, 0});
  int ended = 0;
  TweenCon::TweenUp(floater, [&] { ++ended; });
  TweenCon::DoMoveAndRotate(sword, {7, -0.5f, 0}, [&] { ++ended; });
  Seconds(1.1);
  EXPECT_EQ(ended, 2);
  EXPECT_FLOAT_EQ(floater.Position().y, 2.06f);
  EXPECT_EQ(sword.Position(), Vec3(7, -0.5f, 0));
  EXPECT_EQ(sword.localRotation, 0);
}

TEST(SoldierFrameTest, ChangesAtEachRanksFirstNumber) {
  // The numbers stand on both sides of each change: 14 and 15, 24 and 25, 33 and 34.
  const std::pair<int, const char*> cases[] = {{14, "normal"},  {15, "rare"},    {24, "rare"},
                                               {25, "special"}, {33, "special"}, {34, "legend"}};
  for (const auto& [number, frame] : cases) EXPECT_EQ(NewManyObjUI::GetCover(number), frame);
}

}  // namespace
}  // namespace ember
