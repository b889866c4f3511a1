#pragma once

#include <atomic>

#include "core/cloud/CloudTexts.h"
#include "core/cloud/SharedText.h"

namespace ember {

/// What the cloud said at start-up. A worker thread writes it while the game may be reading.
struct CloudValues {
  std::atomic<bool> isSale = false;
  /// The raw texts of the daily present; empty without an answer.
  SharedText dailyNumber, dailyCaption;

  /// None when the cloud has not answered, offers nothing, or said something malformed.
  std::optional<DailyPresent> OfferedPresent() const { return ParseDailyPresent(dailyNumber.Load()); }
  std::string PresentCaption(std::string_view language) const {
    return PresentCaptionFor(dailyCaption.Load(), language);
  }
};

}  // namespace ember
