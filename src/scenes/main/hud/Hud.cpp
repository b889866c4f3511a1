/*
 * Lays out the HUD around the battle: the currency bar, the stage title with its arrows, the shelf
 * under the skills and the side buttons. The builders store references to their widgets in the
 * managers and menus that use them, and presses go back to those as callbacks. Where one widget's
 * look depends on other state, a Watch passes the state on, so the arrows, the mail button and the
 * meter need no separate calls to follow it.
 */
#include "scenes/main/hud/Hud.h"

#include "battle/LevelManager.h"
#include "mainscene/BackKey.h"
#include "mainscene/GManager.h"
#include "mainscene/InfoManger.h"
#include "scenes/main/MainScene.h"
#include "screens/hud/TopSubUI.h"
#include "screens/hud/TopUI.h"
#include "ui/layers/UI_P_03.h"

namespace ember {

using namespace look;

namespace {

// Columns are 234 px apart and rows 40, so column 2 of row 1 starts at {488, 49}. Answers the
// amount's label for the caller to keep.
Label& Balance(const Area& bar, const char* currency, int column, int row) {
  const Area pill = bar.Plate(currency, {20.f + column * 234, 9.f + row * 40, 216, 34}, "panel_pill");
  pill.Image("icon", {-6, -3, 40, 40}, currency);
  return pill.Text("amount", {42, 0, 160, 32}, kBody.Sized(23).Right());
}

TopUI& BuildCurrencyBar(const Area& hud) {
  // As tall as kFieldView.y, so that it ends where the field's view begins.
  const Area bar = hud.Plate("currencies", {0, 0, kScreen.w, kFieldView.y}, "white", kNight);
  bar.Image("edge", {0, bar.size.y - 3, bar.size.x, 3}, "white", kInk);
  TopUI& top = bar.Add<TopUI>();
  top.lb_Gold = Balance(bar, "gold", 0, 0);
  top.lb_Gem = Balance(bar, "jem", 1, 0);
  top.lb_Soul = Balance(bar, "soul", 2, 0);
  top.lb_D_Stone = Balance(bar, "dstone", 0, 1);
  top.lb_P_Stone = Balance(bar, "pstone", 1, 1);
  top.lb_Wing = Balance(bar, "wing", 2, 1);
  return top;
}

/// What the skills and the boosts stand on; it also hides the tips of swords at the top of the board.
void BuildSkillShelf(const Area& hud) {
  // Ends at 510 + 86 = 596, where the forge board's floor starts.
  const Area shelf = hud.Plate("shelf", {0, 510, kScreen.w, 86}, "white", kInk);
  shelf.Image("face", {0, 4, shelf.size.x, shelf.size.y - 7}, "white", kNight);
}

Label& BuildStageTitle(const Area& hud, UI_P_03& windows) {
  const Area title = hud.Child("stageTitle", hud.Centred(93, 244, 56));
  title.Add<Button>(title.size).onClick = Do(windows, &UI_P_03::OpenStage);
  return title.Text("name", title.Centred(4, 240, 44), kTitle);
}

void BuildStageArrows(const Area& hud, LevelManager& stage) {
  // Arrows 56 px wide at 0 and 300 leave a gap of 244 between them, just the width of the stage
  // title at the same height, so their touch areas do not overlap.
  const Area arrows = hud.Child("stageArrows", hud.Centred(93, 356, 56));
  const auto add = [&](const std::string& side, float x, Action onClick) {
    const Area arrow = arrows.Child(side, {x, 0, 56, 56});
    arrow.Add<Button>(arrow.size).onClick = std::move(onClick);
    arrow.Image("icon", arrow.Inset(10), "icon_" + side);
  };
  add("left", 0, Do(stage, &LevelManager::ClickLeft));
  add("right", 300, Do(stage, &LevelManager::ClickRight));
  stage.Watch([&stage] { return stage.stageType == STAGETYPE::NOR; },
              [&shown = arrows.object](bool isNormal) { shown.SetActive(isNormal); });
}

/// The button can be pressed only while its dot shows, and is grey otherwise.
Object& MailDot(TopSubUI& menu, const ButtonParts& mail) {
  Object& dot = NoticeDot(mail.area);
  // The dot is the one state to switch: the button and its looks follow it.
  menu.Watch([&dot] { return dot.IsOn(); },
             [mail](bool isWaiting) {
               mail.button.SetUsable(isWaiting);
               mail.icon->color.a = mail.caption->color.a = isWaiting ? 1 : 0.55f;
             });
  return dot;
}

void BuildSideMenu(MainScene& scene) {
  constexpr float kLeft = 10, kRight = 646;
  const Area side = scene.hud.Child("side", scene.hud.Whole());
  TopSubUI& menu = side.Add<TopSubUI>();
  // The name is both the object's name and the argument to OpenSub, so it cannot be changed here
  // alone. The caption goes out through a reference to one of the menu's own fields.
  const auto add = [&](const char* name, Vec2 at, const char* icon, Ref<Label>& caption,
                       const char* skin = kPlainButton) {
    // The callback keeps only the pointer, so the name must outlive the button, as a literal does.
    const ButtonParts parts =
        IconButton(side, name, {at.x, at.y, 64, 64}, skin, icon, {}, [&menu, name] { menu.OpenSub(name); });
    caption = parts.caption;
    return parts;
  };
  GManager& game = scene.Manager<GManager>();
  InfoManger& marks = scene.Manager<InfoManger>();
  game.achivementFlag = NoticeDot(add("achivement", {kLeft, 100}, "icon_quests", menu.lb_Achivement).area);
  add("drawing", {kLeft, 178}, "icon_book", menu.lb_Drawing);
  game.presentFlag = NoticeDot(add("present", {kLeft, 256}, "icon_gifts", menu.lb_Present).area);
  add("option", {kRight, 100}, "icon_options", menu.lb_Option);
  marks.mineFlag = NoticeDot(add("mine", {kRight, 178}, "icon_mines", menu.lb_Mine).area);
  marks.mailObj = MailDot(menu, add("mail", {kRight, 256}, "icon_mail", menu.lb_Mail));

  // The door takes the meter's place while a dungeon runs.
  const Area meter = add("meter", {kRight, 438}, "icon_meter", menu.lb_Meter).area;
  // Stands on the meter's own spot and starts hidden. LevelManager gets it as outPop, and the
  // Watch below shows the meter just while the door is off.
  const Area door = add("door", {kRight, 438}, "icon_door", menu.lb_Door, kDangerButton).area.Hide();
  scene.Manager<LevelManager>().outPop = door.object;
  menu.Watch([&door = door.object] { return door.IsOn(); },
             [&meter = meter.object](bool isInDungeon) { meter.SetActive(!isInDungeon); });
}

}  // namespace

void BuildHud(MainScene& scene) {
  GManager& game = scene.Manager<GManager>();
  game.top = BuildCurrencyBar(scene.hud);
  game.lb_Stage = BuildStageTitle(scene.hud, scene.windows.layer);
  BuildStageArrows(scene.hud, scene.Manager<LevelManager>());
  BuildSkillShelf(scene.hud);
  BuildSideMenu(scene);
  scene.Manager<BackKey>();
}

}  // namespace ember
