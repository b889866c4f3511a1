/*
 * Places the dungeon bosses and the ember storm in the battle field, and an energy bar and a
 * damage meter on the HUD, then hands them to LevelManager. AddBoss gives the knight and the
 * rigged figures their common start, mirrored and switched off; AddBossFigure adds the component
 * and its rig. The storm starts switched off too, and the meter hidden.
 */
#include "battle/LevelManager.h"
#include "battle/dungeons/AngelBossObj.h"
#include "battle/dungeons/AngelEnergyUI.h"
#include "battle/dungeons/DDragonObj.h"
#include "battle/dungeons/DragonObj.h"
#include "battle/dungeons/MeterEnergyUI.h"
#include "scenes/main/dungeons/Dungeons.h"
#include "scenes/main/field/Field.h"

namespace ember {

using namespace look;

namespace {

// Among the field's draw orders, where units start at 11 and effects at 50.
constexpr int kBehindUnits = 5;
constexpr int kAmongUnits = 16;
constexpr int kAboveUnits = 45;
/// At which its halo stays under the bar, and its wings clear of the buttons.
constexpr float kArchangelScale = 0.88f;

/// Switched off, and facing the squad.
Object& AddBoss(Object& field, std::string name, Vec2 pixel, int drawOrder) {
  Object& boss = Anchor(field, std::move(name), pixel);
  boss.localScale.x = -1;
  boss.order = drawOrder;
  boss.SetActive(false);
  return boss;
}

// The rig's name also names the object, and Figure must have an sk member to receive the rig.
template <class Figure>
Figure& AddBossFigure(Object& field, const std::string& rig, Vec2 pixel, int drawOrder) {
  Object& boss = AddBoss(field, rig, pixel, drawOrder);
  Figure& figure = boss.Add<Figure>();
  figure.sk = AddRig(boss, rig);
  return figure;
}

DragonObj& BuildDragonKnight(Object& field) {
  constexpr Vec2 kEntrance{790, 455};
  // Clear of the side buttons, with its breath on the middle of the squad.
  constexpr Vec2 kDragonPoint{470, 425};
  constexpr float kDragonScale = 0.85f;
  // The knight is created at the same pixel as the anchor that becomes his startPos, so the two
  // must change together. His endPos lies 440 pixels further left, at 350.
  Object& body = AddBoss(field, "dragonKnight", kEntrance, kAmongUnits);
  DamageDragon& hitPoints = body.Add<DamageDragon>();
  AddFigure(body, "dragon_knight");
  DragonObj& knight = body.Add<DragonObj>();
  hitPoints.obj = knight;
  knight.startPos = Anchor(field, "knightEntrance", kEntrance);
  knight.endPos = Anchor(field, "knightStand", {350, 455});
  // Dragon and breath are separate objects on one point, because the dragon is drawn behind the
  // units and its breath above them. The dragon has to be assigned first, as the breath is stored
  // through it.
  knight.drObj = AddBossFigure<DDragonObj>(field, "dragon", kDragonPoint, kBehindUnits);
  knight.drObj->effObj = AddBossFigure<BreathObj>(field, "breath", kDragonPoint, kAboveUnits);
  // Multiplying keeps the mirroring from AddBoss, as x goes from -1 to -0.85; setting a plain
  // scale would turn the dragon round. The breath takes the same factor to stay in line with it.
  knight.drObj->object().localScale *= kDragonScale;
  knight.drObj->effObj->object().localScale *= kDragonScale;
  return knight;
}

Object& BuildEmberStorm(Object& field) {
  Object& storm = field.AddChild("emberStorm");
  storm.order = kAboveUnits;
  AddRig(storm, "effects").Play("dragon_storm", true);
  storm.SetActive(false);
  return storm;
}

Label& AddClock(const Area& in, Rect box) {
  const Area clock = in.Plate("clock", box, "panel_pill");
  clock.Image("icon", {4, 3, box.h - 6, box.h - 6}, "icon_clock");
  // The text starts where the square icon's room ends. A clock of 112 by 34 has an icon 28 wide
  // and a label from 34 to 104.
  return clock.Text("time", {box.h, 0, box.w - box.h - 8, box.h - 2}, kCaption);
}

AngelEnergyUI& BuildAngelBar(const Area& hud) {
  constexpr float kClockWidth = 112;
  const Area area = hud.Child("angelBar", {kDungeonBar.x - 20, kDungeonBar.y, 370, kDungeonBar.h});
  AngelEnergyUI& bar = area.Add<AngelEnergyUI>();
  DressHpBar(area, bar);
  BarPortrait(area, "angel_portrait");
  // The clock starts 6 beyond the bar's own area, so it takes up room from 376 to 488, counted
  // from the area's left edge.
  bar.lb_Timer = AddClock(area, {area.size.x + 6, -4, kClockWidth, 34});
  return bar;
}

MeterEnergyUI& BuildMeter(const Area& hud) {
  const Area area = hud.Plate("damageMeter", {96, 146, 528, 84}, "panel_well").Hide();
  MeterEnergyUI& meter = area.Add<MeterEnergyUI>();
  meter.myType = "enemy";
  meter.lb_Timer = AddClock(area, {10, 10, 118, 36});
  meter.lb_CurDmg = area.Text("score", {136, 6, 378, 44}, kTitle.In(kEmber).Right());
  meter.lb_Best = area.Text("bestCaption", {10, 48, 118, 28}, kBody.Sized(20), UiText("best"));
  meter.lb_BestDmg = area.Text("best", {136, 48, 378, 28}, kNote.Sized(20).Right());
  return meter;
}

}  // namespace

void BuildDungeonField(MainScene& scene) {
  LevelManager& stage = scene.Manager<LevelManager>();
  // LevelManager keeps the archangel as a plain object, hence the step from the figure to its
  // object.
  stage.anBossObj = AddBossFigure<AngelBossObj>(scene.field, "archangel", {490, 410}, kBehindUnits).object();
  stage.anBossObj->localScale *= kArchangelScale;
  stage.dragonObj = BuildDragonKnight(scene.field);
  stage.dragonEff = BuildEmberStorm(scene.field);
  const Area hud = scene.hud.Child("dungeon", scene.hud.Whole());
  stage.angelEnergy = BuildAngelBar(hud);
  stage.meterEnergy = BuildMeter(hud);
}

}  // namespace ember
