/*
 * Registers the recipes from which the pools build units, effects and floating texts, each under a
 * path such as "obj/hero". A recipe is a function that runs later, so the lambdas copy their rig
 * name and scale. Units get hit points first, then a figure, then their behaviour; a hit travels
 * from Damage's onHit to the Flinch on the figure. Each damage number goes through the
 * NumberSpacer as it launches, which moves it or switches it off.
 */
#include "battle/dungeons/AngelObj.h"
#include "battle/dungeons/HeroObj.h"
#include "battle/effects/DmgFont.h"
#include "battle/effects/EffSkel.h"
#include "battle/effects/EffSkelDragon.h"
#include "battle/effects/FeildFont.h"
#include "battle/units/DamageKinds.h"
#include "battle/units/EnemyObj.h"
#include "battle/units/SoldierObj.h"
#include "engine/base/PerEngine.h"
#include "engine/data/Resources.h"
#include "scenes/main/field/Archer.h"
#include "scenes/main/field/Crowd.h"
#include "scenes/main/field/Field.h"
#include "scenes/main/field/Flinch.h"
#include "scenes/main/field/NumberSpacer.h"
#include "ui/pool/ParticleLife.h"

namespace ember {
namespace {

constexpr const char* kEnemyRigs[] = {"mon_farmer", "mon_human",  "mon_gnome",    "mon_dwarf", "mon_elf",
                                      "mon_anima",  "mon_kentar", "mon_humansol", "mon_holy"};
constexpr const char* kEffectPools[] = {"ef_heroskill", "ef_angel", "dkstoneeff"};

/// These lift effects over every figure, and texts over every effect.
constexpr int kEffectOrder = 50;
constexpr int kTextOrder = 200;
constexpr float kPixelsPerFontSize = 8.2f;
/// Those who come by the dozen are drawn a little small, to leave air between them.
constexpr float kRankScale = 0.88f;
constexpr float kMachineScale = 1.1f;
/// A dozen sparks at once must not hide whom they hit.
constexpr float kSparkScale = 0.72f;
/// Field words are set larger than numbers of their size, since they shrink for most of their time.
constexpr float kWordPixelsPerFontSize = 10;
constexpr int kShotOrder = 60;
constexpr Vec2 kCentaurSeat{0.07f, 0.2f};
constexpr float kLevelUpSeconds = 1.4f;

// HitPoints must be a Damage and has to be added first, since AddFigure looks up the unit's
// Damage.
template <class Unit, class HitPoints>
Template UnitOf(std::string rig, float scale = 1) {
  return [rig, scale](Object& unit) {
    unit.Add<HitPoints>();
    AddFigure(unit, rig);
    // The scale goes on the stance and not on the figure below it, because Flinch overwrites the
    // figure's localScale, ending at 1, and would wipe it out.
    unit.FindInChildren<Stance>()->object().SetScale(scale);
    unit.Add<Unit>();
  };
}

Template EnemyOf(std::string rig) {
  return [rig](Object& unit) {
    UnitOf<EnemyObj, DamageEnemy>(rig, kRankScale)(unit);
    // Hangs below the stance, so that it shares the picture's offset and its scale of 0.88.
    Object& shot = unit.FindInChildren<Stance>()->object().AddChild("shot");
    shot.order = kShotOrder;
    // Only "mon_kentar" gets the offset seat; for the other rigs it is zero.
    shot.Add<Archer>(unit.Get<Obj>(), rig, rig == "mon_kentar" ? kCentaurSeat : Vec2(0));
  };
}

template <class Effect>
Template EffectOf(std::string rig, float scale = 1) {
  return [rig, scale](Object& effect) {
    Object& picture = effect.AddChild("picture");
    picture.order = kEffectOrder;
    picture.SetScale(scale);
    AddRig(picture, rig);
    effect.Add<Effect>();
  };
}

/// Plays by itself whenever it is taken from its pool.
class LevelUpShow : public Component {
  // EffectOf adds the rig's object before the effect itself, so the rig is there to be found.
  void OnSwitchOn() override { object().FindInChildren<Rig>()->Play("hero_lvup", false); }
};

void BuildLevelUpShow(Object& effect) {
  effect.order = kTextOrder;
  EffectOf<LevelUpShow>("effects")(effect);
  effect.Add<ParticleLif_2>(kLevelUpSeconds);
}

template <class Text>
Text& AddText(Object& holder, float pixelsPerSize) {
  Object& label = holder.AddChild("text");
  label.order = kTextOrder;
  SetType(label.Add<Label>(), look::kCaption).style.lineHeight = 1;
  Text& text = holder.Add<Text>();
  text.pixelsPerSize = pixelsPerSize;
  return text;
}

void BuildNumber(Object& holder) {
  DmgFont& number = AddText<DmgFont>(holder, kPixelsPerFontSize);
  number.colors = {look::kCream, look::kRed, look::kEmber, Color::Hex(0x8ff0e0)};
  // One spacer serves the whole engine, so that numbers from different holders respect each
  // other's claims. The number itself holds the callback, so the captured reference does not
  // outlive it.
  number.onLaunch = [&number] { PerEngine<NumberSpacer>().Place(number); };
}

}  // namespace

Rig& AddRig(Object& object, const std::string& name) {
  Rig& rig = object.Add<Rig>();
  rig.Load(name);
  return rig;
}

void AddFigure(Object& unit, const std::string& rig) {
  // Two nested objects share the work: the stance carries the place in the crowd and the scale,
  // while the figure is left to Flinch, which writes its position and scale. On a single object
  // each would undo the other.
  Object& figure = unit.AddChild("stance").Add<Stance>().object().AddChild("figure");
  Flinch& flinch = figure.Add<Flinch>(AddRig(figure, rig));
  unit.Get<Damage>().onHit = Do(flinch, &Flinch::Start);
}

void AddFieldTemplates() {
  Resources& all = resources();
  all.AddTemplate("obj/soldier", UnitOf<SoldierObj, Damage>("soldier", kRankScale));
  all.AddTemplate("obj/prison", UnitOf<PrisonEnemyObj, DamageEnemy>("prison", kRankScale));
  all.AddTemplate("obj/mon_machine", UnitOf<EnemyObj, DamageEnemy>("mon_machine", kMachineScale));
  all.AddTemplate("obj/hero", UnitOf<HeroObj, Damage>("hero"));
  all.AddTemplate("obj/angel", UnitOf<AngelObj, DamageEnemy>("angel"));
  // The rig's name doubles as the key: "mon_elf" becomes "obj/mon_elf".
  for (const std::string rig : kEnemyRigs) all.AddTemplate("obj/" + rig, EnemyOf(rig));

  for (const std::string name : kEffectPools) all.AddTemplate("eff/" + name, EffectOf<EffSkel>("effects"));
  all.AddTemplate("eff/ef_hit0", EffectOf<EffSkel>("effects", kSparkScale));
  all.AddTemplate("eff/ef_hit1", EffectOf<EffSkel>("effects", kSparkScale));
  all.AddTemplate("eff/dragoneff", EffectOf<EffSkelDragon>("dragon_hit"));
  all.AddTemplate("eff/herolveff", BuildLevelUpShow);

  all.AddTemplate("dmgfont/dmgnor", BuildNumber);
  all.AddTemplate("dmgfont/feildinfo", [](Object& text) { AddText<FeildFont>(text, kWordPixelsPerFontSize); });
}

}  // namespace ember
