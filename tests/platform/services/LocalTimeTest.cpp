/*
 * Asks LocalTime for the time over HTTP from a loopback server and checks the answer, the failures
 * and what happens when the asker goes away. Ask starts a request, the server answers when the
 * test tells it to, and Await runs frames until the callback has come.
 */
#include "platform/services/LocalTime.h"

#include <thread>

#include "platform/services/StandInTest.h"
#include "support/LoopbackServer.h"

namespace ember {

namespace {

class TimeUrl : public StandInTest {
 protected:
  void Ask() {
    answer.reset();
    time->Request([this](const NetworkTime::Answer& given) { answer = given; });
  }
  NetworkTime::Answer Await() {
    // Waits at least 20 seconds of real time (4000 times 5 ms) before giving up, in which case
    // value() throws.
    for (int i = 0; i < 4000 && !answer; ++i, Frames()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return answer.value();
  }

  LoopbackServer server;
  // Optional so that a test can destroy it while a request is open.
  std::optional<LocalTime> time{std::in_place, box, network, server.url};
  std::optional<NetworkTime::Answer> answer;
};

TEST_F(TimeUrl, FramesRunWhileTheServerTakesItsTime) {
  server.Listen();
  Ask();
  Frames(100);
  EXPECT_FALSE(answer);
  // HTTP header names ignore case, so the lower-case name must be found too.
  server.Answer("date: Tue, 14 Nov 2023 22:13:20 GMT");
  EXPECT_TRUE(Await().success);
  EXPECT_EQ(answer->unixSeconds, 1'700'000'000);
}

TEST_F(TimeUrl, ADeadServerADatelessOneAndASilentOneAllFail) {
  // Nothing listens yet, so this request meets a dead server.
  Ask();
  EXPECT_FALSE(Await().success);
  server.Listen();
  for (const char* headers : {"Server: plain", "Date: soon"}) {
    Ask();
    server.Answer(headers);
    EXPECT_FALSE(Await().success) << headers;
  }
  time->timeoutSeconds = 0.05f;
  // The server listens but is never told to answer, so only the short timeout can end the request.
  Ask();
  EXPECT_FALSE(Await().success);
}

TEST_F(TimeUrl, QuittingAbandonsARequest) {
  server.Listen();
  Ask();
  time.reset();
  // Delivers whatever the request may have left in the mailbox. The callback must not be reached.
  Frames();
  EXPECT_FALSE(answer);
}

}  // namespace

}  // namespace ember
