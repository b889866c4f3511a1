/*
 * Furnishes the battle field and hands LevelManager the parts it drives. BuildField registers the
 * pool templates, then adds the background, the anchors, the crowd and the meter stone to the
 * scene's field, and the HP bars and prompts to a full-size child of the HUD. Anchors and the
 * stone are given in screen pixels, which Anchor turns into field positions, while bars and
 * prompts stay in pixels. The bars, the stone and the start prompt begin switched off.
 */
#include "scenes/main/field/Field.h"

#include "battle/LevelManager.h"
#include "battle/bars/HeroEnergyUI.h"
#include "battle/units/DamageKinds.h"
#include "battle/units/DarkStoneObj.h"
#include "scenes/main/field/Crowd.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

constexpr Color kSquadGreen = Color::Hex(0x5fd08a);
constexpr int kBackgroundOrder = -100;

// Soldiers stand up to 72 px above and below their anchor, which leaves one line for those: the middle of the road.
void BuildAnchors(Object& field, LevelManager& stage) {
  stage.soldierPos = Anchor(field, "front", {235, 425});
  stage.soldierPos1 = Anchor(field, "middle", {180, 425});
  stage.soldierPos2 = Anchor(field, "rear", {130, 425});
  stage.enemyPos = Anchor(field, "enemies", {545, 425});
  stage.enemyPos1 = Anchor(field, "boss", {490, 438});
  // The prison reuses the three soldier anchors, so moving one of them moves both uses; they must
  // be set before this line reads them.
  stage.prisonPos = {stage.soldierPos, stage.soldierPos1, stage.soldierPos2};
  stage.prisonEnemyPos = {Anchor(field, "upperCell", {545, 390}), Anchor(field, "lowerCell", {580, 460})};
  stage.angel_pos_01 = Anchor(field, "angelRight", {440, 478});
  stage.angel_pos_02 = Anchor(field, "angelBack", {320, 380});
  stage.angel_pos_03 = Anchor(field, "angelLeft", {190, 475});
}

void BuildBackground(Object& field, LevelManager& stage) {
  Object& background = field.AddChild("background");
  background.order = kBackgroundOrder;
  stage.bgAnim = background.Add<Rig>();
  stage.bgAnim->Load("background");
  stage.bgAnim->Play("stage_0", true);
}

void BuildMeterStone(Object& field, LevelManager& stage) {
  Object& stone = Anchor(field, "meterStone", {450, 432});
  // Comes before AddFigure, which looks up the object's Damage to hook the flinch to its onHit.
  stone.Add<DamageDarkStone>();
  AddFigure(stone, "meter_stone");
  stage.dkStoneObj = stone.Add<DarkStoneObj>();
  stone.SetActive(false);
}

EnergyUi& PlainBar(const Area& hud, std::string name, Rect box, Color color, std::string_view portrait = {}) {
  const Area area = hud.Child(std::move(name), box);
  EnergyUi& bar = area.Add<EnergyUi>();
  DressHpBar(area, bar, color);
  if (!portrait.empty()) BarPortrait(area, portrait);
  return bar;
}

void BuildBars(const Area& hud, LevelManager& stage) {
  stage.solEnergy = PlainBar(hud, "squadBar", {96, 148, 258, 26}, kSquadGreen);
  // DressHpBar has already set myType to "enemy", so the squad's value has to be written after
  // PlainBar returns.
  stage.solEnergy->myType = "soldier";
  stage.enemyEnergy = PlainBar(hud, "enemyBar", {366, 148, 258, 26}, kRed);
  stage.ambushEnergy = PlainBar(hud, "ambushBar", kDungeonBar, kRed, "ambush_portrait");
  stage.prisonEnergy = PlainBar(hud, "prisonBar", kDungeonBar, kRed, "prison_portrait");

  // Stands on the same spot as the ambush and prison bars, so these three cover each other if more
  // than one is switched on.
  const Area area = hud.Child("heroBar", kDungeonBar);
  HeroEnergyUI& anger = area.Add<HeroEnergyUI>();
  DressHpBar(area, anger, kEmber);
  anger.frontFollw->SetValue(0);
  anger.slider->SetValue(0);
  anger.lb_Hp->SetText(UiText("anger"));
  anger.spr = BarPortrait(area);
  stage.heroEnergy = anger;
}

void BuildPrompts(const Area& hud, LevelManager& stage) {
  stage.lb_solNum = hud.Text("soldierCount", {8, 456, 96, 48}, kCaption.Sized(18));

  const Area prompt = hud.Plate("startPrompt", hud.Centred(396, 500, 60), "panel_pill");
  prompt.Image("anvil", {14, 6, 48, 48}, "icon_anvil");
  prompt.Text("text", {68, 0, 416, 58}, kHeading, UiText("startprompt"));
  prompt.Add<Pulse>(0.03f, 1.4f);
  stage.startObj = prompt.Hide().object;
}

}  // namespace

Object& Anchor(Object& field, std::string name, Vec2 pixel) {
  Object& anchor = field.AddChild(std::move(name));
  anchor.localPosition = FieldPoint(pixel);
  return anchor;
}

void DressHpBar(const Area& area, EnergyUi& bar, Color color) {
  area.Hide().Back("bar_track");
  bar.myType = "enemy";
  bar.frontFollw = BarFill(area, "trail", kCream);
  bar.slider = BarFill(area, "fill", color);
  // The text keeps 10 px free at each end: in a bar 258 wide its box is 238 wide.
  bar.lb_Hp = area.Text("hp", {10, -1, area.size.x - 20, area.size.y}, kCaption.Sized(18));
}

Sprite& BarPortrait(const Area& bar, std::string_view sprite) {
  // The badge is centred 14 px left of the bar's end, so its 50 px run from x -39 to 11; the
  // picture inside is 46 px square.
  const Area badge = bar.Plate("badge", Rect::Around({-14, bar.size.y / 2}, {50, 50}), "badge_number");
  return badge.Image("portrait", badge.Inset(2), sprite);
}

void BuildField(MainScene& scene) {
  AddFieldTemplates();
  LevelManager& stage = scene.Manager<LevelManager>();
  BuildBackground(scene.field, stage);
  BuildAnchors(scene.field, stage);
  scene.field.Add<Crowd>();
  BuildMeterStone(scene.field, stage);
  const Area hud = scene.hud.Child("battle", scene.hud.Whole());
  BuildBars(hud, stage);
  BuildPrompts(hud, stage);
}

}  // namespace ember
