/*
 * Plays an HTTP server for one request at a time, so that a test decides when a connection is
 * refused, left waiting or answered. The constructor binds the socket and fills in the url, Listen
 * opens the port, and each Answer then takes one connection from the queue and closes it.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace ember {

/// A port on loopback. It refuses connections until it listens, and then leaves them waiting until it answers.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Port 0 lets the system pick a free one, and getsockname reads back which it was.
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Makes accept give up after 10 seconds instead of hanging the test.
    const timeval patience{.tv_sec = 10};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~LoopbackServer() { close(socket_); }

  void Listen() { listen(socket_, 4); }
  /// Answers the oldest request, and returns it.
  std::string Answer(const std::string& headers, const std::string& body = {}, const std::string& status = "200 OK") {
    const int client = accept(socket_, nullptr, nullptr);
    char request[1024] = {};
    EXPECT_GT(read(client, request, sizeof request - 1), 0);
    const std::string reply = "HTTP/1.1 " + status + "\r\n" + headers + "\r\n\r\n" + body;
    EXPECT_GT(write(client, reply.data(), reply.size()), 0);
    close(client);
    return request;
  }

  std::string url;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace ember
