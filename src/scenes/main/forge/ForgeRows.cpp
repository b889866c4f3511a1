/*
 * Builds the forge's upgrade rows: the production row, and the two lab rows over a card for the
 * labs' chances. BuildLabRows lays everything out once and answers an action; running that gives
 * each row its lab's current entry.
 */
#include "economy/rows/LabRatioItem.h"
#include "economy/rows/LapItem.h"
#include "economy/rows/ProductionItem.h"
#include "scenes/main/forge/Forge.h"

namespace ember {

using namespace look;

namespace {

constexpr Vec2 kLabRow(kRowSize.x, 92);
constexpr float kGap = 6;

template <class Row>
Row& BuildLabRow(const Area& row) {
  Row& item = row.Add<Row>();
  LeanSword(PricedRow(row, item).icon, 88);
  return item;
}

void BuildChances(const Area& content, float top) {
  constexpr Type kList = kBody.Sized(21).Left().Top();
  constexpr float kMargin = 16;
  // One line more than the longer of the two tables, so that both columns fit the card: 5 and 7
  // entries give 8 lines.
  const int lines = 1 + std::max(LabEntries(Lab::Production).Count(), LabEntries(Lab::Compose).Count());
  const float height = lines * kList.size * TextStyle().lineHeight + 1;
  const Area card = content.Plate("chances", content.Centred(top, kLabRow.x, height + 2 * kMargin), "panel_well");
  LabRatioItem& item = card.Add<LabRatioItem>();
  item.lb_01 = card.Text("forging", {36, kMargin, 300, height}, kList);
  card.Image("divider", card.Centred(kMargin, 3, height), "white", kPlum);
  item.lb_02 = card.Text("merging", {386, kMargin, 300, height}, kList);
}

}  // namespace

void BuildProductionRow(Area row) {
  ProductionItem& item = row.Add<ProductionItem>();
  item.dragScroll = row.Cover();
  PricedRow(row, item);
}

Action BuildLabRows(const Area& content) {
  // Each row takes 92 + 6 = 98 px, so the rows start at 0 and 98 and the card at 196.
  const auto place = [&](int row) { return content.Centred(row * (kLabRow.y + kGap), kLabRow.x, kLabRow.y); };
  LapItem& production = BuildLabRow<LapProItem>(content.Child("forging", place(0)));
  LapItem& compose = BuildLabRow<LapComItem>(content.Child("merging", place(1)));
  BuildChances(content, place(2).y);
  // Looks the entries up at each run, not when the rows are built. Both labs must have a current
  // entry by then.
  return [&production, &compose] {
    production.SetUp(CurrentEntry(Lab::Production).value());
    compose.SetUp(CurrentEntry(Lab::Compose).value());
  };
}

}  // namespace ember
