/*
 * Builds the skill buttons along the HUD, the reset beside them, and the meteor and spirit rigs on
 * the field. Each builder makes its objects, fills in the fields of the component that drives them
 * and returns a reference, which BuildSkills stores in GManager or LevelManager. Both managers
 * must therefore be in the scene before BuildSkills runs.
 */
#include "scenes/main/skills/Skills.h"

#include "battle/LevelManager.h"
#include "battle/skills/AreaAttackCon.h"
#include "battle/skills/SkillInit.h"
#include "battle/skills/SkillItem.h"
#include "battle/skills/SpiritObj.h"
#include "mainscene/GManager.h"
#include "scenes/main/field/Field.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

constexpr Vec2 kImpacts[] = {{520, 430}, {420, 395}, {610, 470}, {590, 385}, {440, 480}};
constexpr int kMeteorOrder = 150;
constexpr Vec2 kSpiritFoot{124, 300};
/// At which its largest look fits between the side buttons and the mission.
constexpr float kSpiritScale = 0.78f;

// Boxes of 66 at steps of 77 leave gaps of 11: slot 0 starts at x 14, slot 1 at 91.
Rect Slot(int index) { return {14 + 77.f * static_cast<float>(index), 521, 66, 66}; }

SkillItem& BuildSkillButton(const Area& bar, int index) {
  const ButtonParts parts = BareButton(bar, std::to_string(index), Slot(index), kPlainButton);
  const Area& button = parts.area;
  SkillItem& item = button.Add<SkillItem>();
  parts.button.onClick = Do(item, &SkillItem::ClickSkill);

  const Area active = button.Plate("active", button.Whole(), kMainButton);
  active.Plate("glow", button.Inset(-14), "glow", kCream.WithAlpha(0.7f)).Add<Pulse>(0.15f, 0.6f);
  item.activeObj = active.object;
  item.spr_Icon = button.Image("icon", button.Centred(6, 48, 48));
  // While it cools, the whole button is dim, and the icon's shadow drains away.
  const Area cooling = button.Child("cooling", button.Centred(6, 48, 48));
  item.iconSlider = cooling.Add<Sprite>("", cooling.size);
  item.iconSlider->color = kInk.WithAlpha(0.6f);
  // The box is measured from the cooling icon, which stands at 9, 6 in the button, so -7, -4 lands
  // at 2, 2 and the dim covers the same box as the lock plate.
  cooling.Image("dim", {-7, -4, 62, 62}, "round", kInk.WithAlpha(0.35f));
  item.iconSlider->fill = Sprite::Fill::Upward;
  item.lb_Time = button.Text("time", {0, 40, 66, 24}, kCaption.Sized(19));

  const Area lock = button.Plate("lock", button.Inset(2), "round", kInk.WithAlpha(0.7f));
  lock.Image("icon", lock.Centred(13, 34, 34), "icon_lock");
  item.lockObj = lock.object;
  return item;
}

AreaAttackCon& BuildMeteors(Object& field) {
  Object& shower = field.AddChild("meteors");
  shower.order = kMeteorOrder;
  Object& sky = shower.AddChild("sky");
  AreaAttackCon& attack = shower.Add<AreaAttackCon>();
  // Every entry of sks takes the impact point of the same index, so kImpacts must never be shorter
  // than sks.
  for (std::size_t i = 0; i < attack.sks.size(); ++i) {
    attack.sks[i] = AddRig(Anchor(sky, "meteor", kImpacts[i]), "meteors");
  }
  return attack;
}

Object& BuildSpirit(Object& field) {
  Object& holder = Anchor(field, "spirit", kSpiritFoot);
  SpiritObj& spirit = holder.Add<SpiritObj>();
  spirit.sk = AddRig(holder.AddChild("figure"), "spirit");
  // Only the figure is scaled, not the holder, so the bar keeps its own size.
  spirit.sk->object().SetScale(kSpiritScale);

  Object& track = holder.AddChild("bar");
  track.Add<Sprite>("white", Vec2(64, 11)).color = kInk;
  // On the 64 by 11 track the fill leaves a rim of 2.5 all round.
  spirit.frontSpr = track.AddChild("fill").Add<Sprite>("white", Vec2(59, 6));
  spirit.slider = track.Add<ProgressBar>(*spirit.frontSpr);
  spirit.coolCol = Color::Hex(0x8ff0e0);
  spirit.atkCol = kEmber;
  holder.SetActive(false);
  return holder;
}

}  // namespace

void BuildSkills(MainScene& scene) {
  const Area bar = scene.hud.Child("skills", scene.hud.Whole());
  auto& buttons = scene.Manager<GManager>().skItem;
  const int count = static_cast<int>(buttons.size());
  for (int i = 0; i < count; ++i) buttons[i] = BuildSkillButton(bar, i);
  // The reset takes the slot after the last button, and so moves along if skItem changes its size.
  IconButton(bar, "reset", Slot(count), kIdleButton, "icon_reset", UiText("skillreset"),
             Do(bar.Add<SkillInit>(), &SkillInit::ClickSkillInit));

  LevelManager& stage = scene.Manager<LevelManager>();
  stage.areaAtkObj = BuildMeteors(scene.field);
  stage.spiritObj = BuildSpirit(scene.field);
}

}  // namespace ember
