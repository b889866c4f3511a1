/*
 * Builds the options window, the language window and the page of local leaderboards. The first
 * belongs to the side windows' layer, the other two to the pages' layer. Options and languages are
 * given to their layer with the SetUp that fills them, whereas the rankings page is opened by a
 * presenter that it leaves with the leaderboard service.
 */
#include "core/Settings.h"
#include "core/lib/Number.h"
#include "engine/Host.h"
#include "engine/services/Services.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/sidewindows/SideWindows.h"
#include "screens/options/LanguageUI.h"
#include "screens/options/OptionItem.h"
#include "screens/options/OptionUI.h"
#include "ui/layers/UI_P_03.h"
#include "ui/layers/UI_P_03_02.h"

namespace ember {

using namespace look;

namespace {

void BuildOption(Area cell) {
  OptionItem& item = cell.Add<OptionItem>();
  const Area face = BareButton(cell, "option", cell.Whole(), kPlainButton, Do(item, &OptionItem::ClickActive)).area;
  // Icon and caption are children of the button's face, which spans the cell, so the whole cell
  // reacts to a touch.
  item.spr = face.Image("icon", {16, 11, 60, 60});
  item.lb_Title = face.Text("caption", {88, 14, 192, 54}, kCaption.Sized(25).Left());
}

void BuildOptions(const Area& screen, UI_P_03& layer) {
  const auto [window, title] = Window(screen, "optionWindow", {644, 672});
  OptionUI& options = window.Add<OptionUI>();
  options.lb_Title = title;
  // Two cells of 290 and a gap of 10 make a row of 590 in the window of 644.
  options.grid = CellGrid(window, "cells", {290, 88}, BuildOption, 2, 10, kWindowTop + 8);
  options.lb_Info = window.Text("info", {30, 564, 584, 34}, kBody);
  options.lb_Contact = window.Text("contact", {30, 602, 584, 34}, kNote);
  WindowCross(window, Do(layer, &UI_P_03::CloseAll));
  // Pairs the window with the call that prepares it, so the layer can open it without knowing
  // OptionUI.
  layer.option = {window.object, Do(options, &OptionUI::SetUp)};
}

void BuildLanguageRow(Area row) {
  LangItem& item = row.Add<LangItem>();
  const ButtonParts choose = TextButton(row, "choose", row.Whole(), kPlainButton, {}, Do(item, &LangItem::ClickThis));
  item.lb_Title = choose.caption;
  // Built for each row; the item keeps the object so that it can mark the language in use.
  item.checkObj = choose.area.Image("check", {20, 15, 48, 48}, "icon_check").object();
}

void BuildLanguages(const Area& screen, UI_P_03_02& layer) {
  const auto [window, title] = Window(screen, "languages", {500, 380});
  LanguageUI& languages = window.Add<LanguageUI>();
  languages.lb_title = title;
  languages.grid = CellGrid(window, "rows", {430, 84}, BuildLanguageRow, 1, 12, kWindowTop + 12);
  WindowCross(window, Do(layer, &UI_P_03_02::CloseLan));
  layer.lanUI = {window.object, Do(languages, &LanguageUI::SetUp)};
}

// One line of the rankings page: the name of the setting that holds the board's id, the key of its
// caption, its picture, and what is added to a score before it is shown.
struct Ranking {
  const char* setting;
  const char* caption;
  const char* icon;
  /// Swords are counted from 0, and shown from 1.
  int shownFrom;
};

// The order matters: the rows are built in it, and the presenter pairs label i with entry i.
constexpr Ranking kRankings[] = {{"leaderboard_meter", "rankmeter", "icon_meter", 0},
                                 {"leaderboard_dragon", "rankdragon", "dragon_portrait_0", 0},
                                 {"leaderboard_sword", "ranksword", "icon_sword", 1}};

/// The page that the local leaderboards show their scores on.
void BuildRankings(const Area& screen, UI_P_03_02& layer) {
  const Area window = Window(screen, "rankings", {640, 500}, UiText("ranktitle")).area;
  // Refs and not plain references, because the presenter below carries them off into a service
  // that does not belong to this scene.
  std::vector<Ref<Label>> scores;
  for (const Ranking& ranking : kRankings) {
    // The number of labels so far serves as the row's index, so the label must be added once per
    // row, after this line. Rows 112 high start 122 apart, which leaves gaps of 10.
    const float y = kWindowTop + 8 + 122 * static_cast<float>(scores.size());
    const Area row = window.Plate(ranking.caption, {kWindowMargin, y, 592, 112}, "panel_row");
    IconWell(row, {12, 12, 88, 88}, ranking.icon);
    row.Text("title", {114, 12, 464, 36}, kHeading.Left(), UiText(ranking.caption));
    row.Image("cup", {112, 54, 44, 44}, "ranking");
    row.Text("who", {164, 56, 110, 40}, kBody.Left(), UiText("rankyou"));
    scores.emplace_back(row.Text("score", {274, 54, 300, 44}, kTitle.In(kEmber).Right()));
  }
  window.Text("note", {30, 436, 580, 34}, kNote, UiText("ranknote"));
  WindowCross(window, [&layer] { layer.CheckOpen(); });

  // The service keeps this lambda, so it copies the labels' Refs and holds page and layer by Ref
  // as well. A plain reference could dangle once the scene is gone.
  services().leaderboards.SetPresenter([scores, page = Ref(window.object),
                                        layer = Ref(layer)](const Leaderboards::BestScores& best) {
    // Tested before anything else is touched: the labels and the page are built on the layer's
    // screen, so without the layer they are not used. A layer that is already open is left as it
    // is.
    if (!layer || layer->IsOpen()) return;
    for (std::size_t i = 0; i < scores.size(); ++i) {
      const auto score = best.find(Setting(kRankings[i].setting));
      const bool isKnown = score != best.end();
      // A board without a score shows a dash. A sword score of 7 is shown as 8, a meter score of 7
      // as 7.
      scores[i]->SetText(isKnown ? qzLib::Lib::MakeCommaWithFigure(1.0 * score->second + kRankings[i].shownFrom) : "-");
    }
    // Opened last, when the labels already hold the new scores.
    layer->OpenPage(*page);
  });
}

}  // namespace

void BuildOptionWindows(MainScene& scene) {
  BuildOptions(scene.windows.screen, scene.windows.layer);
  BuildLanguages(scene.pages.screen, scene.pages.layer);
  BuildRankings(scene.pages.screen, scene.pages.layer);
}

}  // namespace ember
