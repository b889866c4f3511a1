#include "platform/desktop/launch/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace ember {
namespace {

std::atomic<bool> wasSignalled = false;

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { wasSignalled = true; };
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  // A terminal or pipe that has gone must not end the game before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
}

bool QuitWasSignalled() { return wasSignalled; }

}  // namespace ember
