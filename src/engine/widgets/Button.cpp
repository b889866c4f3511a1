/*
 * Keeps the state and the normal sprite's name, and derives the face's picture and tint from both
 * in ShowState, so the setters work in any order and even before there is a face. A face assigned
 * later is painted at the next change.
 */
#include "engine/widgets/Button.h"

namespace ember {
namespace {

constexpr float kHeldScale = 0.94f;
constexpr Color kDimmed{0.55f, 0.55f, 0.6f, 1};

}  // namespace

void Button::SetNormalSprite(std::string_view name) {
  normalSprite_ = name;
  ShowState();
}

void Button::SetState(State state) {
  if (std::exchange(state_, state) != state) ShowState();
}

void Button::SetUsable(bool isUsable) {
  SetState(isUsable ? State::Normal : State::Disabled);
  SetEnabled(isUsable);
}

void Button::OnHold(bool isHeld) { object().SetScale(isHeld ? kHeldScale : 1); }

void Button::ShowState() {
  if (!face) return;
  const bool isDisabled = state_ == State::Disabled;
  face->SetSprite(isDisabled && !disabledSprite.empty() ? disabledSprite : normalSprite_);
  face->material.tint = isDisabled && disabledSprite.empty() ? kDimmed : kWhite;
}

}  // namespace ember
