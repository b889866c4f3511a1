/*
 * Passes each line to the current sink. Each capture keeps the sink that it displaced and puts it
 * back at its end, so captures must end in reverse order.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace ember {
namespace {

std::mutex sinkMutex;
LogCapture::Sink currentSink;

void Write(LogLevel level, std::string_view line) {
  // Held while the sink runs, so a sink must not log: the mutex is not recursive.
  const std::lock_guard lock(sinkMutex);
  if (currentSink) return currentSink(level, line);
  if (level == LogLevel::Error) std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace

void LogInfo(std::string_view line) { Write(LogLevel::Info, line); }

void LogError(std::string_view line) { Write(LogLevel::Error, line); }

LogCapture::LogCapture(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  previous_ = std::exchange(currentSink, std::move(sink));
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(sinkMutex);
  currentSink = std::move(previous_);
}

}  // namespace ember
