#include "scenes/main/field/NumberSpacer.h"

#include <algorithm>

#include "battle/LevelManager.h"
#include "engine/widgets/Label.h"

namespace ember {
namespace {

// Lengths are world units.
/// Between the side buttons, and under the mission and the meter.
constexpr Rect kOpenField{-2.35f, -0.5f, 4.7f, 2.15f};
/// Numbers start a little above the heads.
constexpr float kLift = 0.14f;
/// Where a tall boss is fought the sky is free, and its numbers keep off its face.
constexpr float kBossHeadroom = 0.36f;
/// A swollen character for each pixel of its font size. An estimate, since text is laid out only when it is drawn.
constexpr Vec2 kCharacter{0.0056f, 0.0098f};
/// In characters, so that two numbers side by side do not read as one.
constexpr Vec2 kMargin{0.7f, 0};
/// The places to try, nearest first: sideways in widths of the number, upwards in lines.
constexpr Vec2 kPlaces[] = {{0, 0}, {0, 1},     {0.55f, 0}, {-0.55f, 0}, {0.55f, 1},  {-0.55f, 1},
                            {0, 2}, {1.01f, 0}, {1.01f, 1}, {0.55f, 2},  {-0.55f, 2}, {0, -1}};
constexpr float kLine = 0.23f;
/// More of one colour would hide the fighters.
constexpr int kMostOfAColour = 4;
constexpr int kMostCriticals = 2;
/// A number that has faded this far gives its room up.
constexpr float kFaint = 0.6f;

Vec2 SizeOf(const Label& label) {
  const std::string& text = label.Text();
  const std::size_t firstLine = std::min(text.find('\n'), text.size());
  const Vec2 characters(std::max(firstLine, text.size() - firstLine), firstLine < text.size() ? 2 : 1);
  return (characters + kMargin) * kCharacter * label.style.fontSize;
}

float Headroom() {
  const STAGETYPE stage = level().stageType;
  return IsHeroStage(stage) || stage == STAGETYPE::DRAGON ? kBossHeadroom : 0;
}

Rect OnField(Rect room) {
  room.x = std::max(kOpenField.x, std::min(room.x, kOpenField.Right() - room.w));
  room.y = std::max(kOpenField.y, std::min(room.y, kOpenField.Bottom() + Headroom() - room.h));
  return room;
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

}  // namespace

void NumberSpacer::Place(FloatingText& number) {
  std::erase_if(claims_, [&](const Claim& claim) {
    return !claim.number || claim.number.Get() == &number || claim.number->tx->color.a < kFaint;
  });
  Label& label = *number.tx;
  const bool isCritical = label.Text().find('\n') != std::string::npos;
  const Rect wanted = Rect::Around(number.RestingPoint() + Vec2(0, kLift + Headroom()), SizeOf(label));

  std::optional<Rect> room;
  if (std::ranges::count(claims_, label.color, &Claim::color) < (isCritical ? kMostCriticals : kMostOfAColour)) {
    room = FreeRoomNear(wanted);
    if (!room && isCritical) Evict(room.emplace(OnField(wanted)));
  }
  if (!room) return number.SetActive(false);
  number.object().localPosition += Vec3(room->Centre() - number.RestingPoint(), 0);
  claims_.push_back({number, *room, label.color});
}

std::optional<Rect> NumberSpacer::FreeRoomNear(const Rect& wanted) const {
  for (const Vec2 place : kPlaces) {
    const Rect room = OnField({wanted.x + place.x * wanted.w, wanted.y + place.y * kLine, wanted.w, wanted.h});
    if (std::ranges::none_of(claims_, [&](const Claim& claim) { return Overlap(claim.room, room); })) return room;
  }
  return std::nullopt;
}

void NumberSpacer::Evict(const Rect& room) {
  for (const Claim& claim : claims_) {
    if (Overlap(claim.room, room)) claim.number->SetActive(false);
  }
  std::erase_if(claims_, [&](const Claim& claim) { return Overlap(claim.room, room); });
}

}  // namespace ember
