/*
 * Sets up a field with a StageManager and four anchors, and below it a board with a row for each
 * anchor. The rows know the units only as children of the anchors: they watch the number of
 * children and the AI state of each, and update a count or a badge from it. Nothing goes back from
 * the board to the field.
 */
#include "kit/ai/AiBehavior.h"
#include "kit/ai/AiStateAttack.h"
#include "kit/ai/AiStates.h"
#include "kit/sandbox/StageManager.h"
#include "scenes/kit/KitScenes.h"
#include "scenes/main/field/Field.h"
#include "scenes/theme/Layers.h"
#include "scenes/theme/Theme.h"

namespace ember {

using namespace look;
using kit::StageManager;

namespace {

// Joins a group's looks, its place in the field and the StageManager member that gets its anchor.
struct Group {
  const char* name;
  const char* portrait;
  Color color;
  Vec2 anchorPixel;
  Ref<Object> StageManager::*anchor;
};

constexpr Group kGroups[] = {{"enemies", "0_sol", kRed, {630, 425}, &StageManager::enemyPos},
                             {"vanguard", "1_sol", kMint, {200, 425}, &StageManager::soldierPos},
                             {"reserve", "3_sol", kMint, {90, 425}, &StageManager::soldierPos1},
                             {"flank", "5_sol", kMint, {630, 425}, &StageManager::soldierPos2}};

struct Doing {
  const char* name;
  const char* icon;
  Color color;
};

constexpr Doing kLooking{"looking", "question", kLilac};
constexpr Doing kWalking{"walking", "icon_right", kGreen};
constexpr Doing kSwinging{"swinging", "icon_sword", kEmber};
constexpr int kBackgroundOrder = -100;

/// A well that shows a state.
struct Badge {
  // Creates both sprites in the area and keeps references only, so a Badge can be copied or
  // dropped while its sprites stay.
  Badge(const Area& in, Rect box)
      : icon(IconWell(in, box)),
        light(in.Image("light", {box.x + 8, box.Bottom() + 3, box.w - 16, 6}, "white", kPlumDark)) {}

  void Show(const Doing& doing) const {
    icon.SetSprite(doing.icon);
    light.color = doing.color;
  }

  Sprite& icon;
  Sprite& light;
};

/// Null while the unit has not appeared.
const Doing* DoingOf(const Object& anchor, int unit) {
  if (unit >= anchor.ChildCount()) return nullptr;
  const kit::AiState* state = anchor.Child(unit).Get<kit::AiBehavior>().currentState.Get();
  // A cast of null gives null, so a unit without a state counts as looking, like one in any state
  // but these two.
  if (dynamic_cast<const kit::AiStateAttack*>(state)) return &kSwinging;
  return dynamic_cast<const kit::AiStateMove*>(state) ? &kWalking : &kLooking;
}

void BuildRow(const Area& row, const Group& group, const Object& anchor) {
  row.Back("panel_row");
  IconWell(row, {14, 20, 110, 110}, group.portrait);
  row.Text("name", {140, 14, 400, 40}, kHeading.Sized(28).Left().In(group.color), KitText(group.name));
  Label& count = row.Text("count", {560, 14, 122, 40}, kHeading.Right());
  count.Watch(
      [&anchor] { return anchor.ChildCount(); },
      [&count](int units) { count.SetText(std::to_string(units) + " / " + std::to_string(StageManager::kGroupSize)); });
  for (int unit = 0; unit < StageManager::kGroupSize; ++unit) {
    // A step of 55 leaves 4 between badges of 51; a tenth one ends at 633 + 51 = 684, inside the
    // row's 700.
    const Badge badge(row, {138 + 55.f * static_cast<float>(unit), 66, 51, 51});
    // DoingOf answers with the address of a constant, so comparing pointers is enough to see a
    // change.
    badge.icon.Watch([&anchor, unit] { return DoingOf(anchor, unit); },
                     [badge](const Doing* doing) {
                       // Without a unit the badge stays as it was.
                       if (doing) badge.Show(*doing);
                     });
  }
}

void BuildLegend(const Area& legend) {
  float x = 36;
  for (const Doing& doing : {kLooking, kWalking, kSwinging}) {
    Badge(legend, {x, 8, 51, 51}).Show(doing);
    legend.Text(doing.name, {x + 62, 16, 150, 36}, kBody.Left().In(doing.color), KitText(doing.name));
    x += 228;
  }
}

}  // namespace

void BuildSandboxScene(Object& root) {
  AddKitTemplates();
  Object& field = FieldRoot(root, "field");
  Object& background = field.AddChild("background");
  background.order = kBackgroundOrder;
  AddRig(background, "background").Play("stage_0", true);
  StageManager& stage = field.Add<StageManager>();

  const Area screen = Canvas(root, "sandbox");
  KitHeader(screen, "sandbox", "icon_helmet");
  const Area board =
      screen.Plate("board", {0, kFieldView.Bottom(), kScreen.w, kScreen.h - kFieldView.Bottom()}, "white", kNight);
  board.Image("edge", {0, 0, kScreen.w, 3}, "white", kPlumLight);
  float y = 20;
  for (const Group& group : kGroups) {
    Object& anchor = Anchor(field, group.name, group.anchorPixel);
    // Goes through the pointer to member, so one loop fills four different fields of the stage.
    stage.*group.anchor = anchor;
    BuildRow(board.Child(group.name, board.Centred(y, 700, 150)), group, anchor);
    // Rows of 150 with gaps of 12 start at 20, 182, 344 and 506; y ends at 668, which puts the
    // legend at 678.
    y += 162;
  }
  BuildLegend(board.Child("legend", board.Centred(y + 10, 700, 70)));
}

}  // namespace ember
