#include "core/lib/Text.h"
#include "economy/StatUI.h"
#include "scenes/main/forge/Forge.h"
#include "ui/layers/UI_P_03_02.h"

namespace ember {

using namespace look;

namespace {

constexpr Type kLines = kBody.Sized(21).Left().Top();
constexpr float kLine = kLines.size * TextStyle().lineHeight;
/// Two empty lines part the groups of a text; each group's card takes this much of them.
constexpr float kPadding = kLine - 4;

struct Group {
  const char* icon;
  int lines;
};

/// Lays a text over a card for each of its groups, and answers where the next text may start.
float AddBlock(const Area& list, std::string name, float top, std::initializer_list<Group> groups, Ref<Label>& label) {
  constexpr float kLeft = 84;
  float y = top;
  for (const auto [icon, lines] : groups) {
    const Area card = list.Plate("card", {0, y, list.size.x, lines * kLine + 2 * kPadding}, "panel_row");
    IconWell(card, {12, card.size.y / 2 - 29, 58, 58}, icon);
    y += (lines + 2) * kLine;
  }
  const Rect box{kLeft, top + kPadding, list.size.x - kLeft - 12, y - top - 2 * kLine + 1};
  label = list.Text(std::move(name), box, kLines);
  return y;
}

/// Sets each line's value, which follows its caption's colon or plus, off in mint.
void TintValues(Label& label) {
  std::string tinted;
  for (std::string& line : qzLib::Lib::Split(label.Text(), '\n')) {
    const std::size_t mark = line.find_first_of(":+");
    if (mark != std::string::npos) line.insert(line[mark] == ':' ? mark + 1 : mark, "[A5F07A]").append("[-]");
    tinted += (tinted.empty() ? "" : "\n") + line;
  }
  label.SetText(tinted);
}

}  // namespace

void BuildStatPage(MainScene& scene) {
  const auto [window, title] = Window(scene.pages.screen, "stat", {680, 1060});
  WindowCross(window, Do(scene.pages.layer, &UI_P_03_02::CloseStat));
  StatUI& page = window.Add<StatUI>();
  page.lb_Title = title;

  const Area meter = window.Plate("meter", {kWindowMargin, kWindowTop, 632, 68}, "panel_row");
  meter.Image("icon", {12, 10, 48, 48}, "icon_meter");
  page.lb_Meter = meter.Text("score", {70, 6, 548, 56}, kHeading.In(kEmber).Left().Wrapped());

  const ListParts list = ScrollList(window, "list", {kWindowMargin, 132, 632, 902});
  const float middle =
      AddBlock(list.content, "bonuses", 0,
               {{"icon_sword", 7}, {"spirit", 3}, {"icon_anvil", 6}, {"icon_relic", 2}, {"daily", 1}, {"dstone", 2}},
               page.lb_01);
  AddBlock(list.content, "counts", middle, {{"icon_quests", 10}, {"powerup", 9}}, page.lb_02);

  scene.pages.layer.statUI = {window.object, [&page, &scroll = list.scroll] {
                                page.SetUp();
                                TintValues(*page.lb_01);
                                TintValues(*page.lb_02);
                                scroll.ResetPosition();
                              }};
}

}  // namespace ember
