/*
 * Moves an angel on the word of the "gamecon" event. A message with an anchor number picks a
 * random point near that anchor, and the fixed step walks there until the angel is close enough to
 * idle. "stop" halts the walk where it is, and a dead angel takes no new goal.
 */
#include "battle/dungeons/AngelObj.h"

#include "battle/LevelManager.h"
#include "core/Core.h"

namespace ember {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr std::string_view kMoveWord = "moveangel_";

}  // namespace

void AngelObj::SetUp() {
  SetUpAsEnemy();
  isReadyToMove = false;
}

void AngelObj::ListenEvent(Object* /*sender*/, const std::string& payload) {
  if (payload == "stop") isReadyToMove = false;
  // The anchor's number follows the word: "moveangel_2" calls TimeEnd(2).
  if (payload.starts_with(kMoveWord)) TimeEnd(Lib::ToInt(payload.substr(kMoveWord.size())));
}

void AngelObj::TimeEnd(int num) {
  if (state == STATE::DEATH) return;
  TargetPos = level().GetAngelRanPos(num);
  ChangeState(STATE::CHASE);
  audio().EffSound("angelwalk_roop");
  isReadyToMove = true;
}

void AngelObj::OnFixedStep() {
  if (!isReadyToMove || state == STATE::DEATH) return;
  StepTowards(TargetPos);
  SetSpriteDirection(TargetPos.x - object().Position().x);
  if (DistanceTo(TargetPos) >= kArrivalDistance) return;
  ChangeState(STATE::IDLE);
  isReadyToMove = false;
}

void AngelObj::HandleEvent(const std::string& event) {
  if (event == "death") SetActive(false);
}

}  // namespace ember
