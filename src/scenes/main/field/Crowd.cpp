#include "scenes/main/field/Crowd.h"

#include <algorithm>
#include <glm/common.hpp>

#include "battle/LevelManager.h"
#include "battle/units/Obj.h"

namespace ember {
namespace {

// Lengths are world units; shares are per fixed step.
/// The room that a figure wants to its neighbours.
constexpr Vec2 kRoom{0.92f, 0.48f};
constexpr float kPush = 0.07f;
/// Back to its unit: weak from the side or from behind, strong from ahead, where the enemy is.
constexpr Vec2 kPull{0.005f, 0.005f};
constexpr float kPullFromAhead = 0.2f;
/// Each side keeps this far back, so that a gap shows between the two.
constexpr float kStandBack = 0.08f;
constexpr float kTargetYields = 0.15f;
constexpr float kTargetPull = 0.02f;
/// A figure walks to a new place, as when its side turns round.
constexpr float kLongestSidestep = 0.025f;
/// Newcomers have found their places before they are seen.
constexpr int kOpeningRounds = 40;
/// Half the size of the ground on which feet may stand.
constexpr Vec2 kGround{2.15f, 0.58f};

/// A large side is drawn smaller, so that each of its figures can still be made out.
float FigureScale(std::size_t sideSize) {
  constexpr float kRoomyUpTo = 5, kShrinkEach = 0.03f, kSmallest = 0.8f;
  return std::clamp(1 - (static_cast<float>(sideSize) - kRoomyUpTo) * kShrinkEach, kSmallest, 1.f);
}

constexpr float kMiddleOrder = 28;
constexpr float kOrdersPerUnit = 26;

}  // namespace

void Stance::OnSwitchOff() {
  offset = {0, 0};
  shown.reset();
  object().localPosition = {0, 0, 0};
}

// After the units' own steps: one that turns round mirrors its figure's place, which must be put right before it shows.
void Crowd::OnFrame() {
  const LevelManager& field = level();
  for (; stepsDue_ > 0; --stepsDue_) {
    Arrange(field.solList, field.enemyList);
    Arrange(field.enemyList, field.solList);
  }
}

void Crowd::Arrange(const UnitList& side, const UnitList& foes) {
  members_.clear();
  for (const Ref<Obj>& unit : side) {
    Stance* stance = unit->Figure().Parent()->Find<Stance>();
    if (!stance) continue;
    if (!stance->shown) stance->object().SetScale(FigureScale(side.size()));
    const bool isTarget = std::ranges::any_of(foes, [&](const Ref<Obj>& foe) { return foe->target == unit; });
    members_.push_back({stance, &unit->object(), unit->object().Position(), isTarget ? kTargetYields : 1});
  }
  const bool isNew = std::ranges::any_of(members_, [](const Member& member) { return !member.stance->shown; });
  for (int rounds = isNew ? kOpeningRounds : 1; rounds > 0; --rounds) {
    for (auto member = members_.begin(); member != members_.end(); ++member) {
      for (auto other = member + 1; other != members_.end(); ++other) Jostle(*member, *other);
      Settle(*member);
    }
  }
  for (const Member& member : members_) Show(member);
}

void Crowd::Jostle(Member& a, Member& b) {
  const Vec2 apart = (a.spot + a.stance->offset - b.spot - b.stance->offset) / kRoom;
  const float squared = glm::dot(apart, apart);
  if (squared >= 1 || squared == 0) return;
  const Vec2 push = apart * kRoom * (kPush * (1 / std::sqrt(squared) - 1) / (a.yields + b.yields));
  a.stance->offset += push * a.yields;
  b.stance->offset -= push * b.yields;
}

void Crowd::Settle(const Member& member) {
  Vec2& offset = member.stance->offset;
  const float facing = member.unit->localScale.x;
  Vec2 pull = member.yields < 1 ? Vec2(kTargetPull) : kPull;
  if (offset.x * facing > 0) pull.x = kPullFromAhead;
  // A unit that is itself off the ground, like a boss walking in, is not drawn back onto it.
  const Vec2 limit = glm::max(kGround, glm::abs(member.spot));
  offset = glm::clamp(member.spot + offset * (1.f - pull), -limit, limit) - member.spot;
}

void Crowd::Show(const Member& member) {
  Stance& stance = *member.stance;
  const float facing = member.unit->localScale.x;
  const Vec2 place = stance.offset - Vec2(kStandBack * facing, 0);
  const Vec2 shown = *(stance.shown = MoveTowards(stance.shown.value_or(place), place, kLongestSidestep));
  Object& holder = stance.object();
  holder.localPosition = {shown.x / facing, shown.y, 0};
  holder.order = static_cast<int>(kMiddleOrder - (member.spot.y + shown.y) * kOrdersPerUnit) - member.unit->order;
}

}  // namespace ember
