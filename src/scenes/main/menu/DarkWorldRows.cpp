/*
 * Builds the rows of the spirit and zerak panels. Skill rows are laid out here piece by piece and
 * carry a lock that spans the row; zerak rows take the shared priced layout and adjust it.
 */
#include "menus/darkworld/DarkWorldPanels.h"
#include "menus/darkworld/Sp_SkillItem.h"
#include "menus/darkworld/ZerakItem.h"
#include "scenes/main/menu/Builders.h"

namespace ember {

using namespace look;

namespace {

void BuildSkillRow(Area row) {
  Sp_SkillItem& item = row.Add<Sp_SkillItem>();
  row.Back("panel_row");
  item.sp_Icon = IconWell(row, {8, 11, 64, 64});
  item.lb_Title = row.Text("title", {86, 4, 600, 32}, kHeading.Left());
  item.lb_Content = row.Text("value", {86, 31, 600, 50}, kValue.Sized(19).Left());
  item.lb_Content->style.lineHeight = 1.12f;

  // The veil leaves 3 free at the edges of the row and holds the lock's icon and text, so
  // switching lockObj shows or hides them together.
  const Area lock = row.Plate("lock", row.Inset(3), "round", kInk.WithAlpha(0.55f));
  lock.Image("icon", {84, 18, 44, 44}, "icon_lock");
  item.lb_Lock = lock.Text("text", {138, 18, 540, 44}, kHeading.In(kLilac).Left());
  item.lockObj = lock.object;
}

void BuildZerakRow(Area row) { MakeRoomForTwoLines(PricedRow(row, row.Add<ZerakItem>())); }

}  // namespace

void BuildDarkWorldPanels(MenuScene& menu) {
  menu.AddRows(SetSpirit(), kTallRowSize, BuildSkillRow);
  menu.AddRows(SetZerak(), kTallRowSize, BuildZerakRow);
}

}  // namespace ember
