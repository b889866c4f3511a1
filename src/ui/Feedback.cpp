/*
 * Gathers the game's small answers: the toast functions all end in UIAlert, the refusals add a
 * sound, and the floaters are taken from a pool by name and then filled.
 */
#include "ui/Feedback.h"

#include "core/Core.h"
#include "ui/UIAlert.h"
#include "ui/pool/Floaters.h"
#include "ui/pool/PoolManager.h"

namespace ember {
namespace {

// Without a holder the floater goes under the pool's own UI parent. The position is set after the
// parent, so that it holds under the parent the floater ends up with.
Object& TakeAt(std::string_view name, Vec3 position, Object* holder) {
  Object& floater = pool().GiveObj(name);
  floater.SetParent(holder ? *holder : *pool().uiPoolPapa);
  floater.SetPosition(position);
  return floater;
}

}  // namespace

void Toast(std::string_view commonKey) { ToastText(CommonText(commonKey)); }

void ToastText(const std::string& text) { UIAlert::Get().SetUp(text); }

void Refuse(std::string_view commonKey, float volume) { RefuseWithText(CommonText(commonKey), volume); }

void RefuseWithText(const std::string& text, float volume) {
  ToastText(text);
  audio().EffSound("fail", volume);
}

void ReportMission(const Component& sender) {
  constexpr int kLastListeningMission = 16;
  // The limit is inclusive: index 16 still reports, 17 does not.
  if (player().baseData.missionTutoIndex <= kLastListeningMission) sender.Raise("ev_UIItem", "mission");
}

void FloatText(Vec3 position, const std::string& text, Object* holder) {
  TakeAt("info", position, holder).Get<InfoUI>().SetUp(text);
}

void FloatIcon(Vec3 position, const std::string& sprite, Object* holder) {
  TakeAt("sprIinfo", position, holder).Get<InfoSpr>().SetUp(sprite);
}

}  // namespace ember
