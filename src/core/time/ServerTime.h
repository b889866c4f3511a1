#pragma once

#include <cstdint>
#include <functional>

#include "core/lib/Subscribers.h"
#include "core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/services/NetworkTime.h"

namespace ember {

/// The game clock, by which every deadline is measured: network time in the device's zone, moved on by a tick each
/// second of play. It also counts the play-time quests.
class ServerTime : public Component {
 public:
  using onCheckFunction = std::function<void()>;

  /// For whatever wants to hear of a check; any thread may subscribe or leave. The game itself raises nothing on it.
  Subscribers<onCheckFunction> onCheckEvent;
  /// In the year 1 until the first answer.
  DateTime Now;
  /// From a loss of focus until it returns.
  bool bPaused = false;
  /// The last request failed.
  bool offlineFlag = false;

  bool HasAnswer() const { return hasAnswer_; }
  /// A good answer raises "gamecon" with "readytime".
  void GetNetworkTime();
  void OnFocusApp();
  void OnPauseApp() { bPaused = true; }

  static std::uint32_t SwapEndianness(std::uint64_t x) { return __builtin_bswap32(static_cast<std::uint32_t>(x)); }

 private:
  void OnCreate() override;
  void OnFocus(bool hasFocus) override;
  void AddSecond();
  void OnTimeReceived(const NetworkTime::Answer& answer);

  bool hasAnswer_ = false;
};

DateTime now();

}  // namespace ember
