/*
 * Describes each store tab as a ContentsPanel: a key and a function that fills the grid with rows.
 * Four tabs share Shelf, which numbers its rows from a first index; the growth tab names its rows
 * by track instead.
 */
#include "menus/store/StorePanels.h"

#include "engine/widgets/Grid.h"
#include "menus/boards/BoardUI.h"
#include "menus/store/FreeItem.h"
#include "menus/store/GrowthPackageItem.h"
#include "menus/store/JewlyItem.h"
#include "menus/store/MileItem.h"
#include "menus/store/PackageItem.h"
#include "menus/store/StoreGoods.h"

namespace ember {
namespace {

/// A Row for each good of the store table's section `key`.
template <class Row>
ContentsPanel Shelf(const char* key, int firstIndex = 0) {
  // Captures by value, since the function is kept in the panel and runs after Shelf has returned.
  // The key is held as a pointer, so it must outlive the panel, as a literal does.
  return {.key = key, .rows = [=](Grid& grid) {
            grid.Fill<Row>(StoreTable(key)["itemnumber"].Int(), [=](Row& row, int i) { row.SetUp(firstIndex + i); });
          }};
}

void FillTracks(Grid& grid) {
  const Node tracks = StoreTable("growthpack")["menu"];
  grid.Fill<GrowthPackageItem>(tracks.Count(), [&](GrowthPackageItem& row, int i) { row.SetUp(tracks[i].Text()); });
}

}  // namespace

ContentsPanel SetFree() { return Shelf<FreeItem>("free"); }

// Packages count from 1, so three of them would get the indices 1, 2 and 3.
ContentsPanel SetPackage() { return Shelf<PackageItem>("package", 1); }

ContentsPanel SetJems() { return Shelf<JewlyItem>("jems"); }

ContentsPanel SetMileage() {
  ContentsPanel panel = Shelf<MileItem>("mileage");
  panel.board = &BoardUI::SetUpVer_07;
  return panel;
}

ContentsPanel SetGrowthPack() { return {.key = "growthpack", .rows = FillTracks}; }

}  // namespace ember
