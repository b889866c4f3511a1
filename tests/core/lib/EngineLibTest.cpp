/*
 * Covers the helpers that need a running engine: the lookup of single managers and the random
 * draws. The manager tests follow Foreman from creation on demand through destruction, duplicates
 * and quitting.
 */
#include "core/lib/Lib.h"
#include "core/lib/SingleTon.h"
#include "support/EngineTest.h"

namespace ember {

struct Foreman : SingleTon<Foreman> {};

namespace {

using EngineLib = EngineTest;
using testing::ElementsAre;

TEST_F(EngineLib, AManagerIsMadeOnDemandAndKeptUntilItIsDestroyed) {
  EXPECT_EQ(Foreman::Existing(), nullptr);
  Foreman& made = Foreman::Get();
  EXPECT_EQ(made.object().name, "Foreman");
  made.SetActive(false);
  EXPECT_EQ(Foreman::Instance(), &made);

  made.object().Destroy();
  // Destruction takes effect with the next frame, so one has to pass before new ones are spawned.
  Frames();
  // Spawned first but inactive, it is passed over in favour of the first active one.
  Spawn<Foreman>().SetActive(false);
  Foreman& first = Spawn<Foreman>();
  Spawn<Foreman>();
  EXPECT_EQ(Foreman::Instance(), &first);
  // Asking again must not log the error a second time.
  EXPECT_EQ(Foreman::Instance(), &first);
  EXPECT_THAT(TakeErrors(), ElementsAre("There is more than one Foreman in the scene."));
}

TEST_F(EngineLib, ThereIsNoManagerAfterTheQuitUntilTheNextEngine) {
  Foreman::Get();
  engine->Quit();
  EXPECT_EQ(Foreman::Instance(), nullptr);
  EXPECT_THROW(Foreman::Get(), Error);
  RestartEngine();
  EXPECT_NE(Foreman::Instance(), nullptr);
}

TEST_F(EngineLib, EachChanceTestHasItsScale) {
  const auto hits = [](bool (*test)(float), float chance) {
    int count = 0;
    for (int i = 0; i < 10'000; ++i) count += test(chance);
    return count;
  };
  const std::pair<bool (*)(float), float> scales[] = {
      {Lib::RandomTrueFalse, 1}, {Lib::RandomTrueFalse_2, 10'000}, {Lib::RandomTrueFalse_3_withPercent, 100}};
  for (const auto& [test, always] : scales) {
    EXPECT_EQ(hits(test, always), 10'000);
    // For 10,000 draws at one in four the standard deviation is about 43, so 200 leaves ample room
    // for chance.
    EXPECT_NEAR(hits(test, always / 4), 2500, 200);
  }
}

TEST_F(EngineLib, DistinctDrawsFillTheirRangeAndNoMore) {
  // The upper bound is excluded, so 2 to 6 offers four numbers and a fifth distinct one is an
  // error.
  EXPECT_THAT(Lib::GetRandomInt(4, 2, 6), testing::UnorderedElementsAre(2, 3, 4, 5));
  EXPECT_THROW(Lib::GetRandomInt(5, 2, 6), Error);
}

}  // namespace

}  // namespace ember
