#include "monkey/Trail.h"

#include <unistd.h>

#include <csignal>

// The sanitizers are to end with a signal, so that the trail is printed.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }   // NOLINT
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }  // NOLINT

namespace ember {
namespace {

constexpr std::size_t kLinesKept = 25;
constexpr unsigned kHangSeconds = 600;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM};

// A signal handler can reach nothing else.
const Trail* living = nullptr;
struct sigaction formerHandlers[NSIG];

void RestoreHandlers() {
  for (const int signal : kFatalSignals) sigaction(signal, &formerHandlers[signal], nullptr);
}

/// A fault repeats by itself, for the former handler: a sanitizer's, or the default one.
void OnFatalSignal(int signal) {
  living->Print();
  RestoreHandlers();
  if (signal == SIGALRM) raise(signal);
}

void Write(const std::string& text) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
}

}  // namespace

Trail::Trail(std::string title) : title_(std::move(title) + " ended with:\n") {
  living = this;
  struct sigaction handler {};
  handler.sa_handler = OnFatalSignal;
  for (const int signal : kFatalSignals) sigaction(signal, &handler, &formerHandlers[signal]);
}

Trail::~Trail() {
  alarm(0);
  RestoreHandlers();
}

void Trail::Note(const std::string& action) {
  alarm(kHangSeconds);
  if (lines_.size() == kLinesKept) lines_.pop_front();
  lines_.push_back("  " + action + '\n');
}

void Trail::Print() const {
  Write(title_);
  for (const std::string& line : lines_) Write(line);
}

}  // namespace ember
