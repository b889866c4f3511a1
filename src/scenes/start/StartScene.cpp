/*
 * Builds the title scene and the loading scene. BuildStartScene first puts the loading overlay and
 * the stats under the world's root, outside the scene, and sets the hooks that reach them; then it
 * makes the core managers and the title, whose buttons call DataManager. BuildLoadingScene plays
 * one animation and loads the main scene when that ends.
 */
#include "core/CoreManagers.h"
#include "core/DataManager.h"
#include "core/Hooks.h"
#include "core/lib/SceneTools.h"
#include "economy/StatManager.h"
#include "engine/Host.h"
#include "engine/scene/World.h"
#include "scenes/start/StartScenes.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"
#include "scenes/windows/SharedWindows.h"
#include "screens/widgets/LoadingCon.h"
#include "ui/motion/Flourish.h"

namespace ember {

using namespace look;

namespace {

/// A caption of the start scene, which is built before the record has named a language.
class LateCaption : public Component {
 public:
  explicit LateCaption(std::string key) : key_(std::move(key)) {}

 private:
  // The text is looked up on the first frame and not in the constructor, so the label has no
  // caption until then.
  void OnFirstFrame() override { object().Get<Label>().SetText(UiText(key_)); }

  std::string key_;
};

/// A soldier who stands and breathes, and now and then tries his sword.
class Drill : public Component {
 public:
  Drill(int soldier, float rest) : look_(std::to_string(soldier)), rest_{rest} {}

 private:
  void OnFirstFrame() override { StartRoutine(Practise()); }

  Routine Practise() {
    Rig& rig = object().Get<Rig>();
    // Never ends: swing goes 0, 1, 0, 1, so soldier 4 rests for 4.3 in 4_sol_idle, plays
    // 4_sol_atk_0, rests again and plays 4_sol_atk_1.
    for (int swing = 0;; swing = 1 - swing) {
      rig.Play(look_ + "_sol_idle", true);
      co_await rest_;
      const std::string attack = look_ + "_sol_atk_" + std::to_string(swing);
      rig.Play(attack, false);
      // The attack does not loop, so the wait is just its length, after which the idle loop takes
      // over again.
      co_await Wait{rig.LengthOf(attack)};
    }
  }

  std::string look_;
  Wait rest_;
};

struct Guard {
  Vec2 feet;
  /// Below 0 sideways to face left.
  Vec2 scale;
  // Picks the animations, while sword names the skin.
  int soldier;
  const char* sword;
  float rest;
};

// The pairs mirror each other: 84 and 636 add up to the screen's 720, as do 166 and 554. The
// larger pair comes last, and each rest differs, so that the guards do not strike in step.
constexpr Guard kGuards[] = {{{84, 858}, {1.15f, 1.15f}, 4, "3_sword", 4.3f},
                             {{636, 858}, {-1.15f, 1.15f}, 9, "7_sword", 5.9f},
                             {{166, 912}, {1.55f, 1.55f}, 24, "17_sword", 1.6f},
                             {{554, 912}, {-1.55f, 1.55f}, 27, "22_sword", 3.1f}};

void Caption(Label& label, std::string key) { label.object().Add<LateCaption>(std::move(key)); }

/// It stands outside the scene, as later scenes use it too.
void BuildLoadingOverlay() {
  const Area overlay = Canvas(world().Root(), "loading", order::kLoading);
  overlay.Hide().Back("white", kInk.WithAlpha(0.6f));
  overlay.Cover();
  LoadingCon& spinner = overlay.Add<LoadingCon>();
  spinner.tr = overlay.Image("spinner", overlay.Centred(592, 96, 96), "spinner").object();
  // Captures the overlay's object and not the local area, which is gone by the time the hook is
  // called.
  hooks().showLoading = [&object = overlay.object](bool isOn) { object.SetActive(isOn); };
}

/// Outside the scene too: the relics' bonuses are added up once, when the record is loaded.
void BuildStats() {
  world().Root().AddChild("stats").Add<StatManager>();
  hooks().addRelicBonus = [](const std::string& stat, const std::string& value) { stats().UpdateStat(stat, value); };
}

void BuildTitle(const Area& screen, DataManager& manager) {
  screen.Figure("picture", screen.size / 2.f, "title", "idle");
  for (const Guard& guard : kGuards) {
    Rig& figure = screen.Figure("guard", guard.feet, "soldier");
    figure.SetSkin(guard.sword);
    figure.object().localScale = guard.scale;
    figure.object().Add<Drill>(guard.soldier, guard.rest);
  }
  screen.Image("glow", screen.Centred(60, 700, 300), "glow", kEmber.WithAlpha(0.22f)).stretches = true;
  manager.lb_Tit = screen.Text("name", screen.Centred(130, 660, 140), kTitle.Sized(108).In(kEmber).Outlined(9));
  Caption(screen.Text("tagline", screen.Centred(272, 600, 44), kCaption.Sized(30)), "tagline");

  // The pulse sits on a wrapper, so the button and its caption move as one.
  const Area pulse = screen.Child("call", screen.Centred(1024, 380, 104));
  pulse.Add<Pulse>(0.02f, 1.6f);
  // Built without a text; Caption adds a LateCaption that fills it in on the first frame.
  const ButtonParts start =
      TextButton(pulse, "start", pulse.Whole(), kMainButton, {}, Do(manager, &DataManager::StartData));
  start.caption->style.fontSize = 42;
  Caption(*start.caption, "start");
  manager.coll = start.button;

  const ButtonParts guest = TextButton(screen, "guest", screen.Centred(1148, 230, 56), kIdleButton, {},
                                       Do(manager, &DataManager::StartGuest));
  Caption(*guest.caption, "guest");

  const ButtonParts privacy =
      TextButton(screen, "privacy", {20, 1204, 230, 58}, kPlainButton, {}, Do(manager, &DataManager::GoToConfi));
  Caption(*privacy.caption, "privacy");
  // Starts hidden; the manager keeps the object and can show it.
  manager.confiBtn = privacy.area.Hide().object;
  screen.Text("version", {500, 1228, 200, 32}, kNote.Right().Outlined(2), host().version);
}

}  // namespace

void BuildStartScene(Object& root) {
  BuildLoadingOverlay();
  BuildStats();
  // The managers come after both hooks are set, and before the title, whose buttons need the
  // DataManager.
  DataManager& manager = root.AddChild("managers", BuildCoreManagers).Get<DataManager>();
  BuildTitle(Canvas(root, "title"), manager);
  BuildPopUpsAndToast(root);
}

void BuildLoadingScene(Object& root) {
  const Area screen = Canvas(root, "journey");
  Rig& picture = screen.Figure("picture", screen.size / 2.f, "loading");
  picture.Play("loading", false);
  // The load starts only at the animation's "end" event; a picture without that event would never
  // leave this scene. The routine runs on the picture itself.
  picture.OnEvent([&picture](const std::string& event) {
    if (event == "end") picture.StartRoutine(qzLib::Lib::Load("mainSc"));
  });
  screen.Text("caption", screen.Centred(1040, 500, 50), kTitle, UiText("loading"));
  BuildPopUpsAndToast(root);
}

}  // namespace ember
