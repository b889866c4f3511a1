/*
 * Builds one screen of six titled cards, each trying out a different piece of the kit, from
 * database calls to a slider. BuildTestScene makes the canvas and gives each builder the room that
 * Card returns, so positions inside a builder count from its own card's body. In the database card
 * the buttons call TestDatabase, while the labels below them are fed separately, by listeners on
 * the test database service.
 */
#include "engine/Host.h"
#include "engine/services/Services.h"
#include "engine/services/WritableDatabase.h"
#include "kit/trials/TestDatabase.h"
#include "kit/trials/TimeStorageManager.h"
#include "kit/trials/VisualTests.h"
#include "scenes/kit/KitScenes.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;
using kit::TestDatabase;

namespace {

// The key names the button and picks its caption, and the order here gives its place in the grid.
// Nine entries make three rows, the last ending at 2 * 74 + 68 = 216, above the tree plate at 228.
constexpr std::pair<const char*, void (TestDatabase::*)()> kButtons[] = {
    {"read", &TestDatabase::OnClickDataRead},
    {"save", &TestDatabase::OnClickSave},
    {"update", &TestDatabase::OnClickUpdateChildren},
    {"push", &TestDatabase::OnClickPush},
    {"remove", &TestDatabase::OnClickRemove},
    {"topfive", &TestDatabase::OnClickMaxScores},
    {"orderby", &TestDatabase::OnClickOrderBy},
    {"listen", &TestDatabase::OnClickListener},
    {"save2", &TestDatabase::OnClickSave2}};
constexpr const char* kShownNodes[] = {"users", "scores", "user-scores", "top5scores"};
constexpr const char* kNothing = "-";
constexpr int kCards = 16;

/// A titled plate; answers the room below the title.
Area Card(const Area& screen, const std::string& key, Rect box) {
  const Area card = screen.Plate(key, box, "panel_row");
  card.Text("title", {18, 8, box.w - 36, 34}, kHeading.Left(), KitText(key));
  return card.Child("body", {14, 48, box.w - 28, box.h - 64});
}

/// A tree of values in few letters, cut short to fit two lines.
std::string Digest(std::string_view json) {
  constexpr std::size_t kLongest = 84;
  std::string text;
  // Leaves out the outer braces and the quotes, and spaces the separators: {"a":1,"b":2} comes out
  // as a: 1, b: 2.
  for (const char c : json.substr(1, json.size() - 2)) {
    const bool startsLetter = (c & 0xc0) != 0x80;
    // The limit counts bytes, but the cut waits for a byte that starts a character, since UTF-8
    // continuation bytes look like 10xxxxxx. The text may run slightly past 84 rather than end in
    // half a letter.
    if (text.size() >= kLongest && startsLetter) return text + "...";
    if (c != '"') text += c;
    if (c == ',' || c == ':') text += ' ';
  }
  return text;
}

void ShowLive(Label& label, const std::string& node) {
  using enum WritableDatabase::ChildEvent;
  for (const auto event : {Added, Changed, Removed}) {
    // The node is captured by value, because the caller's string is a temporary made from a C
    // string. The label is held as a Ref and tested, since the listener is registered with a
    // service and not with the label. Children with another key are ignored, so each label follows
    // one node.
    services().testDatabase.ListenToChildren("", event, [shown = Ref(label), node, event](const auto& child) {
      if (shown && child.key == node) shown->SetText(event == Removed ? kNothing : Digest(child.json));
    });
  }
}

void BuildDatabasePanel(const Area& panel) {
  TestDatabase& database = panel.Add<TestDatabase>();
  for (int i = 0; const auto& [key, click] : kButtons) {
    const Vec2 corner = Grid::PlaceOf(i, 3) * Vec2(226, 74);
    const Rect box{corner.x, corner.y, 220, 68};
    TextButton(panel, key, box, click == &TestDatabase::OnClickRemove ? kDangerButton : kBuyButton, KitText(key),
               Do(database, click));
    ++i;
  }
  const Area tree = panel.Plate("tree", {0, 228, panel.size.x, 248}, "panel_well");
  for (float y = 10; const char* node : kShownNodes) {
    tree.Text("key", {16, y, 130, 54}, kNote.Left().In(kEmber), node);
    ShowLive(tree.Text(node, {150, y, 508, 54}, kNote.Sized(18).Left().Wrapped(), kNothing), node);
    y += 58;
  }
}

void BuildReveal(const Area& cards) {
  cards.Add<kit::TeestUI>().meta = {{{.tint = kLilac},
                                     {.tint = kGreen},
                                     {.tint = Color::Hex(0x6ab8ff)},
                                     {.tint = kRed, .shine = kCream.WithAlpha(0.2f)},
                                     {.tint = kEmber, .shine = kCream.WithAlpha(0.4f)}}};
  for (int i = 0; i < kCards; ++i) {
    // Two rows of eight reach 7 * 84.5 + 80 = 671.5 across and 164 down, within the card body of
    // 672 by 166.
    const Vec2 corner = Grid::PlaceOf(i, 8) * Vec2(84.5f, 84);
    const Area card = cards.Child("card", {corner.x, corner.y, 80, 80});
    card.Hide().Add<PopIn>();
    const Area face = card.Child("face", card.Whole());
    face.Image("frame", face.Whole(), "panel_card");
    // Uses the odd numbers, from 1_sol for the first card to 31_sol for the sixteenth.
    face.Image("portrait", face.Inset(6), std::to_string(2 * i + 1) + "_sol");
  }
}

/// The star starts in a corner, and belongs in the ring.
void BuildPosition(const Area& area) {
  Sprite& ring = area.Image("ring", Rect::Around(area.size / 2.f, {120, 120}), "tutorial_ring");
  area.Plate("star", {0, 0, 60, 60}, "icon_star").Add<kit::Testmask>().tr = ring.object();
}

void BuildContact(const Area& area) {
  constexpr float kRadius = 46;
  const Area orbit = area.Child("orbit", area.Whole());
  const Area trigger =
      orbit.Plate("trigger", Rect::Around(orbit.size / 2.f, Vec2(2 * kRadius)), "disc", kGreen.WithAlpha(0.4f));
  trigger.Add<Collider>(Collider::Kind::Trigger, kRadius);
  trigger.Add<kit::TriggerTest>();
  // Trigger and body both hang on the orbit, so turning it leaves their centres 46 apart. That is
  // less than their radii together, 46 + 20 = 66, so they overlap all the way round.
  const Area body = orbit.Plate("body", Rect::Around(orbit.size / 2.f + Vec2(kRadius, 0), {40, 40}), "knob");
  body.Add<Collider>(Collider::Kind::Body, body.size.x / 2);
  orbit.Add<Spin>(4.f);
}

void BuildAnimation(const Area& area) {
  Object& figure = area.Figure("figure", {area.size.x / 2 - 8, area.size.y - 10}, "soldier").object();
  figure.SetScale(1.4f);
  figure.Add<kit::AnimTest>();
}

void BuildSlider(const Area& area) {
  Slider& slider = SliderBar(area, "bar", {30, 0, 520, area.size.y});
  kit::SliderTest& test = slider.object().Add<kit::SliderTest>();
  test.lb =
      area.Plate("well", {586, 0, 86, area.size.y}, "panel_well").Text("value", {0, 0, 86, area.size.y}, kTitle, "0");
  slider.onChange = Do(test, &kit::SliderTest::ValueChange);
}

}  // namespace

void BuildTestScene(Object& root) {
  root.Add<kit::TimeStorageManager>();
  const Area screen = Canvas(root, "tests");
  screen.Back("white", kNight);
  KitHeader(screen, "tests", "icon_options");
  // A body is 28 narrower and 64 lower than its box, here 672 by 478, and the tree plate ends at
  // 476. Change a box and its builder's fixed numbers together.
  BuildDatabasePanel(Card(screen, "database", {10, 104, 700, 542}));
  BuildReveal(Card(screen, "reveal", {10, 656, 700, 230}));
  BuildPosition(Card(screen, "position", {10, 896, 227, 232}));
  BuildContact(Card(screen, "contact", {246, 896, 228, 232}));
  BuildAnimation(Card(screen, "animation", {483, 896, 227, 232}));
  BuildSlider(Card(screen, "slider", {10, 1138, 700, 130}));
}

}  // namespace ember
