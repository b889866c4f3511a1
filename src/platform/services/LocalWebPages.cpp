/*
 * Notes each web address it is asked to open and, if a launcher is set, starts that program with
 * it as a separate process.
 */
#include "platform/services/LocalWebPages.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/base/Log.h"

namespace ember {

namespace {

/// No shell reads the address.
void Launch(std::string program, std::string address) {
  char* const arguments[] = {program.data(), address.data(), nullptr};
  // The browser outlives the game, and must not keep its files and locks open.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number instead of setting errno.
  if (failure) return LogError("cannot open " + address + " with " + program + ": " + std::strerror(failure));
  // Someone has to wait for the child, or it would stay a zombie after it ends; a detached thread
  // does so without holding up the game.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void LocalWebPages::Open(const std::string& address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    return LogError("not a web address: \"" + address + '"');
  }
  opened.push_back(address);
  if (!launcher.empty()) Launch(launcher, address);
}

}  // namespace ember
