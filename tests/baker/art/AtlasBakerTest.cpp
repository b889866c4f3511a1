/*
 * Bakes small SVG sheets written in the tests and checks the outcome at three points: the saved
 * atlas as the game loads it, the pixels of one composed picture, and the errors for broken
 * sources. SourcesOf gives each test the same two files, a sheet and a table of recipes, held in
 * memory.
 */
#include "baker/art/AtlasBaker.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "baker/art/Composer.h"
#include "engine/base/Error.h"
#include "engine/draw/Atlas.h"

namespace ember::art {
namespace {

using testing::AllOf;
using testing::HasSubstr;

Sources SourcesOf(const std::string& symbols, const std::string& recipes = {}) {
  Sources sources;
  sources.Add("sheet.svg", R"(<svg stroke="none">)" + symbols + "</svg>");
  sources.Add("table.recipes", recipes);
  return sources;
}

TEST(AtlasBaker, TheGameReadsBackWhatWasBaked) {
  const std::string folder = "baker-test";
  // Files from an earlier run could otherwise satisfy the checks below.
  std::filesystem::remove_all(folder);
  AtlasBaker(SourcesOf(R"(
      <symbol id="dot/$n" data-for="0..1" viewBox="-20 -30 40 60" data-scale="2"><rect x="$n" width="10" height="4"/></symbol>
      <symbol id="frame" viewBox="0 0 20 20" data-slice="1 2 3 4"><rect width="2" height="2"/></symbol>
      <symbol id="sky$n" data-for="0..1" viewBox="0 0 1100 1100" data-scale="1"><rect x="$n" width="1100" height="1100"/></symbol>)"))
      .Save(folder + "/atlas", "test");

  const Atlas atlas(folder);
  // Two dots, one frame and two skies: `data-for` makes a picture for each number in its range.
  ASSERT_EQ(atlas.All().size(), 5u);
  const Picture &dot = *atlas.Find("dot/1"), &frame = *atlas.Find("frame");
  EXPECT_EQ((std::array{dot.left, dot.top, dot.width, dot.height}), (std::array<float, 4>{-20, -30, 40, 60}));
  // The rectangle of dot/1 starts at 1, 0 and measures 10 by 4. The ink is half a unit larger on
  // each side, which is one pixel at two pixels to the unit: left 0.5, top -0.5, 11 by 5.
  EXPECT_EQ((std::array{dot.inkLeft, dot.inkTop, dot.inkWidth, dot.inkHeight}),
            (std::array<float, 4>{0.5, -0.5, 11, 5}));
  // A sliced picture keeps its whole box of 20 as ink, although only 2 are painted.
  EXPECT_EQ((std::array{frame.inkWidth, frame.sliceTop, frame.sliceRight}), (std::array<float, 3>{20, 2, 3}));
  // Each sky is 1100 pixels a side, and the two are expected on different pages.
  EXPECT_NE(atlas.Find("sky0")->page, atlas.Find("sky1")->page);
  EXPECT_TRUE(std::filesystem::exists(atlas.PageFile(1)));
}

TEST(AtlasBaker, ARowChoosesPartsAndColours) {
  const Sources sources =
      SourcesOf(R"svg(
      <symbol id="_left"><rect width="1" height="1" fill="$main"/></symbol>
      <symbol id="_right"><linearGradient id="own"><stop stop-color="$trim"/></linearGradient>
        <rect x="1" width="1" height="1" fill="url(#own)"/></symbol>
      <symbol id="doll" viewBox="0 0 5 1"><use href="#_$parts"/><use href="#_$none"/>
        <use href="#_right" x="1" data-with="trim=#0000ff"/></symbol>)svg",
                "palette red main=#ff0000 trim=$main.deep\ntable dolls none=-\nparts\nleft+right red");
  // Index 0 has to give the doll, although two symbols with an underscore stand before it in the
  // sheet.
  Bitmap baked =
      Bitmap::Render(Composer::Compose(sources, sources.symbols()[0], sources.recipes().Rows("dolls")[0]), 5, 1);
  baked.Bleed();
  // Holds red, blue and alpha, in that order; green is not compared.
  const auto pixel = [&](int x) { return std::array<int, 3>{baked.At(x, 0).r, baked.At(x, 0).b, baked.At(x, 0).a}; };
  EXPECT_EQ(pixel(0), (std::array{255, 0, 255}));
  // The right part takes `trim`, here the deep shade derived from the red of `main`.
  EXPECT_EQ(pixel(1), (std::array{129, 28, 255}));
  // The second use of the right part is moved by 1, from x 1 to x 2, and `data-with` turns its
  // trim blue for that use alone.
  EXPECT_EQ(pixel(2), (std::array{0, 255, 255}));
  EXPECT_EQ(pixel(3), (std::array{0, 255, 0})) << "a clear pixel takes its neighbour's colour";
}

TEST(AtlasBaker, ABrokenSourceNamesItsFile) {
  // Each fragment goes inside a symbol called doll, so the second one refers to the symbol it
  // stands in. The last leaves its element open, and the message has to give the line.
  const std::pair<std::string, std::string> cases[] = {{R"(<use href="#_gone"/>)", "_gone"},
                                                       {R"(<use href="#doll"/>)", "uses itself"},
                                                       {R"(<rect fill="$lost"/>)", "$lost"},
                                                       {R"(<g data-with="teal"/>)", "teal"},
                                                       {"<g>", "line 1"}};
  for (const auto& [inside, reason] : cases) {
    const std::string symbol = R"(<symbol id="doll" viewBox="0 0 4 4">)" + inside + "</symbol>";
    // The constructor alone has to throw; nothing is saved.
    EXPECT_THAT([&] { AtlasBaker(SourcesOf(symbol)); },
                testing::ThrowsMessage<Error>(AllOf(HasSubstr("sheet.svg"), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace ember::art
