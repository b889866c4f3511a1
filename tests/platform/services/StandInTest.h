#pragma once

#include <gmock/gmock.h>

#include "engine/base/Mailbox.h"
#include "platform/services/LocalNetwork.h"

namespace ember {

/// What a stand-in needs around it.
class StandInTest : public testing::Test {
 protected:
  void Frames(int count = 1, double secondsEach = 1.0 / 60) {
    while (count-- > 0) box.Deliver(secondsEach);
  }

  Mailbox box;
  LocalNetwork network;
};

}  // namespace ember
