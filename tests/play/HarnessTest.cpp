/*
 * Checks the test driver itself: how it reaches a control in a list, what it refuses to tap, and
 * what outlives a restart. The list tests run in a small scene of their own, whose rows note their
 * index when tapped.
 */
#include "engine/scene/Scenes.h"
#include "platform/services/LocalServices.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"
#include "support/GameTest.h"

namespace ember {
namespace {

class HarnessTest : public GameTest {
 protected:
  void OpenList() {
    options.scene = "list";
    // Registered in the prepare step, because Start opens the scene by this name.
    prepare = [this](Driver&) { scenes().Register("list", [this](Object& root) { BuildList(root); }); };
    Start();
  }

  void BuildList(Object& root) {
    const Area screen = Canvas(root, "screen");
    const Area list = ScrollList(screen, "list", {0, 200, 720, 400}).content;
    // Rows are 100 apart in a window 400 high, so exactly four of the thirty are in view at first.
    for (int i = 0; i < 30; ++i) {
      TextButton(list, "row", {20, 100.f * static_cast<float>(i), 680, 90}, look::kBuyButton,
                 "[ff0000]Row[-] " + std::to_string(i), [this, i] { clicked.push_back(i); });
    }
    cover = screen.Child("cover", kScreen).Hide().Cover().object();
  }

  std::vector<int> clicked;
  Ref<Object> cover;
};

TEST_F(HarnessTest, TapOnDragsAListToTheControl) {
  OpenList();
  EXPECT_EQ(driver().Screen().controls.size(), 4u);
  EXPECT_FALSE(Shows("Row 29"));
  TapOn("row", 29);
  EXPECT_TRUE(Shows("Row 29"));
  // Row 7 now lies above the window, so the list has to be dragged the other way.
  TapOn("row", 7);
  EXPECT_THAT(clicked, testing::ElementsAre(29, 7));
}

TEST_F(HarnessTest, TapOnRefusesWhatAPlayerCouldNotTap) {
  OpenList();
  // Part of a name must not match.
  EXPECT_THROW(TapOn("ow"), Error);
  cover->SetActive(true);
  EXPECT_THAT([&] { TapOn("row"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("covered by")));
  EXPECT_THAT(driver().Screen().controls, testing::IsEmpty());
  EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(HarnessTest, AnEditedSaveAndTheNetworkTimeOutliveARestart) {
  StartFrom([](Player& save) { save.baseData.gold = "12345"; });
  const double before = driver().outside().time.UnixSeconds();
  Wait(10);
  driver().Away(100);
  driver().Restart(1000);
  // 10 s waited, 100 away and 1000 in the restart make 1110.
  EXPECT_NEAR(driver().outside().time.UnixSeconds() - before, 1110, 0.01);
  driver().Step();
  EXPECT_EQ(Record().baseData.gold, "12345");
}

}  // namespace
}  // namespace ember
