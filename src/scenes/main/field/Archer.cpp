#include "scenes/main/field/Archer.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "battle/units/Obj.h"
#include "engine/rig/Rig.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Sprite.h"

namespace ember {
namespace {

constexpr Vec2 kChest{0, 0.3f};

}  // namespace

/// One way to send a shot off, named by the attack motion's event.
struct Archer::Release {
  std::string_view event;
  Vec2 hands;
  /// From that event to the hit, at the motion's own speed.
  float seconds;
  /// The height of the arc, as a share of its length.
  float arc;
  /// Degrees in the whole flight; with none, the shot points the way that it flies.
  float spin;
};

Archer::Archer(Obj& unit, std::string family, Vec2 seat) : unit_(unit), family_(std::move(family)), seat_(seat) {}

void Archer::OnCreate() {
  shot_ = object().Add<Sprite>();
  unit_->object().FindInChildren<Rig>()->OnEvent([this](const std::string& event) { HandleEvent(event); });
}

void Archer::OnSwitchOff() {
  tweens().Kill(object());
  shot_->SetPicture(nullptr);
}

void Archer::HandleEvent(const std::string& event) {
  static constexpr Release kReleases[] = {
      {"loose", {0.37f, 0.28f}, 0.26f, 0.06f, 0},
      {"hurl", {0.3f, 0.4f}, 0.32f, 0.16f, -600},
      {"conjure", {0.55f, 0.52f}, 0.26f, 0, 0},
  };
  for (const Release& release : kReleases) {
    if (event == release.event && unit_->target) Shoot(release);
  }
}

void Archer::Shoot(const Release& release) {
  const auto fly = [this, &release, target = unit_->target](float t) {
    const Vec2 from = release.hands + seat_;
    const Vec2 way =
        object().Parent()->WorldTransform().Inverse() * (Vec2(target->Figure().Position()) + kChest) - from;
    const float lift = 4 * release.arc * std::abs(way.x);
    object().localPosition = {from + way * t + Vec2(0, lift * t * (1 - t)), 0};
    const float heading = glm::degrees(std::atan2(way.y + lift * (1 - 2 * t), way.x));
    object().localRotation = release.spin == 0 ? heading : release.spin * t;
  };
  fly(0);
  shot_->SetSprite(family_ + "/" + unit_->unitStr.animNumber + "/shot");
  Tween(object())
      .Run(fly, release.seconds / unit_->sk->timeScale, Ease::Linear)
      .OnComplete([this] { shot_->SetPicture(nullptr); })
      .Play();
}

}  // namespace ember
