#include "core/lib/Text.h"
#include "economy/StatUI.h"
#include "scenes/main/forge/Forge.h"
#include "ui/layers/UI_P_03_02.h"

namespace ember {

using namespace look;

namespace {

constexpr Type kLines = kBody.Sized(21).Left().Top();
constexpr float kPadding = 16;

/// A card for a block of text, at the width of the list: an amount of thirty digits fits on its line.
Area AddBlock(const Area& list, std::string name, float top, int lines, std::string_view icon, Ref<Label>& label) {
  const float height = lines * kLines.size * TextStyle().lineHeight + 1 + 2 * kPadding;
  const Area card = list.Plate(std::move(name), {0, top, list.size.x, height}, "panel_well");
  card.Image("emblem", {card.size.x - 150, height - 150, 128, 128}, icon, kWhite.WithAlpha(0.2f));
  label = card.Text("lines", card.Inset(kPadding), kLines);
  return card;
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
  const Area bonuses = AddBlock(list.content, "bonuses", 0, 31, "icon_anvil", page.lb_01);
  AddBlock(list.content, "counts", bonuses.size.y + 8, 21, "icon_helmet", page.lb_02);

  scene.pages.layer.statUI = {window.object, [&page, &scroll = list.scroll] {
                                page.SetUp();
                                TintValues(*page.lb_01);
                                TintValues(*page.lb_02);
                                scroll.ResetPosition();
                              }};
}

}  // namespace ember
