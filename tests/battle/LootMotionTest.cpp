/*
 * Runs drop effects and sprite sorting on the engine's test clock and checks heights, switches and
 * draw order at chosen moments. Times add up within a test, as each Seconds call goes on from the
 * one before.
 */
#include "battle/effects/Bounce.h"
#include "battle/effects/ItemDrop.h"
#include "battle/effects/SpriteSorting.h"
#include "engine/widgets/Sprite.h"
#include "support/EngineTest.h"

namespace ember {
namespace {

using LootMotion = EngineTest;

TEST_F(LootMotion, ABounceLosesHeightUntilAHopIsTooLow) {
  Object& coin = world().Root().AddChild("coin");
  bool isAtRest = false;
  int hops = 0;
  Bounce{.share = {0.05f, 0.6f}}.Play(
      coin, {0, 1}, 0.7f, [&] { isAtRest = true; }, [&] { ++hops; });
  Seconds(0.35);
  EXPECT_NEAR(coin.localPosition.y, 0.6f, 0.01f);
  // The second hop starts at 0.7 and lasts half as long, so its peak is at 0.875 seconds.
  Seconds(0.35 + 0.175);
  EXPECT_NEAR(coin.localPosition.y, 0.36f, 0.02f);
  EXPECT_FALSE(isAtRest);
  Seconds(0.7);
  EXPECT_TRUE(isAtRest);
  EXPECT_EQ(coin.localPosition.y, 0);
  // A sixth hop would reach 0.046656, which is below 0.05.
  EXPECT_EQ(hops, 5) << "peaks of 0.6, 0.36, 0.216, 0.1296 and 0.07776";
}

TEST_F(LootMotion, AnItemDropsAndGoesByItselfButACoinWaitsToBeTold) {
  const ItemDrop& item = Spawn<ItemDrop>();
  CoinDrop& coin = Spawn<CoinDrop>();
  Seconds(2.3);
  EXPECT_GT(item.object().localPosition.y, 0.2f);
  Seconds(3);
  EXPECT_FALSE(item.object().IsOn());
  EXPECT_TRUE(coin.object().IsOn());
  coin.TweenGo();
  Seconds(3);
  EXPECT_FALSE(coin.object().IsOn());
}

TEST_F(LootMotion, HigherSpritesAreDrawnBehind) {
  Object& group = world().Root().AddChild("group");
  const Sprite& sprite = group.AddChild("part").Add<Sprite>();
  const int order = sprite.material.renderQueue;
  group.Add<SpriteSorting>();
  // A hundred steps to the unit, downwards and without the fraction: 1.234 gives -123. The second
  // height counts from `order` again, not from the first result.
  for (const auto& [height, steps] : {std::pair{1.234f, -123}, {-0.5f, 50}}) {
    group.localPosition.y = height;
    Frames();
    EXPECT_EQ(sprite.material.renderQueue, order + steps);
  }
}

}  // namespace
}  // namespace ember
