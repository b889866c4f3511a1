/*
 * Builds the rewards around the fight: the mission pill, four boost buttons, the goblin to be
 * caught, and the pop-up that hands out loot. BuildRewards passes the mission and the pop-up to
 * GManager and the goblin to LevelManager, which must exist by then. Buttons call straight into
 * the component they were built for, while watchers follow a component's state and restyle its
 * parts.
 */
#include "scenes/main/rewards/Rewards.h"

#include "battle/GoblinObj.h"
#include "battle/LevelManager.h"
#include "mainscene/GManager.h"
#include "mainscene/boosts/Boosts.h"
#include "mainscene/boosts/BreakPop.h"
#include "mainscene/missions/MissionUI.h"
#include "scenes/main/MainScene.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

MissionUI& BuildMission(const Area& hud, const LevelManager& stage) {
  const Area place = hud.Child("missionPlace", {168, 182, 384, 42});
  MissionUI& mission = place.Add<MissionUI>();
  // The layer that the watcher below switches. MissionUI sits on its parent, so it stays on an
  // active object while the pill is hidden.
  const Area holder = place.Child("mission", place.Whole());
  const Area pill = holder.Child("claim", holder.Whole());
  pill.Add<PopIn>();
  // The touch area is 56 high and the pill 42, which makes the narrow strip easier to hit.
  pill.Add<Control>(Vec2(384, 56)).onClick = Do(mission, &MissionUI::GetReward);
  pill.Back("panel_pill", kWhite.WithAlpha(0.92f));
  mission.myObj = pill.object;

  // A negative inset grows the box: 3 on each side makes 390 by 48, so the plate covers the pill's
  // own.
  const Area ready = pill.Plate("ready", pill.Inset(-3), kMainButton);
  const Area tick = ready.Plate("tick", {ready.size.x - 42, 4, 34, 34}, "icon_check");
  tick.Add<Pulse>(0.15f, 0.9f);
  mission.ReadyObj = ready.Hide().object;
  mission.rewardIcon = pill.Image("reward", {6, 0, 40, 40});
  mission.lb_Content = pill.Text("text", {48, 4, 294, 32}, kCaption.Sized(19).Outlined(2.5f));

  // A child of the holder and not of the pill, so it is switched and scaled apart from the pill,
  // yet vanishes with it in a dungeon.
  const Area pointer = holder.Plate("pointer", holder.Centred(34, 61, 74), "tutorial_hand");
  pointer.Add<Pulse>(0.12f, 0.7f);
  mission.arrworObj = pointer.Hide().object;

  // In a dungeon the mission goes on counting unseen: the bosses and the meter need its room.
  mission.Watch([&stage] { return stage.stageType == STAGETYPE::NOR || stage.stageType == STAGETYPE::NONE; },
                [&shown = holder.object](bool hasRoom) { shown.SetActive(hasRoom); });
  return mission;
}

// Boost needs ClickThis, slider, lb_Timer, isTimeRuning and isCoolTime. Buttons stand 77 apart:
// slot 0 starts at 410, and slot 3 at 641 ends at 707, inside the 720 wide screen, so a fifth has
// no room in this row.
template <class Boost>
void BuildBoost(const Area& hud, std::string name, int slot, std::string_view icon) {
  const ButtonParts parts = BareButton(hud, std::move(name), {410 + 77.f * slot, 521, 66, 66}, kBuyButton);
  const Area& area = parts.area;
  Boost& boost = area.Add<Boost>();
  parts.button.onClick = Do(boost, &Boost::ClickThis);

  // The watcher below keeps references to the button and to this halo's object. Both belong to the
  // scene, so they stay valid after the local parts and area are gone.
  const Area halo = Halo(area, {33, 28}, 92, kCream);
  area.Image("icon", area.Centred(5, 46, 46), icon);
  boost.slider = Bar(area, "left", {3, -7, 60, 16}, kEmber);
  boost.lb_Timer = area.Text("caption", {0, 41, 66, 24}, kCaption.Sized(19));

  // Ember and aglow while it works, grey while it cannot be had.
  boost.Watch([&boost] { return std::pair(boost.isTimeRuning, boost.isCoolTime); },
              [&boost, &button = parts.button, &glow = halo.object](std::pair<bool, bool> state) {
                const auto [isRunning, isCooling] = state;
                // Cooling wins over running: with both set the button is grey and the halo off,
                // though the bar still follows isRunning alone.
                button.SetNormalSprite(isCooling ? kGreyButton : isRunning ? kMainButton : kBuyButton);
                glow.SetActive(isRunning && !isCooling);
                boost.slider->SetActive(isRunning);
              });
}

GoblinObj& BuildGoblin(Object& field) {
  constexpr int kBeforeTheFight = 45;
  Object& object = field.AddChild("goblin");
  // Hidden until something else starts it; the parts below are built all the same.
  object.SetActive(false);
  object.order = kBeforeTheFight;
  GoblinObj& goblin = object.Add<GoblinObj>();
  goblin.upPos = FieldPoint({150, 370});
  goblin.downPos = FieldPoint({590, 490});
  // An x of 800 lies beyond the 720 wide screen, so this end of the path is out of sight.
  goblin.endPos = FieldPoint({800, 410});
  goblin.sk = object.AddChild("figure").Add<Rig>();
  goblin.sk->Load("goblin");

  // Larger than the figure, which does not hold still.
  Object& body = object.AddChild("catch");
  // A child of the goblin, so the touch area travels with it. Offset and size are in the field's
  // units, not in those of the HUD.
  body.localPosition.y = 0.35f;
  goblin.coll = body.Add<Control>(Vec2(1, 1));
  goblin.coll->onPress = [&goblin](bool isDown) {
    // Reacts to the press and ignores the release, so the finger need not still be on a moving
    // target when it lifts.
    if (isDown) goblin.Catch();
  };
  return goblin;
}

BreakPop& BuildLootPopUp(const Area& screen) {
  BreakPop& pop = screen.Add<BreakPop>();
  const Area backdrop = screen.Plate("popUp", screen.Whole(), "white", kBackdrop);
  backdrop.Hide().Cover();
  pop.myObj = backdrop.object;

  const auto [window, title] = Window(backdrop, "loot", {600, 470});
  // As with the ad card, the window stays active and the backdrop, held in myObj, is what gets
  // switched.
  window.object.SetActive(true);
  pop.lb_Title = title;
  Halo(window, {300, 160}, 280);
  const Area prize = window.Child("prize", window.Centred(96, 128, 128));
  prize.Add<Pulse>(0.04f, 1.6f);
  pop.iconSpr = prize.Image("icon", prize.Whole());
  const Area pill = window.Plate("sum", window.Centred(266, 300, 62), "panel_pill");
  pop.lb_Prce = pill.Text("amount", pill.Inset(6), kTitle.Sized(38).In(kEmber));

  pop.lb_recieve =
      TextButton(window, "claim", {40, 356, 210, 82}, kPlainButton, {}, Do(pop, &BreakPop::GetBtn)).caption;
  const Area more = BareButton(window, "multiply", {270, 356, 290, 82}, kMainButton, Do(pop, &BreakPop::Get2XBtn)).area;
  // The mark, the caption and the count share a button 290 wide: they end at 72, 202 and 276, so a
  // longer caption needs the others moved.
  pop.adMark = more.Image("ad", {18, 11, 54, 54});
  more.Text("caption", {78, 8, 124, 60}, kCaption.Sized(30), UiText("claim"));
  pop.lb_Times = more.Text("times", {204, 8, 72, 60}, kTitle.Sized(42).In(kMint));
  return pop;
}

}  // namespace

void BuildRewards(MainScene& scene) {
  GManager& manager = scene.Manager<GManager>();
  // The mission's watcher keeps a reference to this LevelManager, which therefore has to live as
  // long as the mission.
  manager.missionUI = BuildMission(scene.hud, scene.Manager<LevelManager>());
  // Above the tutorial, which would otherwise shield it from the taps that close it.
  manager.breakPop = BuildLootPopUp(Canvas(scene.root, "breakPop", (order::kTutorial + order::kPopUps) / 2));
  scene.Manager<LevelManager>().goblin = BuildGoblin(scene.field);

  // Covers the whole HUD, so the boosts' positions are HUD positions, and the four can be switched
  // as a group.
  const Area boosts = scene.hud.Child("boosts", scene.hud.Whole());
  BuildBoost<Power2XUI>(boosts, "power", 0, "icon_sword");
  BuildBoost<Gold2XItem>(boosts, "gold", 1, "gold");
  BuildBoost<HP2xUI>(boosts, "hp", 2, "icon_heart");
  BuildBoost<BurningItem>(boosts, "burning", 3, "icon_burning");
  BuildAds(scene);
}

}  // namespace ember
