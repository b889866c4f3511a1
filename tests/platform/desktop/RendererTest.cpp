/*
 * Draws lists of quads and glyphs through a Renderer onto a software canvas, then checks the
 * pixels and the number of draw calls that Draw returns. Each test gets a temporary atlas whose
 * pages are plain colours, so a pixel tells which page it came from. The atlas index counts more
 * pages than the fixture writes: the small tiles are saved by the one test that draws them. To
 * have a page dropped from the cache, a test calls Draw kIdleFrames times without it.
 */
#include "platform/desktop/render/Renderer.h"

#include <filesystem>
#include <random>

#include "platform/desktop/render/SoftwareCanvas.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace ember {
namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kPaper{255, 255, 255, 255};
/// The first four are too tall to share a texture. The tiles after them are more than the shared one holds.
enum Page { kRedPage, kGreenPage, kBluePage, kRedThenBluePage, kFirstTile };
constexpr int kTall = PageCache::kLargestShared + 1, kTile = PageCache::kLargestShared;
// Whole columns times whole rows of the largest shared tile, once the glyph rows are taken off the
// texture's height. Integer division drops the strips that are too narrow for a tile.
constexpr int kSlots = Renderer::kTextureSize.x / kTile * ((Renderer::kTextureSize.y - Renderer::kGlyphRows) / kTile);
constexpr int kTiles = kSlots + 4;

// The red channel carries the tile's number, so the colours stay distinct for up to 256 tiles.
Rgba TileColor(int tile) { return {static_cast<std::uint8_t>(tile), 100, 0, 255}; }

DrawItem Quad(int page, Rect box, Color color = kWhite, Blend blend = Blend::Normal) {
  const DrawQuad quad{page,
                      {{{box.x, box.y}, {box.Right(), box.y}, {box.Right(), box.Bottom()}, {box.x, box.Bottom()}}},
                      {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                      blend};
  return {.quad = quad, .color = color, .clip = kScreen, .bounds = box};
}

// The item is given the address of the glyphs, so the list must outlive the draw.
DrawItem Text(const std::vector<Glyph>& glyphs, float size, float outline = 0) {
  return {.text = {&glyphs, {}, size, outline, Color::Hex(0xff0000)}, .clip = kScreen, .bounds = kScreen};
}

class RendererTest : public EngineTest {
 protected:
  std::string WriteAtlas() const {
    temp.Write("atlas/test.index", std::to_string(kFirstTile + kTiles));
    std::filesystem::create_directory(temp / "atlas/test");
    Image halves(2, kTall, kRed);
    for (int y = 0; y < kTall; ++y) halves.At(1, y) = kBlue;
    int page = 0;
    for (const Image& image : {Image(1, kTall, kRed), Image(1, kTall, kGreen), Image(1, kTall, kBlue), halves}) {
      image.SavePng(PageFile(page++));
    }
    return temp.Path();
  }
  std::string PageFile(int page) const { return temp / ("atlas/test/" + std::to_string(page) + ".png"); }
  Rgba At(int x, int y) const { return canvas.image().At(x, y); }
  long Count(Rgba color) const { return std::ranges::count(canvas.image().pixels, color); }

  TempDir temp;
  // WriteAtlas runs while the members are being built and writes through temp, so temp must stay
  // declared before atlas.
  Atlas atlas{WriteAtlas()};
  Font font;
  SoftwareCanvas canvas{720, 1280};
  Renderer renderer{canvas, atlas, font};
};

TEST_F(RendererTest, RowsThatDoNotOverlapShareTheirDrawCalls) {
  DrawList list;
  for (int row = 0; row < 12; ++row) {
    const float y = static_cast<float>(row) * 100;
    list.insert(list.end(), {Quad(kRedPage, {0, y, 700, 90}), Quad(kGreenPage, {10, y, 50, 50}),
                             Quad(kRedPage, {500, y, 150, 80}), Quad(kBluePage, {510, y, 40, 40})});
    list.back().clip = {0, y, 720, 30};
  }
  // The 48 quads need one call per page. A row's second red quad lies clear of the green one, so
  // it can join the first red without changing what is on top, and the blue quads share a call
  // although each row clips its own differently.
  EXPECT_EQ(renderer.Draw(list), 3);
}

TEST_F(RendererTest, BatchingNeverChangesWhatIsOnTop) {
  std::mt19937 random(7);
  const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
  renderer.Draw({});
  Image expected = canvas.image();
  DrawList list;
  for (int i = 0; i < 400; ++i) {
    // The right edge is at most 599 + 100 = 699 and the bottom 1199, so the fill below stays
    // inside its row of the 720 by 1280 image.
    const int page = below(3), x = below(600), y = below(1100), width = 1 + below(100), height = 1 + below(100);
    list.push_back(Quad(page, Rect::Around(Vec2(x, y) + Vec2(width, height) / 2.f, Vec2(width, height))));
    // Painting in list order, one quad after the other, gives the picture that batching has to
    // reproduce.
    for (int row = y; row < y + height; ++row)
      std::fill_n(&expected.At(x, row), width, std::array{kRed, kGreen, kBlue}[page]);
  }
  EXPECT_LT(renderer.Draw(list), 40);
  EXPECT_TRUE(canvas.image().pixels == expected.pixels);
}

TEST_F(RendererTest, ClippingCutsAPictureWithoutSqueezingIt) {
  DrawItem item = Quad(kRedThenBluePage, {0, 0, 400, 100});
  // The page turns from red to blue at x = 200, so this clip lies wholly in the blue half. A
  // picture squeezed into the clip would bring red along.
  item.clip = {310, 20, 50, 30};
  renderer.Draw({item});
  EXPECT_EQ(Count(kBlue), 50 * 30);
  EXPECT_EQ(Count(kRed), 0);
}

TEST_F(RendererTest, BlendsAndFilters) {
  renderer.Draw({Quad(kRedPage, {0, 0, 200, 100}), Quad(kBluePage, {0, 0, 100, 100}, kWhite.WithAlpha(0.2f)),
                 Quad(kGreenPage, {100, 0, 100, 100}, kWhite, Blend::Additive)});
  // One fifth blue over red gives 255 * 0.8 = 204 and 255 * 0.2 = 51. Pixels drawn by both
  // triangles would be blended twice and drop out of the count.
  EXPECT_EQ(Count({204, 0, 51, 255}), 100 * 100) << "no seam between a quad's triangles";
  EXPECT_EQ(At(150, 50), (Rgba{255, 255, 0, 255}));
  // The odd width puts the centre of pixel 200 at 200.5, exactly halfway across the two texels, so
  // smooth filtering gives half of 255.
  renderer.Draw({Quad(kRedThenBluePage, {0, 200, 401, 100})});
  EXPECT_NEAR(At(200, 250).r, 128, 1);
}

TEST_F(RendererTest, AWideCanvasGetsBarsThatNothingSpillsOnto) {
  SoftwareCanvas wide(1000, 640);
  Renderer(wide, atlas, font).Draw({Quad(kRedPage, {-500, -500, 3000, 3000})});
  // The picture is scaled by 640 / 1280 to a width of 360, which leaves (1000 - 360) / 2 = 320 for
  // each bar.
  EXPECT_EQ(std::ranges::count(wide.image().pixels, kRed), 360 * 640);
  EXPECT_NE(wide.image().At(319, 0), kRed);
  EXPECT_EQ(wide.image().At(320, 0), kRed);
}

TEST_F(RendererTest, APageIsKeptWhileInUseAndDroppedAfterwards) {
  const DrawItem red = Quad(kRedPage, {0, 0, 9, 9}), blue = Quad(kBluePage, {9, 0, 9, 9});
  EXPECT_EQ(renderer.Draw({red, blue}), 2);
  std::filesystem::remove_all(temp.Path() + "/atlas");
  for (int frame = 0; frame < PageCache::kIdleFrames; ++frame) ASSERT_EQ(renderer.Draw({red}), 1);
  // Blue sat out kIdleFrames draws and its file is gone, so only red is drawn. Two quads ask for
  // the page, yet the error comes once.
  EXPECT_EQ(renderer.Draw({red, blue, blue}), 1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("test/2.png")));
}

TEST_F(RendererTest, SmallPagesShareOneDrawCallAndGiveWayOnlyWhenIdle) {
  for (int tile = 0; tile < kTiles; ++tile) Image(kTile, kTile, TileColor(tile)).SavePng(PageFile(kFirstTile + tile));
  // At a tenth of the size each 30 by 30 quad covers 3 by 3 pixels, and the sample is taken from
  // the middle one.
  SoftwareCanvas small(72, 128);
  Renderer onSmall(small, atlas, font);
  const auto draw = [&](int first, int end) {
    DrawList list;
    for (int tile = first; tile < end; ++tile) list.push_back(Quad(kFirstTile + tile, {0, 30.f * tile, 30, 30}));
    const int calls = onSmall.Draw(list);
    for (int tile = first; tile < end; ++tile) EXPECT_EQ(small.image().At(1, tile * 3 + 1), TileColor(tile)) << tile;
    return calls;
  };
  EXPECT_EQ(draw(0, kSlots), 1);
  // The shared texture is full, so the two extra tiles cost a call each.
  EXPECT_EQ(draw(0, kSlots + 2), 3);
  // Tiles 0 to 3 go idle here, which frees exactly the four places that the last four tiles need
  // in the next draw.
  for (int frame = 0; frame < PageCache::kIdleFrames; ++frame) draw(4, kSlots);
  EXPECT_EQ(draw(4, kTiles), 1);
  EXPECT_EQ(draw(0, kTiles), 5) << "those that gave way are read anew";
}

TEST_F(RendererTest, EveryScriptIsDrawnInsideItsOutline) {
  for (const char32_t code : {U'A', U'검', U'剣', U'あ'}) {
    const std::vector<Glyph> glyphs{{code, {100, 100}}};
    EXPECT_TRUE(font.HasGlyph(code));
    renderer.Draw({Text(glyphs, 40)});
    const long fill = Count(kPaper);
    EXPECT_GT(fill, 100);
    renderer.Draw({Text(glyphs, 40, 3)});
    // The white count must not change: the outline goes around the glyph and takes nothing from
    // its fill.
    EXPECT_EQ(Count(kPaper), fill);
    EXPECT_GT(Count(kRed), 100);
  }
  EXPECT_FALSE(font.HasGlyph(U'\U0010FFFD'));
  EXPECT_FLOAT_EQ(font.Advance(U'剣'), 1);
  EXPECT_LT(font.Advance(U'i'), font.Advance(U'W'));
}

TEST_F(RendererTest, TextStaysWholeWhenTheGlyphCacheRunsOver) {
  std::vector<Glyph> glyphs(150, {U' ', {-200, 0}});
  // Only the last glyph is on the canvas. It comes after 149 other new ones in the same draw, and
  // four such draws ask for 600 different characters.
  glyphs.back().pen = {100, 200};
  for (char32_t next = U'一'; next < U'一' + 600;) {
    for (Glyph& glyph : glyphs) glyph.code = next++;
    renderer.Draw({Text(glyphs, 128)});
    EXPECT_GT(Count(kPaper), 1000);
  }
}

}  // namespace
}  // namespace ember
