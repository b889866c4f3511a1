#include "platform/services/LocalTime.h"

#include <arpa/inet.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/services/StandInTest.h"

namespace ember {

namespace {

/// A port on loopback. It refuses connections until it listens, and then leaves them waiting until it answers.
class Server {
 public:
  Server() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    const timeval patience{.tv_sec = 10};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~Server() { close(socket_); }

  void Listen() { listen(socket_, 4); }
  void Answer(const std::string& headers) {
    const int client = accept(socket_, nullptr, nullptr);
    char request[1024];
    EXPECT_GT(read(client, request, sizeof request), 0);
    const std::string reply = "HTTP/1.1 200 OK\r\n" + headers + "\r\n\r\n";
    EXPECT_GT(write(client, reply.data(), reply.size()), 0);
    close(client);
  }

  std::string url;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

class TimeUrl : public StandInTest {
 protected:
  TimeUrl() { setenv("no_proxy", "127.0.0.1", 1); }

  void Ask() {
    answer.reset();
    time->Request([this](const NetworkTime::Answer& given) { answer = given; });
  }
  NetworkTime::Answer Await() {
    for (int i = 0; i < 4000 && !answer; ++i, Frames()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return answer.value();
  }

  Server server;
  std::optional<LocalTime> time{std::in_place, box, network, server.url};
  std::optional<NetworkTime::Answer> answer;
};

TEST_F(TimeUrl, FramesRunWhileTheServerTakesItsTime) {
  server.Listen();
  Ask();
  Frames(100);
  EXPECT_FALSE(answer);
  server.Answer("date: Tue, 14 Nov 2023 22:13:20 GMT");
  EXPECT_TRUE(Await().success);
  EXPECT_EQ(answer->unixSeconds, 1'700'000'000);
}

TEST_F(TimeUrl, ADeadServerADatelessOneAndASilentOneAllFail) {
  Ask();
  EXPECT_FALSE(Await().success);
  server.Listen();
  for (const char* headers : {"Server: plain", "Date: soon"}) {
    Ask();
    server.Answer(headers);
    EXPECT_FALSE(Await().success) << headers;
  }
  time->timeoutSeconds = 0.05f;
  Ask();
  EXPECT_FALSE(Await().success);
}

TEST_F(TimeUrl, QuittingAbandonsARequest) {
  server.Listen();
  Ask();
  time.reset();
  Frames();
  EXPECT_FALSE(answer);
}

}  // namespace

}  // namespace ember
