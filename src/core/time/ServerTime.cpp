/*
 * Keeps the clock that now() returns, setting it from network answers and moving it on in between.
 * A request goes out on creation and when focus returns after a pause, passes through
 * CheckInternet, and ends later in OnTimeReceived. While paused, neither the clock nor the
 * play-time quests advance.
 */
#include "core/time/ServerTime.h"

#include "core/DataManager.h"
#include "core/lib/Amount.h"
#include "engine/Host.h"
#include "engine/services/Services.h"

namespace ember {

namespace {

constexpr int kLastImplausibleYear = 2018;

void CountSecond(Achivement* quest) {
  if (quest) quest->curVal = qzLib::Lib::PlusBiginteger(quest->curVal, "1");
}

}  // namespace

DateTime now() { return data().svTime->Now; }

void ServerTime::OnCreate() {
  GetNetworkTime();
  CallEvery(&ServerTime::AddSecond, 1, 1);
}

void ServerTime::GetNetworkTime() {
  data().CheckInternet([self = Ref(this)] {
    services().time.Request([self](const NetworkTime::Answer& answer) {
      // The answer may arrive after this component is gone, so the Ref is tested first.
      if (self) self->OnTimeReceived(answer);
    });
  });
}

void ServerTime::OnTimeReceived(const NetworkTime::Answer& answer) {
  if (!answer.success) {
    offlineFlag = true;
    return;
  }
  Now = DateTime::FromUnixSeconds(static_cast<double>(answer.unixSeconds)).ToLocalTime();
  hasAnswer_ = true;
  // An answer from 2018 or earlier sets the clock but leaves the flag as it was.
  if (Now.Year() > kLastImplausibleYear) offlineFlag = false;
  Raise("gamecon", "readytime");
}

void ServerTime::AddSecond() {
  if (bPaused) return;
  Now = Now.AddSeconds(1);
  CountSecond(player().Dic_Daily.Find("d_playtime"));
  CountSecond(player().Dic_Achivement.Find("playtime"));
}

void ServerTime::OnFocus(bool hasFocus) {
  if (hasFocus) return OnFocusApp();
  data().StampLastConnection();
  OnPauseApp();
}

void ServerTime::OnFocusApp() {
  // Gaining focus without an earlier pause asks for nothing and saves nothing.
  if (!std::exchange(bPaused, false)) return;
  GetNetworkTime();
  data().SaveJsonData();
}

}  // namespace ember
